-- A write may state the revision its copy was based on (`temel`: the `surum` the writer last
-- saw of the record, 0 for one it believes new). A record that moved on meanwhile is left as
-- it is and the write is skipped, so the writer pulls it and judges again instead of
-- overwriting a change it has not seen. A write without `temel` goes through as before.
alter table public.kayitlar add column temel bigint;
grant insert (temel), update (temel) on public.kayitlar to authenticated;

create function private.kayit_dayanagi() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  if new.temel is not null and new.temel is distinct from old.surum then
    return null;
  end if;
  return new;
end
$$;
revoke all on function private.kayit_dayanagi() from public;
-- Named to run before the numbering trigger, so a skipped write takes no number.
create trigger kayitlar_dayanak
  before update on public.kayitlar
  for each row execute function private.kayit_dayanagi();

-- A record written for a unit that does not exist must be refused by the access rules like
-- any other write the caller may not make. The numbering trigger runs first, and its counter's
-- foreign key would otherwise refuse it with a conflict naming an internal table and the key,
-- telling a non-member whether a unit id exists.
create or replace function private.kayit_surumu() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  if not exists (select 1 from public.birimler b where b.id = new.birim) then
    return new;
  end if;
  insert into private.birim_sayaclari as s (birim, son) values (new.birim, 1)
  on conflict (birim) do update set son = s.son + 1
  returning s.son into new.surum;
  new.degisiklik := now();
  return new;
end
$$;
revoke all on function private.kayit_surumu() from public;

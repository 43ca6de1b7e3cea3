-- Every insert and update of a record takes the next number of its unit. The counter row
-- stays locked until the writer commits, so writers of one unit commit in number order and
-- a reader that continues after the highest number it has seen misses nothing.

create schema if not exists private;
revoke all on schema private from public;

create table private.birim_sayaclari (
  birim uuid primary key references public.birimler (id) on delete cascade,
  son   bigint not null
);

create function private.kayit_surumu() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  insert into private.birim_sayaclari as s (birim, son) values (new.birim, 1)
  on conflict (birim) do update set son = s.son + 1
  returning s.son into new.surum;
  new.degisiklik := now();
  return new;
end
$$;
revoke all on function private.kayit_surumu() from public;

create trigger kayitlar_surum
  before insert or update on public.kayitlar
  for each row execute function private.kayit_surumu();

-- Access rules. Membership questions go through SECURITY DEFINER helpers: a policy that
-- queried uyelikler directly would recurse into its own policy.

create function private.rolum(b uuid) returns text
language sql stable security definer set search_path = '' as $$
  select m.rol from public.uyelikler m
   where m.birim = b and m.kullanici = (select auth.uid())
$$;

create function private.uye_mi(b uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (select 1 from public.uyelikler m
                  where m.birim = b and m.kullanici = (select auth.uid()))
$$;

create function private.yonetici_mi(b uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select coalesce(private.rolum(b) = 'sahip', false)
$$;

create function private.yazabilir_mi(b uuid, v text) returns boolean
language sql stable security definer set search_path = '' as $$
  select coalesce(private.rolum(b) in ('sahip', 'duzenleyici')
                  or (private.rolum(b) = 'muhasebeci' and v = 'payments'), false)
$$;

-- The creator of a unit may enter themselves as its first administrator.
create function private.ilk_uyelik_mi(b uuid, e text, r text) returns boolean
language sql stable security definer set search_path = '' as $$
  select r = 'sahip'
     and exists (select 1 from public.birimler u
                  where u.id = b and u.olusturan = (select auth.uid()))
     and not exists (select 1 from public.uyelikler m where m.birim = b)
     and e = (select lower(x.email) from auth.users x where x.id = (select auth.uid()))
$$;

create function private.ortak_uye_mi(k uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (select 1 from public.uyelikler a
                   join public.uyelikler o on o.birim = a.birim
                  where a.kullanici = (select auth.uid()) and o.kullanici = k)
$$;

revoke all on all functions in schema private from public, anon, authenticated;
grant usage on schema private to authenticated;
grant execute on function private.rolum(uuid), private.uye_mi(uuid), private.yonetici_mi(uuid),
  private.yazabilir_mi(uuid, text), private.ilk_uyelik_mi(uuid, text, text),
  private.ortak_uye_mi(uuid) to authenticated;

alter table public.profiller enable row level security;
alter table public.profil_kurtarma enable row level security;
alter table public.birimler enable row level security;
alter table public.uyelikler enable row level security;
alter table public.kayitlar enable row level security;

revoke all on public.profiller, public.profil_kurtarma, public.birimler, public.uyelikler,
  public.kayitlar from public, anon, authenticated;

grant select, insert (kullanici, eposta, acik_anahtar),
  update (kullanici, eposta, acik_anahtar) on public.profiller to authenticated;
create policy profiller_okuma on public.profiller for select to authenticated
  using (kullanici = (select auth.uid()) or private.ortak_uye_mi(kullanici));
create policy profiller_ekleme on public.profiller for insert to authenticated
  with check (kullanici = (select auth.uid()));
create policy profiller_guncelleme on public.profiller for update to authenticated
  using (kullanici = (select auth.uid())) with check (kullanici = (select auth.uid()));

grant select, insert (kullanici, paket), update (kullanici, paket)
  on public.profil_kurtarma to authenticated;
create policy kurtarma_okuma on public.profil_kurtarma for select to authenticated
  using (kullanici = (select auth.uid()));
create policy kurtarma_ekleme on public.profil_kurtarma for insert to authenticated
  with check (kullanici = (select auth.uid()));
create policy kurtarma_guncelleme on public.profil_kurtarma for update to authenticated
  using (kullanici = (select auth.uid())) with check (kullanici = (select auth.uid()));

grant select, insert (id, olusturan), update (anahtar_surumu) on public.birimler to authenticated;
create policy birimler_okuma on public.birimler for select to authenticated
  using (private.uye_mi(id));
create policy birimler_ekleme on public.birimler for insert to authenticated
  with check (olusturan = (select auth.uid()));
create policy birimler_guncelleme on public.birimler for update to authenticated
  using (private.yonetici_mi(id)) with check (private.yonetici_mi(id));

grant select, delete,
  insert (birim, eposta, kullanici, rol, sarili_anahtar, anahtar_surumu, davet_eden),
  update (rol, sarili_anahtar, anahtar_surumu) on public.uyelikler to authenticated;
create policy uyelikler_okuma on public.uyelikler for select to authenticated
  using (private.uye_mi(birim));
create policy uyelikler_ekleme on public.uyelikler for insert to authenticated
  with check (private.yonetici_mi(birim) or private.ilk_uyelik_mi(birim, eposta, rol));
create policy uyelikler_guncelleme on public.uyelikler for update to authenticated
  using (private.yonetici_mi(birim)) with check (private.yonetici_mi(birim));
create policy uyelikler_silme on public.uyelikler for delete to authenticated
  using (private.yonetici_mi(birim));

grant select,
  insert (birim, varlik, id, sifreli, anahtar_surumu, silindi),
  update (birim, varlik, id, sifreli, anahtar_surumu, silindi) on public.kayitlar to authenticated;
create policy kayitlar_okuma on public.kayitlar for select to authenticated
  using (private.uye_mi(birim));
create policy kayitlar_ekleme on public.kayitlar for insert to authenticated
  with check (private.yazabilir_mi(birim, varlik));
create policy kayitlar_guncelleme on public.kayitlar for update to authenticated
  using (private.yazabilir_mi(birim, varlik)) with check (private.yazabilir_mi(birim, varlik));

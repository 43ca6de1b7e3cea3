-- Rules that hold whatever client a member or a stranger uses: payments are append-only,
-- records carry their unit's current key version, a unit id already taken is answered like a
-- free one, a profile's e-mail is its account's, and an invitation tells the inviter nothing
-- about the invitee until they accept it.

-- The caller's confirmed e-mail address, lower case.
create function private.epostam() returns text
language sql stable security definer set search_path = '' as $$
  select lower(u.email) from auth.users u
   where u.id = (select auth.uid()) and u.email_confirmed_at is not null
$$;

-- The unit's key version, or for its administrator also the next one (a rotation writes the
-- records again under the new key before it raises the unit's version).
create function private.surum_gecerli(b uuid, v integer) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (select 1 from public.birimler u
                  where u.id = b
                    and (v = u.anahtar_surumu
                         or (v = u.anahtar_surumu + 1 and private.yonetici_mi(b))))
$$;

-- A pending invitation of the caller's address sent by `k`.
create function private.davet_eden_mi(k uuid) returns boolean
language sql stable security definer set search_path = '' as $$
  select exists (select 1 from public.uyelikler m
                  where m.kullanici is null and m.eposta = private.epostam() and m.davet_eden = k)
$$;

revoke all on function private.epostam(), private.surum_gecerli(uuid, integer),
  private.davet_eden_mi(uuid) from public, anon, authenticated;
grant execute on function private.epostam(), private.surum_gecerli(uuid, integer),
  private.davet_eden_mi(uuid) to authenticated;

-- Records: only the current key version; never a deleted payment.
drop policy kayitlar_ekleme on public.kayitlar;
create policy kayitlar_ekleme on public.kayitlar for insert to authenticated
  with check (private.yazabilir_mi(birim, varlik)
              and private.surum_gecerli(birim, anahtar_surumu)
              and not (varlik = 'payments' and silindi));
drop policy kayitlar_guncelleme on public.kayitlar;
create policy kayitlar_guncelleme on public.kayitlar for update to authenticated
  using (private.yazabilir_mi(birim, varlik))
  with check (private.yazabilir_mi(birim, varlik)
              and private.surum_gecerli(birim, anahtar_surumu)
              and not (varlik = 'payments' and silindi));

-- A record keeps its place. A stored payment stays as first written: a change or deletion
-- is skipped (so a device that sends the same payment again after a failed run goes on),
-- except the administrator's rotation, which encrypts it again under a newer key version.
create function private.kayit_koru() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  if (new.birim, new.varlik, new.id) is distinct from (old.birim, old.varlik, old.id) then
    raise exception 'a record keeps its unit, entity and id' using errcode = '42501';
  end if;
  if old.varlik = 'payments'
     and not (new.anahtar_surumu > old.anahtar_surumu and new.silindi = old.silindi
              and private.yonetici_mi(old.birim)) then
    return null;
  end if;
  return new;
end
$$;
revoke all on function private.kayit_koru() from public;
-- Named to run before the numbering trigger, so a skipped change takes no number.
create trigger kayitlar_koru
  before update on public.kayitlar
  for each row execute function private.kayit_koru();

-- Units: an id already taken is answered like a free one and nothing is written, so a
-- stranger cannot tell from the answer; only its creator may then enter its first member.
create function private.birim_ekle() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  if new.olusturan = (select auth.uid())
     and exists (select 1 from public.birimler u where u.id = new.id) then
    return null;
  end if;
  return new;
end
$$;
revoke all on function private.birim_ekle() from public;
create trigger birimler_ekle
  before insert on public.birimler
  for each row execute function private.birim_ekle();

-- Profiles: the e-mail is the account's, whatever the client sends.
create function private.profil_eposta() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  new.eposta := coalesce((select lower(u.email) from auth.users u where u.id = new.kullanici), '');
  return new;
end
$$;
revoke all on function private.profil_eposta() from public;
create trigger profiller_eposta
  before insert or update on public.profiller
  for each row execute function private.profil_eposta();

-- The inviter of a pending invitation is shown to the invitee by the e-mail of their account.
drop policy profiller_okuma on public.profiller;
create policy profiller_okuma on public.profiller for select to authenticated
  using (kullanici = (select auth.uid()) or private.ortak_uye_mi(kullanici)
         or private.davet_eden_mi(kullanici));

-- Invitations: the account behind an address is never looked up. A membership carries an
-- account only when its holder enters it: the creator's own first membership, or the
-- invitee accepting.
create or replace function private.uyelik_hazirla() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  new.eposta := lower(btrim(new.eposta));
  new.olusturma := now();
  new.davet_eden := coalesce((select auth.uid()), new.davet_eden);
  new.kullanici := case when new.eposta = private.epostam() then (select auth.uid()) end;
  return new;
end
$$;
drop trigger uyelikler_hazirla on public.uyelikler;
create trigger uyelikler_hazirla
  before insert on public.uyelikler
  for each row execute function private.uyelik_hazirla();

-- Signing up no longer links invitations; a changed address follows into the profile.
drop trigger davetleri_bagla on auth.users;
drop function private.davetleri_bagla();
create function private.profil_eposta_izle() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  update public.profiller set eposta = lower(new.email) where kullanici = new.id;
  return null;
end
$$;
revoke all on function private.profil_eposta_izle() from public;
create trigger profil_eposta_izle
  after update of email on auth.users
  for each row when (new.email is distinct from old.email)
  execute function private.profil_eposta_izle();

-- Who may change what in a membership: the account only by acceptance; the rest only the
-- administrator.
create function private.uyelik_koru() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  if new.birim is distinct from old.birim or new.eposta is distinct from old.eposta then
    raise exception 'a membership keeps its unit and address' using errcode = '42501';
  end if;
  if new.kullanici is distinct from old.kullanici
     and not (old.kullanici is null and new.kullanici = (select auth.uid())
              and old.eposta = private.epostam()) then
    raise exception 'only the invitee accepts an invitation' using errcode = '42501';
  end if;
  if not private.yonetici_mi(old.birim)
     and (new.rol is distinct from old.rol
          or new.sarili_anahtar is distinct from old.sarili_anahtar
          or new.anahtar_surumu is distinct from old.anahtar_surumu) then
    return null;
  end if;
  return new;
end
$$;
revoke all on function private.uyelik_koru() from public;
create trigger uyelikler_koru
  before update on public.uyelikler
  for each row execute function private.uyelik_koru();

grant update (kullanici) on public.uyelikler to authenticated;

drop policy uyelikler_okuma on public.uyelikler;
create policy uyelikler_okuma on public.uyelikler for select to authenticated
  using (private.uye_mi(birim) or kullanici = (select auth.uid()) or eposta = private.epostam());
create policy uyelikler_kabul on public.uyelikler for update to authenticated
  using (kullanici is null and eposta = private.epostam())
  with check (kullanici = (select auth.uid()) and eposta = private.epostam());
drop policy uyelikler_ayrilma on public.uyelikler;
create policy uyelikler_ayrilma on public.uyelikler for delete to authenticated
  using (rol <> 'sahip'
         and (kullanici = (select auth.uid()) or (kullanici is null and eposta = private.epostam())));

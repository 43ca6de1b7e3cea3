-- An invitation names an e-mail address; the account behind it is filled in by the server,
-- never by the inviting client: at once when a confirmed account exists, otherwise when the
-- invitee confirms their address.

create function private.uyelik_hazirla() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  new.eposta := lower(btrim(new.eposta));
  if tg_op = 'INSERT' then
    new.olusturma := now();
    if auth.uid() is not null then
      new.davet_eden := auth.uid();
    end if;
  end if;
  select u.id into new.kullanici
    from auth.users u
   where lower(u.email) = new.eposta and u.email_confirmed_at is not null
   limit 1;
  return new;
end
$$;
revoke all on function private.uyelik_hazirla() from public;

create trigger uyelikler_hazirla
  before insert or update of eposta on public.uyelikler
  for each row execute function private.uyelik_hazirla();

create function private.davetleri_bagla() returns trigger
language plpgsql security definer set search_path = '' as $$
begin
  if new.email_confirmed_at is not null and new.email is not null then
    update public.uyelikler
       set kullanici = new.id
     where eposta = lower(btrim(new.email)) and kullanici is null;
  end if;
  return null;
end
$$;
revoke all on function private.davetleri_bagla() from public;

create trigger davetleri_bagla
  after insert or update of email, email_confirmed_at on auth.users
  for each row execute function private.davetleri_bagla();

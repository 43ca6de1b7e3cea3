-- State of the local stand-in's sign-in service: one-time codes and refresh tokens.
-- Only hashes of codes and tokens are stored; the stand-in connects as the cluster owner to
-- reach them.

create table if not exists auth.kodlar (
  id          bigint generated always as identity primary key,
  eposta      text not null,
  kod_ozet    text not null,
  token_ozet  text not null unique,
  tur         text not null check (tur in ('signup', 'magiclink')),
  deneme      int not null default 0,
  olusturma   timestamptz not null default now(),
  gecerlilik  timestamptz not null
);
create index if not exists kodlar_eposta on auth.kodlar (eposta, olusturma);

create table if not exists auth.oturumlar (
  id          uuid primary key default gen_random_uuid(),
  kullanici   uuid not null references auth.users (id) on delete cascade,
  olusturma   timestamptz not null default now(),
  bitti       boolean not null default false
);
create index if not exists oturumlar_kullanici on auth.oturumlar (kullanici);

-- Refresh tokens are derived from the row id with the server's secret, so the newest one of a
-- session can be handed out again when its parent is presented within the reuse interval.
create table if not exists auth.yenileme (
  id          uuid primary key default gen_random_uuid(),
  ozet        text not null unique,
  oturum      uuid not null references auth.oturumlar (id) on delete cascade,
  ust         uuid references auth.yenileme (id) on delete cascade,
  kullanildi  timestamptz,
  olusturma   timestamptz not null default now()
);
create index if not exists yenileme_oturum on auth.yenileme (oturum);
create index if not exists yenileme_ust on auth.yenileme (ust);

revoke all on auth.kodlar, auth.oturumlar, auth.yenileme from public, anon, authenticated;

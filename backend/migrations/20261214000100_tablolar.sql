-- Sharing tables. The server sees units, memberships, public keys and record metadata;
-- record contents, unit keys and private keys arrive encrypted.

create table public.profiller (
  kullanici    uuid primary key default auth.uid() references auth.users (id) on delete cascade,
  eposta       text not null,
  acik_anahtar text not null,
  olusturma    timestamptz not null default now()
);

create table public.profil_kurtarma (
  kullanici  uuid primary key default auth.uid() references auth.users (id) on delete cascade,
  paket      text not null,
  guncelleme timestamptz not null default now()
);

create table public.birimler (
  id             uuid primary key,
  olusturan      uuid not null default auth.uid() references auth.users (id) on delete cascade,
  anahtar_surumu integer not null default 1 check (anahtar_surumu >= 1),
  olusturma      timestamptz not null default now()
);
create index birimler_olusturan on public.birimler (olusturan);

create table public.uyelikler (
  birim          uuid not null references public.birimler (id) on delete cascade,
  eposta         text not null check (eposta <> ''),
  kullanici      uuid references auth.users (id) on delete set null,
  rol            text not null check (rol in ('sahip', 'duzenleyici', 'muhasebeci', 'goruntuleyici')),
  sarili_anahtar text,
  anahtar_surumu integer check (anahtar_surumu >= 1),
  davet_eden     uuid default auth.uid() references auth.users (id) on delete set null,
  olusturma      timestamptz not null default now(),
  primary key (birim, eposta)
);
create index uyelikler_kullanici on public.uyelikler (kullanici, birim);
create index uyelikler_eposta on public.uyelikler (eposta) where kullanici is null;

create table public.kayitlar (
  birim          uuid not null references public.birimler (id) on delete cascade,
  varlik         text not null check (varlik <> ''),
  id             text not null,
  sifreli        text not null,
  anahtar_surumu integer not null check (anahtar_surumu >= 1),
  silindi        boolean not null default false,
  surum          bigint not null default 0,
  degisiklik     timestamptz not null default now(),
  primary key (birim, varlik, id)
);
create unique index kayitlar_surum on public.kayitlar (birim, surum);

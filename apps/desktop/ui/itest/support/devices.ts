// Devices of people sharing through the stand-in: each holds its data and sharing state as the
// provider would, and synchronises with the real cycle.
import { makeContext, type AppData, type CalcContext, type Loan, type Payment } from '../../engine';
import {
  GonderimKesildi,
  ILK_DURUM,
  startSharing,
  syncOnce,
  type EsitlemeDurumu,
  type EsitlemeSonucu,
} from '../../sync/cycle';
import { acceptInvitation, changeRole, inviteMember } from '../../sync/members';
import type { Rol } from '../../sync/roles';
import { person, signIn, type Person } from './standin';

export const today = '2026-11-14';
export const ctx: CalcContext = makeContext(today);

export interface Device {
  p: Person;
  durum: EsitlemeDurumu;
  data: AppData;
  last?: EsitlemeSonucu;
}

export const EMPTY: AppData = { portfolio: {}, labels: {} };

export const device = (p: Person, data: AppData = EMPTY): Device => ({
  p,
  durum: { ...ILK_DURUM, kimlik: p.kimlik, acik: true },
  data,
});

/** Another device of the same person: its own session, the same identity. */
export async function secondDevice(d: Device): Promise<Device> {
  const client = await signIn(d.p.email);
  return device({ ...d.p, client });
}

export async function sync(d: Device): Promise<EsitlemeSonucu> {
  // As the provider does: a run cut short while uploading keeps the rows in doubt.
  const r = await syncOnce(d.p.client, d.data, d.durum, ctx).catch((e: unknown) => {
    if (e instanceof GonderimKesildi) d.durum = e.durum;
    throw e;
  });
  d.data = r.data;
  d.durum = r.durum;
  d.last = r;
  return r;
}

export async function share(d: Device): Promise<void> {
  const r = await startSharing(d.p.client, d.data, d.durum);
  d.data = r.data;
  d.durum = r.durum;
  await sync(d);
}

/** `member` joins `unit` of `admin` with the role, and pulls it. */
export async function join(admin: Device, unit: string, member: Device, rol: Rol): Promise<void> {
  await inviteMember(admin.p.client, unit, member.p.email, rol);
  member.durum = await acceptInvitation(member.p.client, member.durum, unit);
  await sync(admin);
  await sync(member);
}

export async function setRole(admin: Device, unit: string, member: Device, rol: Rol) {
  await changeRole(admin.p.client, unit, member.p.email, rol);
}

export const people = (...names: string[]) => Promise.all(names.map((n) => person(n)));

export const edit = (d: Device, f: (data: AppData) => AppData) => {
  d.data = f(d.data);
};

export const withPayment = (data: AppData, payment: Payment): AppData => ({
  ...data,
  portfolio: { ...data.portfolio, payments: [...(data.portfolio.payments ?? []), payment] },
});

export const payment = (target_id: string, paid_on = today): Payment => ({
  id: crypto.randomUUID(),
  target_type: 'obligation_item',
  target_id,
  paid_on,
  kind: 'full',
  amount: 50_000,
});

export const payments = (d: Device) => (d.data.portfolio.payments ?? []).map((p) => p.id).sort();

/** A loan of 36 monthly instalments from January 2026. */
export const loan = (owner: string, id: string): Loan => ({
  owner_id: owner,
  id,
  principal: 36_000_00,
  installment_amount: 1_200_00,
  count: 36,
  first_date: '2026-01-10',
  frequency: 'monthly',
  drawn_on: '2025-12-10',
  tax_profile: 'commercial',
  rates: [],
  balance_snapshots: [],
  early_close_fee_bp: null,
});

/** A profile with one credit card, "Atlas Bonus". */
export const card = (owner: string, name = 'Atlas Bonus'): AppData => ({
  portfolio: {
    owners: [{ id: owner, name: 'Atlas Lojistik', color: '#4c7dff' }],
    cards: [
      {
        owner_id: owner,
        account: {
          source_id: 'atlas-kart',
          limit: 5_000_000,
          parent_card_id: null,
          terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
          statements: [],
        },
      },
    ],
  },
  labels: { 'atlas-kart': { name, bank_id: 'garanti' } },
});

// The cycle against the backend stand-in, where the access rules are real.
import { expect, it } from 'vitest';
import { itemId } from '../engine';
import { startSharing } from '../sync/cycle';
import { card, device, sync } from './support/devices';
import { person, type Row } from './support/standin';
import { newUnitKey } from '../sync/keys';
import {
  acceptInvitation,
  declineInvitation,
  describeInvitation,
  inviteMember,
  listMembers,
  removeMember,
} from '../sync/members';
import { decryptRecord } from '../sync/records';

it('takes up a unit whose first membership an earlier run failed to write', async () => {
  const a = device(await person('yarim'));
  const unit = crypto.randomUUID();
  await a.p.client.rest('birimler', {
    method: 'POST',
    body: JSON.stringify({ id: unit, olusturan: a.p.id }),
    tercih: 'return=minimal',
  });
  a.data = card(unit);
  await sync(a);
  expect(a.durum.birimler[unit]).toMatchObject({ rol: 'sahip', anahtar_surumu: 1 });
  expect(await listMembers(a.p.client, unit)).toEqual([
    { eposta: a.p.email, rol: 'sahip', durum: 'etkin', ben: true },
  ]);
});

it('shares between two people with consent, a payment, removal, and only ciphertext on the server', async () => {
  const [pa, pb] = await Promise.all([person('sahip'), person('muhasebeci')]);
  const a = device(pa);
  const started = await startSharing(pa.client, card('kisisel'), a.durum);
  a.data = started.data;
  a.durum = started.durum;
  const unit = a.data.portfolio.owners![0].id;
  await sync(a);
  await inviteMember(pa.client, unit, pb.email, 'muhasebeci');
  await sync(a);

  const b = device(pb);
  const first = await sync(b);
  expect(b.data).toEqual({ portfolio: {}, labels: {} });
  expect(await describeInvitation(pb.client, first.davetler[0])).toMatchObject({
    davet_eden_eposta: pa.email,
    rol: 'muhasebeci',
  });
  b.durum = await acceptInvitation(pb.client, b.durum, unit);
  await sync(a);
  await sync(b);
  expect(b.data.labels['atlas-kart'].name).toBe('Atlas Bonus');

  const target = itemId({ kind: 'card', source_id: 'atlas-kart', month: '2026-11' });
  const payment = {
    id: crypto.randomUUID(),
    target_type: 'statement' as const,
    target_id: target,
    paid_on: '2026-11-14',
    kind: 'full' as const,
    amount: 120_000,
  };
  b.data = { ...b.data, portfolio: { ...b.data.portfolio, payments: [payment] } };
  expect((await sync(b)).gonderilen).toBe(1);
  await sync(a);
  expect(a.data.portfolio.payments).toEqual([payment]);

  const rows = await pa.client.rest<Row[]>(`kayitlar?select=*&birim=eq.${unit}`);
  expect(rows.length).toBeGreaterThan(3);
  for (const row of rows) {
    expect(row.sifreli).not.toMatch(/Atlas|Bonus|garanti|120000|statement_day/);
    await expect(
      decryptRecord(newUnitKey(), unit, row.varlik, row.id, row.sifreli),
    ).rejects.toThrow();
  }

  a.durum = await removeMember(pa.client, a.durum, unit, pb.email);
  await sync(b);
  expect(b.durum.birimler).toEqual({});
  expect(b.data.portfolio.cards ?? []).toEqual([]);
  expect(b.data.portfolio.payments ?? []).toEqual([]);
  expect(b.data.labels).toEqual({});
});

it('lets an invitee decline, which removes the membership', async () => {
  const [pa, pb] = await Promise.all([person('sahip'), person('reddeden')]);
  const a = device(pa, card(crypto.randomUUID()));
  await sync(a);
  const unit = a.data.portfolio.owners![0].id;
  await inviteMember(pa.client, unit, pb.email, 'goruntuleyici');
  await sync(a);
  const b = device(pb);
  expect((await sync(b)).davetler).toHaveLength(1);
  await declineInvitation(pb.client, unit);
  expect((await listMembers(pa.client, unit)).map((m) => m.eposta)).toEqual([pa.email]);
  expect((await sync(b)).davetler).toEqual([]);
});

import { expect, it } from 'vitest';
import { newUnitKey, unwrapUnitKey } from '../sync/keys';
import { decryptRecord, encryptRecord } from '../sync/records';
import { accept, createUnit, deliverKeys, invite, person, type Row } from './support/standin';

it('carries an encrypted record from one member to another through an invitation', async () => {
  const [yonetici, uye] = await Promise.all([person('yonetici'), person('uye')]);
  const key = newUnitKey();
  const unit = await createUnit(yonetici, key);
  await invite(yonetici, unit, uye.email, 'duzenleyici');
  await accept(uye, unit);

  // Before delivery the member is signed in but has no key.
  const pending = await uye.client.rest<{ sarili_anahtar: string | null }[]>(
    `uyelikler?select=sarili_anahtar&kullanici=eq.${uye.id}`,
  );
  expect(pending).toEqual([{ sarili_anahtar: null }]);
  expect(await deliverKeys(yonetici, unit, key)).toBe(1);
  expect(await deliverKeys(yonetici, unit, key)).toBe(0);

  const data = { id: 'kart-1', name: 'Bonus Platinum', statement_day: 12, limit: { amount: 5000000, currency: 'TRY' } };
  const sifreli = await encryptRecord(key, unit, 'sources', 'kart-1', data);
  await yonetici.client.upsert(
    'kayitlar',
    [{ birim: unit, varlik: 'sources', id: 'kart-1', sifreli, anahtar_surumu: 1, silindi: false }],
    'birim,varlik,id',
  );

  const memberships = await uye.client.rest<{ birim: string; rol: string; sarili_anahtar: string; anahtar_surumu: number }[]>(
    `uyelikler?select=*&kullanici=eq.${uye.id}`,
  );
  expect(memberships).toHaveLength(1);
  expect(memberships[0]).toMatchObject({ birim: unit, rol: 'duzenleyici', anahtar_surumu: 1 });
  const received = await unwrapUnitKey(memberships[0].sarili_anahtar, uye.kimlik.ozel);
  expect(received).toBe(key);

  const rows = await uye.client.rest<Row[]>(
    `kayitlar?select=varlik,id,sifreli,anahtar_surumu,silindi,surum&birim=eq.${unit}&surum=gt.0&order=surum.asc&limit=500`,
  );
  expect(rows).toHaveLength(1);
  expect(await decryptRecord(received, unit, rows[0].varlik, rows[0].id, rows[0].sifreli)).toEqual(data);

  // The editor answers with a change of their own, which the administrator reads back.
  const edited = { ...data, statement_day: 15 };
  await uye.client.upsert(
    'kayitlar',
    [{ birim: unit, varlik: 'sources', id: 'kart-1', sifreli: await encryptRecord(received, unit, 'sources', 'kart-1', edited), anahtar_surumu: 1, silindi: false }],
    'birim,varlik,id',
  );
  const changes = await yonetici.client.rest<Row[]>(
    `kayitlar?select=id,sifreli,surum&birim=eq.${unit}&surum=gt.${rows[0].surum}&order=surum.asc&limit=500`,
  );
  expect(changes).toHaveLength(1);
  expect(await decryptRecord(key, unit, 'sources', 'kart-1', changes[0].sifreli)).toEqual(edited);
  // The server holds only ciphertext.
  expect(changes[0].sifreli).not.toContain('Bonus');
});

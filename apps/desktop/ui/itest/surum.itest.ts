import { expect, it } from 'vitest';
import { newUnitKey } from '../sync/keys';
import { createUnit, person, type Row } from './support/standin';

const WRITERS = 6;
const WRITES = 40;
const IDS = 25;

it('numbers changes so that a cursor reader running alongside concurrent writers misses none', async () => {
  const owner = await person('sayac');
  const unit = await createUnit(owner, newUnitKey());

  let writing = true;
  const writers = Array.from({ length: WRITERS }, async (_, w) => {
    for (let i = 0; i < WRITES; i++) {
      const rows = Array.from({ length: 1 + (i % 3) }, (_, k) => ({
        birim: unit,
        varlik: 'sources',
        id: `kayit-${(w * 7 + i * 3 + k) % IDS}`,
        sifreli: `v1.${w}.${i}.${k}`,
        anahtar_surumu: 1,
        silindi: false,
      }));
      await owner.client.upsert('kayitlar', rows, 'birim,varlik,id');
    }
  });
  const done = Promise.all(writers).finally(() => {
    writing = false;
  });

  const seen = new Map<string, Row>();
  const numbers: number[] = [];
  let cursor = 0;
  const pull = async () => {
    for (;;) {
      const page = await owner.client.rest<Row[]>(
        `kayitlar?select=varlik,id,sifreli,anahtar_surumu,silindi,surum&birim=eq.${unit}&surum=gt.${cursor}&order=surum.asc&limit=500`,
      );
      for (const row of page) {
        numbers.push(row.surum);
        cursor = Math.max(cursor, row.surum);
        seen.set(row.id, row);
      }
      if (page.length < 500) return;
    }
  };
  while (writing) await pull();
  await done;
  await pull();

  const final = await owner.client.rest<Row[]>(`kayitlar?select=id,sifreli,surum&birim=eq.${unit}&order=id.asc`);
  expect(final).toHaveLength(IDS);
  expect(final.map((r) => [r.id, seen.get(r.id)?.sifreli, seen.get(r.id)?.surum])).toEqual(
    final.map((r) => [r.id, r.sifreli, r.surum]),
  );
  for (let i = 1; i < numbers.length; i++) expect(numbers[i]).toBeGreaterThan(numbers[i - 1]);
});

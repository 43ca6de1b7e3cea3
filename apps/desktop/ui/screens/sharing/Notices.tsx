import type { Owner } from '../../engine';
import type { EsitlemeDurumu } from '../../sync';

/** What the runs set aside, one sentence per profile and cause. */
export function setAsideNotices(durum: EsitlemeDurumu, owners: readonly Owner[]): string[] {
  const counts = new Map<string, number>();
  for (const [key, a] of Object.entries(durum.ayrilan ?? {})) {
    const group = `${key.slice(0, key.indexOf('|'))}|${a.neden}`;
    counts.set(group, (counts.get(group) ?? 0) + 1);
  }
  return [...counts].map(([group, n]) => {
    const [birim, neden] = group.split('|');
    const name = owners.find((o) => o.id === birim)?.name;
    return neden === 'okunamadi'
      ? `${name ? `${name} profilinde` : 'Bir profilde'} ${n} kayıt okunamadı; ayrı tutuldu, verine eklenmedi.`
      : `${name ? `${name} profilinden` : 'Bir profilden'} gelen ${n} kayıt başka bir profildeki bir kaydın yerine geçecekti; alınmadı.`;
  });
}

export function Notices({ durum, owners }: { durum: EsitlemeDurumu; owners: readonly Owner[] }) {
  const notices = setAsideNotices(durum, owners);
  if (notices.length === 0) return null;
  return (
    <ul className="paylasim-uyarilar" aria-label="Eşitleme uyarıları">
      {notices.map((text) => (
        <li key={text}>{text}</li>
      ))}
    </ul>
  );
}

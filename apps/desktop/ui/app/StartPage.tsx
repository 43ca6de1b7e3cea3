import { useEffect, useState } from 'react';
import { hasHostBridge } from '../client/bridge';
import { invokeCommand } from '../client/invoke';

type Durum = { tur: 'bekliyor' } | { tur: 'hazir'; durum: string } | { tur: 'hata'; metin: string };

// Interim start page: proves the page reaches the host (or knows it runs as a preview).
export function StartPage() {
  const masaustu = hasHostBridge();
  const [durum, setDurum] = useState<Durum>({ tur: 'bekliyor' });

  useEffect(() => {
    if (!masaustu) return;
    invokeCommand<string>('vault_status').then(
      (d) => setDurum({ tur: 'hazir', durum: d }),
      (e: unknown) => setDurum({ tur: 'hata', metin: String(e) }),
    );
  }, [masaustu]);

  return (
    <main>
      <h1>Pelundo</h1>
      {!masaustu && <p data-testid="onizleme">Tarayıcı önizlemesi: veriler kaydedilmez.</p>}
      {masaustu && durum.tur === 'bekliyor' && <p aria-busy="true">Veri durumu soruluyor…</p>}
      {masaustu && durum.tur === 'hazir' && <p data-testid="kasa-durumu">Veri durumu: {durum.durum}</p>}
      {masaustu && durum.tur === 'hata' && <p role="alert">{durum.metin}</p>}
    </main>
  );
}

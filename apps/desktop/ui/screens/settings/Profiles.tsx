import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import {
  ALL_OWNERS,
  OWNER_PALETTE,
  activeOwners,
  addOwner,
  deleteOwner,
  editOwner,
  moveOwner,
  ownerRecords,
  type Owner,
} from '../../engine';
import { OwnerBadge, Swatches } from '../kit';
import { RowIcon } from './RowIcon';

const NAME_MAX = 40;

/** Adds an owner with a new id and the trimmed name; a blank name adds nothing. */
export function useAddOwner(): (name: string, color: string) => boolean {
  const { update } = useApp();
  return (name, color) => {
    if (!name.trim()) return false;
    const owner: Owner = { id: crypto.randomUUID(), name: name.trim(), color };
    void update((d) => addOwner(d, owner));
    return true;
  };
}

function AddRow({ onDone }: { onDone(): void }) {
  const addNamed = useAddOwner();
  const [name, setName] = useState('');
  const [color, setColor] = useState<string>(OWNER_PALETTE[1]);
  const add = () => {
    if (addNamed(name, color)) onDone();
  };
  return (
    <li className="ayar-satir profil-duzen">
      <input
        className="metin-alani"
        data-autofocus
        autoFocus
        aria-label="Profil adı"
        placeholder="Örn. Atlas Lojistik"
        maxLength={NAME_MAX}
        value={name}
        onChange={(e) => setName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') add();
        }}
      />
      <Swatches value={color} onChange={setColor} />
      <div className="ayar-eylem">
        <button type="button" className="dugme ikincil kucuk" onClick={onDone}>
          Vazgeç
        </button>
        <button type="button" className="dugme kucuk" onClick={add}>
          Ekle
        </button>
      </div>
    </li>
  );
}

function DeleteConfirm({
  owner,
  others,
  count,
  onCancel,
  onDone,
}: {
  owner: Owner;
  others: Owner[];
  count: number;
  onCancel(): void;
  onDone(): void;
}) {
  const { update, ctx, setSahip } = useApp();
  const [how, setHow] = useState<'tasi' | 'cop'>('tasi');
  const [to, setTo] = useState(others[0]?.id ?? '');
  const run = async (choice: 'tasi' | 'cop') => {
    const ok = await update((d) =>
      deleteOwner(
        d,
        owner.id,
        choice === 'tasi' ? { kind: 'tasi', to } : { kind: 'cop' },
        ctx.today,
      ),
    );
    if (ok) {
      setSahip(ALL_OWNERS);
      onDone();
    }
  };
  return (
    <div role="alertdialog" aria-label="Profil silme onayı" className="silme-onay">
      {count === 0 ? (
        <p>{`${owner.name} silinsin mi? Bu profile ait kayıt yok.`}</p>
      ) : (
        <>
          <p>{`${owner.name} profilinin ${count} kaydı var. Bunlara ne olsun?`}</p>
          <label className="secenek">
            <input
              type="radio"
              name="silme"
              checked={how === 'tasi'}
              onChange={() => setHow('tasi')}
            />
            <span>Kayıtları başka profile taşı</span>
          </label>
          <select
            aria-label="Taşınacak profil"
            value={to}
            onChange={(e) => {
              setTo(e.target.value);
              setHow('tasi');
            }}
          >
            {others.map((o) => (
              <option key={o.id} value={o.id}>
                {o.name}
              </option>
            ))}
          </select>
          <label className="secenek">
            <input
              type="radio"
              name="silme"
              checked={how === 'cop'}
              onChange={() => setHow('cop')}
            />
            <span>
              Profili ve bütün kayıtlarını çöp kutusuna at
              <small>30 gün içinde Çöp kutusundan geri alınabilir, sonra kalıcı silinir.</small>
            </span>
          </label>
          <p className="soluk">Bu profili başkalarıyla paylaştıysan onların erişimi de kalkar.</p>
        </>
      )}
      <div className="ayar-eylem">
        <button type="button" className="dugme ikincil kucuk" onClick={onCancel}>
          Vazgeç
        </button>
        <button
          type="button"
          className="dugme tehlike kucuk"
          onClick={() => void run(count === 0 ? 'cop' : how)}
        >
          {count === 0 ? 'Evet, sil' : how === 'tasi' ? 'Taşı ve sil' : 'Çöpe at'}
        </button>
      </div>
    </div>
  );
}

function Editor({
  owner,
  owners,
  count,
  onDone,
}: {
  owner: Owner;
  owners: Owner[];
  count: number;
  onDone(): void;
}) {
  const { update } = useApp();
  const [name, setName] = useState(owner.name);
  const [color, setColor] = useState<string>(owner.color ?? OWNER_PALETTE[0]);
  const [asking, setAsking] = useState(false);
  const save = () => {
    if (!name.trim()) return;
    void update((d) => editOwner(d, owner.id, name, color));
    onDone();
  };
  const others = owners.filter((o) => o.id !== owner.id);
  return (
    <li className="ayar-satir profil-duzen">
      <input
        className="metin-alani"
        autoFocus
        aria-label="Profil adı"
        maxLength={NAME_MAX}
        value={name}
        onChange={(e) => setName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') save();
        }}
      />
      <Swatches value={color} onChange={setColor} />
      <div className="ayar-eylem">
        <button type="button" className="dugme ikincil kucuk" onClick={onDone}>
          Vazgeç
        </button>
        <button type="button" className="dugme kucuk" disabled={!name.trim()} onClick={save}>
          Kaydet
        </button>
      </div>
      {owners.length > 1 ? (
        asking ? (
          <DeleteConfirm
            owner={owner}
            others={others}
            count={count}
            onCancel={() => setAsking(false)}
            onDone={onDone}
          />
        ) : (
          <button type="button" className="bag tehlike-metin" onClick={() => setAsking(true)}>
            Profili sil
          </button>
        )
      ) : (
        <p className="soluk">Tek profil silinemez; adını değiştirebilirsin.</p>
      )}
    </li>
  );
}

export function Profiles() {
  const { ham, update } = useApp();
  const owners = useMemo(() => activeOwners(ham.portfolio), [ham]);
  const counts = useMemo(
    () => new Map(owners.map((o) => [o.id, ownerRecords(ham, o.id).length])),
    [ham, owners],
  );
  const [editing, setEditing] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const many = owners.length > 1;
  return (
    <section aria-labelledby="ayar-profiller" className="ayar-bolum">
      <h3 id="ayar-profiller">Profiller</h3>
      <ul className="ayar-kutu">
        {owners.map((o, i) =>
          editing === o.id ? (
            <Editor
              key={o.id}
              owner={o}
              owners={owners}
              count={counts.get(o.id) ?? 0}
              onDone={() => setEditing(null)}
            />
          ) : (
            <li key={o.id} className="ayar-satir">
              <OwnerBadge owner={o} />
              <span className="satir-metin">
                <span className="satir-ad">{o.name}</span>
                <small>{`${counts.get(o.id) ?? 0} kayıt`}</small>
              </span>
              {many && (
                <>
                  <button
                    type="button"
                    className="simge-dugme"
                    aria-label={`${o.name} yukarı`}
                    title="Yukarı taşı"
                    disabled={i === 0}
                    onClick={() => void update((d) => moveOwner(d, o.id, -1))}
                  >
                    ↑
                  </button>
                  <button
                    type="button"
                    className="simge-dugme"
                    aria-label={`${o.name} aşağı`}
                    title="Aşağı taşı"
                    disabled={i === owners.length - 1}
                    onClick={() => void update((d) => moveOwner(d, o.id, 1))}
                  >
                    ↓
                  </button>
                </>
              )}
              <button
                type="button"
                className="dugme ikincil kucuk"
                onClick={() => setEditing(o.id)}
              >
                Düzenle
              </button>
            </li>
          ),
        )}
        {adding ? (
          <AddRow onDone={() => setAdding(false)} />
        ) : (
          <li>
            <button type="button" className="ayar-satir ayar-ac" onClick={() => setAdding(true)}>
              <RowIcon name="plus" color="#0B8A44" />
              <span className="satir-ad">Profil ekle</span>
            </button>
          </li>
        )}
      </ul>
      {many && (
        <p className="soluk ayar-not">Sıra kartlarda, süzgeçlerde ve analizde kullanılır.</p>
      )}
    </section>
  );
}

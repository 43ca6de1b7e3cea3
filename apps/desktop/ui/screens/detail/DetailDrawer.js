import { jsx as _jsx, Fragment as _Fragment, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { BANK_PALETTE, amountText, archiveQuestion, archiveRecord, billStats, currentGradient, deleteQuestion, detailModel, findRecord, fullText, longDateText, ownerOf, relativeDaysText, setCardGradient, trashRecord, } from '../../engine';
import { Amount, BankBadge, Modal, UsageMeter, labelBank } from '../kit';
import { BillHistory } from './BillHistory';
import { LimitForm, RateForm } from './DetailForms';
import './detail.css';
/** The `detail` layer: one record with its next payment, limit, histories and actions. */
export function DetailHost({ katman }) {
    const ref = String(katman.ref ?? '');
    // Opening the drawer for another record starts fresh.
    return _jsx(DetailDrawer, { katman: katman, id: ref }, ref);
}
function DetailDrawer({ katman, id }) {
    const { data, ctx, close, open, update } = useApp();
    const { yetkiOf, yazilabilir } = useSharing();
    const model = useMemo(() => detailModel(data, id, ctx), [data, id, ctx]);
    const [panel, setPanel] = useState(null);
    if (!model) {
        return (_jsx(Modal, { title: "Ayr\u0131nt\u0131", variant: "drawer", onClose: close, children: _jsx("p", { children: "Bu kay\u0131t bulunamad\u0131." }) }));
    }
    const rights = yetkiOf(id);
    const owner = ownerOf(data.portfolio, id);
    const mayEdit = rights.duzenle && (!owner || yazilabilir(owner));
    const mayPay = rights.ode;
    const today = ctx.today;
    const back = { ...katman };
    const reopen = (layer) => open({ ...layer, geri: back });
    const payRef = payTarget(data, model);
    const change = (fn) => void update(fn);
    const footer = (_jsxs(_Fragment, { children: [mayPay && (_jsx("button", { type: "button", className: "dugme odendi", disabled: !payRef, onClick: () => payRef && reopen({ type: 'pay', item_ref: payRef }), children: "\u00D6dendi olarak i\u015Faretle" })), mayEdit && model.canStatement && (_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => reopen({ type: 'statement', ref: id }), children: "Ekstre gir" })), mayEdit && model.canRate && (_jsx("button", { type: "button", className: "dugme ikincil", disabled: panel === 'oran', onClick: () => setPanel('oran'), children: "Oran\u0131 g\u00FCncelle" })), mayEdit && (_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => openEdit(model, reopen), children: "D\u00FCzenle" })), mayEdit && !model.archived && (_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => setPanel('arsiv'), children: "Ar\u015Fivle" })), mayEdit && (_jsx("button", { type: "button", className: "dugme ikincil sil-dugmesi", onClick: () => setPanel('sil'), children: "Sil" }))] }));
    const bank = labelBank(model.label);
    return (_jsx(Modal, { title: model.name, variant: "drawer", onClose: close, footer: footer, className: "ayrinti", children: _jsxs("div", { className: "ayrinti-govde", children: [_jsxs("div", { className: "ayrinti-alt-baslik", children: [bank && _jsx(BankBadge, { name: bank.name, colour: bank.colour, size: 22 }), bank && _jsx("span", { children: bank.name }), _jsx("span", { className: "etiket", children: model.typeLabel }), model.label?.last4 && _jsx("span", { className: "tutar", children: `•••• ${model.label.last4}` })] }), !rights.duzenle && (_jsx("p", { className: "form-not", children: rights.ode
                        ? 'Bu kayıtta rolün Muhasebeci: Ödendi işaretleyebilirsin, kaydı değiştiremezsin.'
                        : 'Bu kayıtta rolün Görüntüleyici: yalnız görebilirsin.' })), model.archived && (_jsxs("div", { className: "form-not ayrinti-arsiv", children: [_jsx("span", { children: "Ar\u015Fivlendi; listelerde ve toplamlarda g\u00F6r\u00FCnmez." }), mayEdit && (_jsx("button", { type: "button", className: "bag", onClick: () => change((d) => archiveRecord(d, id, false, today)), children: "Geri al" }))] })), panel === 'arsiv' && (_jsx(Confirm, { label: "Ar\u015Fivleme onay\u0131", text: archiveQuestion(model.name), yes: "Evet, ar\u015Fivle", onNo: () => setPanel(null), onYes: () => {
                        setPanel(null);
                        change((d) => archiveRecord(d, id, true, today));
                    } })), panel === 'sil' && (_jsx(Confirm, { label: "Silme onay\u0131", text: deleteQuestion(data, id), yes: "Evet, sil", onNo: () => setPanel(null), onYes: () => {
                        void update((d) => trashRecord(d, id, today)).then((ok) => ok && close());
                    } })), _jsx(NextSection, { model: model, today: today }), model.limit &&
                    (panel === 'limit' ? (_jsx(LimitForm, { id: id, onDone: () => setPanel(null) })) : (_jsx(LimitBlock, { model: model, mayEdit: mayEdit, onAdd: () => setPanel('limit'), onStatement: () => reopen({ type: 'statement', ref: id }) }))), panel === 'oran' ? (_jsx(RateForm, { id: id, isLoan: model.isLoan, onDone: () => setPanel(null) })) : (mayEdit &&
                    model.suggestion &&
                    model.suggestion.action !== 'limit' && (_jsxs("div", { className: "ayrinti-oneri", children: [_jsx("span", { children: model.suggestion.text }), _jsx("button", { type: "button", className: "dugme kucuk ikincil", onClick: () => {
                                const action = model.suggestion.action;
                                if (action === 'rate')
                                    setPanel('oran');
                                else if (action === 'statement')
                                    reopen({ type: 'statement', ref: id });
                                else
                                    openEdit(model, reopen);
                            }, children: "Ekle" })] }))), mayEdit && model.limit && (_jsxs("section", { className: "ayrinti-bolum", "aria-labelledby": `${id}-renk`, children: [_jsx("h3", { id: `${id}-renk`, children: "Kart\u0131n rengi" }), _jsx("div", { className: "kart-renkleri", role: "group", "aria-labelledby": `${id}-renk`, children: BANK_PALETTE.map((p) => {
                                const on = currentGradient(model.label?.gradient) === p.gradient;
                                return (_jsx("button", { type: "button", className: "kart-renk", "aria-label": p.name, "aria-pressed": on, title: p.name, style: { background: p.gradient }, onClick: () => change((d) => setCardGradient(d, id, p.gradient, today)) }, p.id));
                            }) })] })), model.ekstreGecmisi && (_jsxs("section", { className: "ayrinti-bolum", children: [_jsx("h3", { children: "Ekstre ge\u00E7mi\u015Fi" }), model.ekstreGecmisi.length === 0 ? (_jsx("p", { className: "soluk", children: "Hen\u00FCz ekstre girilmedi" })) : (_jsx("ul", { className: "gecmis", children: model.ekstreGecmisi.map((r, i) => (_jsxs("li", { className: r.eski ? 'soluk-satir' : undefined, children: [_jsx("span", { className: "gecmis-tarih", children: `${r.donem} kesim` }), _jsx("span", { className: "gecmis-not", children: (r.minimum ? `Asgari ${r.minimum} · ` : '') + (r.due ? `Son ödeme ${r.due} · ` : '') + r.not }), _jsx("span", { className: "tutar", children: r.amount ?? '—' })] }, `${r.iso}-${i}`))) }))] })), model.editKind === 'recurring' && _jsx(Bills, { data: data, id: id }), _jsxs("section", { className: "ayrinti-bolum", children: [_jsx("h3", { children: "\u00D6deme ge\u00E7mi\u015Fi" }), model.history.length === 0 ? (_jsx("p", { className: "soluk", children: "Hen\u00FCz \u00F6deme kayd\u0131 yok" })) : (_jsx("ul", { className: "gecmis", children: model.history.map((r) => (_jsxs("li", { className: r.muted ? 'soluk-satir' : undefined, children: [_jsx("span", { className: "gecmis-tarih", children: r.date }), _jsxs("span", { className: "gecmis-not", children: [r.label, r.markPaid && (_jsx("span", { className: "isaret", "aria-hidden": "true", children: ' ✓' }))] }), _jsx("span", { className: "tutar", children: r.amount ?? '' })] }, r.id))) }))] }), _jsxs("section", { className: "ayrinti-bolum", children: [_jsx("h3", { children: "Bilgiler" }), _jsx("dl", { className: "bilgiler", children: model.info.map((row) => (_jsxs("div", { children: [_jsx("dt", { children: row.label }), _jsx("dd", { className: row.value === 'Eklenmedi' ? 'soluk' : undefined, children: row.value })] }, row.label))) })] }), _jsx("p", { className: "soluk ayrinti-son", children: `Son güncelleme: ${model.lastUpdate ?? 'bilinmiyor'}` })] }) }));
}
/** The item the pay button opens: the next dated item, or the open-ended form of a balance. */
function payTarget(data, model) {
    const found = findRecord(data.portfolio, model.ref);
    if (found?.kind === 'personal_debt') {
        const debt = found.entry.debt;
        // A debt kept in another unit is paid in that unit, only here.
        if (debt.unit !== 'TRY' || !model.next)
            return `kisi:${model.ref}`;
    }
    if (found?.kind === 'overdraft' && !model.next)
        return `kmh:${model.ref}`;
    return model.next?.item_ref ?? null;
}
function openEdit(model, reopen) {
    if (model.editKind === 'card')
        reopen({ type: 'edit-card', ref: model.ref });
    else
        reopen({ type: 'edit', ref: model.ref, kind: model.editKind });
}
function Confirm({ label, text, yes, onYes, onNo, }) {
    const no = useRef(null);
    useEffect(() => no.current?.focus(), []);
    return (_jsxs("div", { role: "alertdialog", "aria-label": label, className: "silme-onayi", children: [_jsx("p", { children: text }), _jsxs("div", { className: "silme-onayi-eylem", children: [_jsx("button", { ref: no, type: "button", className: "dugme ikincil", onClick: onNo, children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme onay-sil", onClick: onYes, children: yes })] })] }));
}
function NextSection({ model, today }) {
    const next = model.next;
    return (_jsxs("section", { className: "ayrinti-bolum sonraki", children: [_jsx("h3", { children: "Sonraki \u00F6deme" }), !next ? (_jsx("p", { className: "soluk", children: model.nextNote })) : (_jsxs(_Fragment, { children: [_jsx("div", { className: "sonraki-ust", children: _jsx("span", { className: `etiket ${next.overdue || next.amount === null ? 'uyari' : 'bilgi'}`, children: next.overdue
                                ? 'Gecikti'
                                : next.amount === null
                                    ? 'Tutar eksik'
                                    : (next.status === 'estimated' || next.status === 'unverified' ? 'tahmini · ' : '') +
                                        (next.due ? relativeDaysText(today, next.due) : '') }) }), _jsx(Amount, { className: "tutar buyuk-tutar", text: next.amount === null ? 'Tutar eksik' : fullText(next.amount, next.status === 'estimated' || next.status === 'unverified') }), _jsx("p", { className: "soluk", children: (next.due ? `Son gün ${longDateText(next.due)}` : 'Son ödeme günü eksik') +
                            (next.minimum != null ? ` · Asgari ${amountText(next.minimum, next.minimumStatus)}` : '') })] }))] }));
}
function LimitBlock({ model, mayEdit, onAdd, onStatement, }) {
    const l = model.limit;
    if (l.limit === null && !l.supplementary && mayEdit) {
        return (_jsxs("section", { className: "ayrinti-bolum", children: [_jsx("h3", { children: "Kullan\u0131labilir limit" }), _jsxs("div", { className: "ayrinti-oneri", children: [_jsx("span", { children: "Limitini ekle; kullan\u0131labilir limit otomatik hesaplans\u0131n" }), _jsx("button", { type: "button", className: "dugme kucuk ikincil", onClick: onAdd, children: "Ekle" })] })] }));
    }
    return (_jsxs("section", { className: "ayrinti-bolum", children: [_jsxs("div", { className: "alt-baslik", children: [_jsx("h3", { children: "Kullan\u0131labilir limit" }), l.usedText && _jsx("span", { className: "soluk", children: l.usedText })] }), _jsx(Amount, { className: "tutar buyuk-tutar", text: l.over ? `Limit ${l.over} aşıldı` : (l.available ?? 'Bilinmiyor') }), l.used !== null && (_jsx("div", { className: `limit-olcer${l.used >= 1 ? ' dolu' : l.used >= 0.8 ? ' yuksek' : ''}`, children: _jsx(UsageMeter, { used: Math.max(0.02, l.used), label: `Doluluk ${l.usedText}` }) })), _jsxs("dl", { className: "bilgiler", children: [_jsxs("div", { children: [_jsx("dt", { children: "Limit" }), _jsx("dd", { children: l.limit ?? 'Bilinmiyor' })] }), _jsxs("div", { children: [_jsx("dt", { children: "G\u00FCncel bor\u00E7" }), _jsx("dd", { children: _jsx(Amount, { text: l.debt ?? 'Bilinmiyor' }) })] })] }), _jsx("p", { className: "soluk", children: l.note }), mayEdit && model.canStatement && (_jsx("button", { type: "button", className: "bag", onClick: onStatement, children: "Ekstre gir" }))] }));
}
function Bills({ data, id }) {
    const { ctx } = useApp();
    const stats = useMemo(() => billStats(data, ctx, id), [data, ctx, id]);
    return stats ? _jsx(BillHistory, { stats: stats }) : null;
}

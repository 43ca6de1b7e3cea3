import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { advisorModel, readAmount } from '../../engine';
/** The calculator's four fields and the advisor's answer for them, following every change. */
export function useAdvisor(data) {
    const { ctx } = useApp();
    const [tutar, setTutar] = useState('');
    const [sahip, setSahip] = useState('');
    const [tur, setTur] = useState('');
    const [gun, setGun] = useState(ctx.today);
    const read = readAmount(tutar);
    const model = useMemo(() => advisorModel(data, ctx, {
        amount: read.amount,
        date: gun || null,
        taxProfile: tur || null,
        ownerId: sahip || null,
    }), [data, ctx, read.amount, gun, tur, sahip]);
    return {
        fields: { tutar, setTutar, sahip, setSahip, tur, setTur, gun, setGun, invalid: read.invalid },
        amount: read.amount,
        model,
    };
}

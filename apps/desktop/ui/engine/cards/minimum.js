// Minimum payment: printed on the statement, else the card's own rate, else the legal rate by
// the card's limit at the statement date.
import { checkAmount, mulDivRound } from '../core';
import { latestValid } from '../rules';
const UNKNOWN = { amount: null, status: 'unknown', rate_bp: null, source: 'none' };
export function estimateMinimum(amount, limit, date, rules, options = {}) {
    checkAmount(amount, 'statement_amount');
    const own = options.min_payment_bp;
    if (own !== null && own !== undefined) {
        if (!Number.isInteger(own) || own < 1 || own > 10000) {
            throw new RangeError(`asgari ödeme oranı 1-10000 bp olmalı: ${String(own)}`);
        }
        return {
            amount: mulDivRound(amount, own, 10000),
            status: 'estimated',
            rate_bp: own,
            source: 'card_rate',
        };
    }
    if (options.tax_profile === 'commercial')
        return UNKNOWN;
    if (limit === null || limit === undefined)
        return UNKNOWN;
    const row = latestValid(rules.card_min_rate, date);
    if (!row)
        return UNKNOWN;
    const rate = limit <= row.threshold ? row.low_bp : row.high_bp;
    return {
        amount: mulDivRound(amount, rate, 10000),
        status: 'estimated',
        rate_bp: rate,
        source: 'rule',
    };
}
export function statementMinimum(statement, limit, date, rules, options = {}) {
    const printed = statement.minimum_amount;
    if (printed !== null && printed !== undefined) {
        return {
            amount: checkAmount(printed, 'minimum_amount'),
            status: 'exact',
            rate_bp: null,
            source: 'statement',
        };
    }
    return estimateMinimum(statement.statement_amount, limit, date, rules, options);
}

// The vault's entities this version reads into data and writes back, in one table for the
// reader and the writer.
export const ENTITIES = {
    sources: { suffixed: false },
    card_terms: { suffixed: true },
    statements: { suffixed: false },
    obligations: { suffixed: false },
    balance_snapshots: { suffixed: true },
    rates: { suffixed: true },
    overdraft_terms: { suffixed: true },
    overdraft_charges: { suffixed: false },
    overdraft_periods: { suffixed: false },
    owners: { suffixed: true },
    fx_rates: { suffixed: true },
    holidays: { suffixed: true },
    payments: { suffixed: false },
    labels: { suffixed: false },
};
export const MAPPED_ENTITIES = new Set(Object.keys(ENTITIES));
export const SUFFIXED_ENTITIES = new Set(Object.keys(ENTITIES).filter((e) => ENTITIES[e].suffixed));

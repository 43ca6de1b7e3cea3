/** Ids of the card and of the supplementary cards that pay into it. */
export function cardPayers(portfolio, sourceId) {
    const payers = new Set([sourceId]);
    for (const c of portfolio.cards ?? []) {
        if (c.account.parent_card_id === sourceId)
            payers.add(c.account.source_id);
    }
    return payers;
}

import { expect, it } from 'vitest';
import * as engine from '../index';
// Release checks reach the data model and the catalog through the engine's one entry point.
it('the engine entry exports every model and catalog operation', () => {
    const names = [
        'itemRef',
        'itemId',
        'uuidV5',
        'parseItemRef',
        'targetTypeOf',
        'toTables',
        'fromTables',
        'toRecords',
        'fromRecords',
        'canonicalJson',
        'diffRecords',
        'bankById',
        'searchBanks',
        'bankChip',
        'programsOf',
        'initialOf',
        'textColourOn',
        'shade',
        'cardGradient',
        'bankGradient',
        'currentGradient',
        'recordGradient',
        'nextPaletteGradient',
        'normaliseLabels',
        'categoriesOf',
        'bankLabelFields',
    ];
    const missing = names.filter((n) => typeof engine[n] !== 'function');
    expect(missing).toEqual([]);
});

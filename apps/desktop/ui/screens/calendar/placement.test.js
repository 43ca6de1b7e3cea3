import { describe, expect, it } from 'vitest';
import { placePopover } from './DayPopover';
const panel = { width: 1000, height: 700 };
describe('placePopover', () => {
    it.each([
        ['right of the cell', { left: 100, right: 240, top: 200 }, 220, { left: 248, top: 200, width: 430 }],
        ['left of a cell at the right edge', { left: 850, right: 990, top: 200 }, 220, { left: 412, top: 200, width: 430 }],
        ['kept above the panel foot at its drawn height', { left: 100, right: 240, top: 600 }, 300, { left: 248, top: 392, width: 430 }],
        ['never above the panel top', { left: 100, right: 240, top: -40 }, 220, { left: 248, top: 8, width: 430 }],
    ])('%s', (_case, cell, height, expected) => {
        expect(placePopover(cell, panel, height)).toEqual(expected);
    });
    it('narrows to the panel and clamps to its left edge', () => {
        // 24 px narrower than a 400 px panel; neither side of the cell fits, so it is clamped.
        expect(placePopover({ left: 150, right: 250, top: 10 }, { width: 400, height: 700 }, 220)).toEqual({
            left: 8,
            top: 10,
            width: 376,
        });
    });
});

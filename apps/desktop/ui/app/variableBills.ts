import type { AppData } from '../engine/model/types';
import type { CalcContext } from '../engine/rules';

// TEMPORARY STAND-IN (identity): the estimate of varying bills is not in the engine yet.
// When the engine exports `withVariableBills`, delete this file and import it from '../engine'.
export function withVariableBills(data: AppData, _ctx: CalcContext): AppData {
  return data;
}

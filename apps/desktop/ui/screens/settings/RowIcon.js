import { jsx as _jsx } from "react/jsx-runtime";
import { Icon } from '../kit';
/** A settings row's icon: white on its own colour. */
export function RowIcon({ name, color }) {
    return (_jsx("span", { className: "ayar-simge", style: { background: color }, "aria-hidden": "true", children: _jsx(Icon, { name: name, size: 16 }) }));
}

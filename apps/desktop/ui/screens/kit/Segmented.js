import { jsx as _jsx } from "react/jsx-runtime";
import { useRef } from 'react';
/** A choice of one among a few, as a radio group with arrow-key movement. */
export function Segmented({ label, options, value, onChange, className, id, }) {
    const group = useRef(null);
    const move = (e, index) => {
        const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
        if (!step)
            return;
        e.preventDefault();
        let next = index;
        do
            next = (next + step + options.length) % options.length;
        while (options[next].disabled && next !== index);
        onChange(options[next].id);
        group.current?.querySelectorAll('[role=radio]')[next]?.focus();
    };
    return (_jsx("div", { ref: group, role: "radiogroup", "aria-label": label, className: `segmentli ${className ?? ''}`, children: options.map((o, i) => (_jsx("button", { id: i === 0 ? id : undefined, type: "button", disabled: o.disabled, role: "radio", "aria-checked": o.id === value, tabIndex: o.id === value || (i === 0 && !options.some((x) => x.id === value)) ? 0 : -1, onClick: () => onChange(o.id), onKeyDown: (e) => move(e, i), children: o.label }, o.id))) }));
}

import { jsx as _jsx, Fragment as _Fragment, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect } from 'react';
import { useApp } from '../../app/state';
import { UndoNotice } from '../pay/undo';
import { LAYER_HOSTS } from './layers';
/** Draws the open layer with its host; a layer nobody draws is closed again at once. */
export function LayerHosts() {
    const { katman, close } = useApp();
    const Host = katman ? LAYER_HOSTS[katman.type] : undefined;
    useEffect(() => {
        if (katman && !Host)
            close();
    }, [katman, Host, close]);
    return (_jsxs(_Fragment, { children: [Host && katman && _jsx(Host, { katman: katman }, katman.type), _jsx(UndoNotice, {})] }));
}

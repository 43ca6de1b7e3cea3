import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { Component } from 'react';
// A screen that fails to draw takes only itself down; the stored data is not touched.
export class ErrorBoundary extends Component {
    state = { error: null };
    static getDerivedStateFromError(error) {
        return { error: error ?? new Error(String(error)) };
    }
    componentDidCatch(error, info) {
        console.error('Ekran hatası', error, info.componentStack);
    }
    render() {
        const { error } = this.state;
        if (!error)
            return this.props.children;
        return (_jsxs("div", { role: "alert", className: "ekran-hatasi", children: [_jsx("h2", { children: "Bu ekran a\u00E7\u0131lamad\u0131" }), _jsx("p", { children: "Verin g\u00FCvende; diskteki h\u00E2liyle duruyor. Yeniden dene, olmazsa uygulamay\u0131 yenile." }), _jsx("pre", { children: error instanceof Error ? error.message : String(error) }), _jsx("button", { type: "button", onClick: () => this.setState({ error: null }), children: "Yeniden dene" }), _jsx("button", { type: "button", onClick: () => window.location.reload(), children: "Uygulamay\u0131 yenile" })] }));
    }
}

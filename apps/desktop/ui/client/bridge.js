// The host injects a user script at document start that defines
// `window.__TESSARIN__.invoke(command, args) → Promise`. It resolves with the command's result
// and rejects with the host's error object {code, message}, or with a plain string for the
// framework's own argument and not-found errors. `path` gives the documents folder and joins
// paths for the file-saving screens.
// The bridge of the page, or null in a plain browser (the preview).
export function hostBridge() {
    const bridge = typeof window === 'undefined' ? undefined : window.__TESSARIN__;
    if (!bridge || typeof bridge.invoke !== 'function')
        return null;
    return (command, args) => bridge.invoke(command, args);
}
export function hasHostBridge() {
    return hostBridge() !== null;
}

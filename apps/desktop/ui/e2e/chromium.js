// Debian's Chromium, started as the browser tests and benchmarks need it: no downloaded
// browser, and none of the background connections this machine's closed network refuses.
export const CHROMIUM = {
    executablePath: process.env.PELUNDO_CHROMIUM ?? '/usr/bin/chromium',
    args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
        '--disable-quic',
    ],
};

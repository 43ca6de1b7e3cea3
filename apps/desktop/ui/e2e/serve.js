// A tiny static server for the built interface, with the window's content-security policy,
// so the browser tests also prove the build runs without inline script or eval.
// Usage: tsx e2e/serve.ts <dir> <port> [backend origin the page may call]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
const [root, port, backend] = [process.argv[2], Number(process.argv[3]), process.argv[4]];
const CSP = `default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; script-src 'self'; connect-src 'self'${backend ? ` ${backend}` : ''}`;
const TYPES = {
    '.html': 'text/html',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.woff2': 'font/woff2',
    '.json': 'application/json',
    '.ico': 'image/x-icon',
};
createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    const rel = normalize(path === '/' ? '/index.html' : path);
    const file = join(root, rel);
    if (!file.startsWith(normalize(root) + sep)) {
        res.writeHead(404).end();
        return;
    }
    try {
        const body = await readFile(file);
        res.writeHead(200, {
            'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
            'Content-Security-Policy': CSP,
            'X-Content-Type-Options': 'nosniff',
            'Cache-Control': 'no-store',
        });
        res.end(body);
    }
    catch {
        res.writeHead(404).end();
    }
}).listen(port, '127.0.0.1');

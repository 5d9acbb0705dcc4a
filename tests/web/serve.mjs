// A static server for the page's folder on 127.0.0.1, on a port the system picks.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

export function serveFolder(folder, port = 0) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const address = new URL(request.url, 'http://127.0.0.1');
        const file = path.join(root, decodeURIComponent(address.pathname === '/' ? '/index.html' : address.pathname));
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end('not found');
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                                  'Cache-Control': 'no-cache' });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.listen(port, '127.0.0.1', () => resolve(server));
    });
}

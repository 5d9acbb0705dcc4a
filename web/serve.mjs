// A static web server for the page's folder, on 127.0.0.1 only. As a program it serves until stopped:
//   node web/serve.mjs SITE_FOLDER [PORT]   (PORT 0 or taken: one the system picks; the address is printed)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

function listen(server, port) {
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => resolve(server));
    });
}

export async function serveFolder(folder, port = 0) {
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
    try {
        return await listen(server, port);
    } catch (error) {
        if (error.code !== 'EADDRINUSE' || port === 0)
            throw error;
        return listen(server, 0);
    }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port] = process.argv.slice(2);
    if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
        console.error('usage: node serve.mjs SITE_FOLDER [PORT] (the folder holds the built page, index.html)');
        process.exit(2);
    }
    const server = await serveFolder(folder, Number(port ?? 0));
    console.log(`Velvira is served at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops it)`);
}

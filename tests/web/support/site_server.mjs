// A static host on 127.0.0.1 for the tests and the benchmark: the site at /, further folders at
// prefixes of their own (a test's harness pages beside the site, under its policy), with the
// types, validators and compression an ordinary static host gives, and a log of every request.
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.svg': 'image/svg+xml',
    '.woff2': 'font/woff2',
    '.txt': 'text/plain; charset=utf-8',
    '.md': 'text/plain; charset=utf-8',
};
// Already compressed: a host sends these as they are.
const compressedTypes = new Set(['.png', '.jpg', '.woff2']);

// A static host compresses each file once, ahead of time: compressing each response as it goes
// (brotli at its best, some 160 ms for the wasm) would be timed as the page's own loading.
const compressions = new Map();
function compressedOnce(encoding, etag, body) {
    const key = `${encoding} ${etag}`;
    if (!compressions.has(key)) {
        compressions.set(key, encoding === 'br'
            ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
            : gzipSync(body, { level: 9 }));
    }
    return compressions.get(key);
}

// roots: { '/': siteFolder, '/test/': harnessFolder }, each file served from the folder of the
// longest prefix that holds it; wrongWasmType: serve .wasm as a host
// that does not know the type would.
export async function startSiteServer(roots, { wrongWasmType = false } = {}) {
    const log = [];
    const prefixes = Object.keys(roots).sort((a, b) => b.length - a.length);
    // In the folder of the longest prefix that has the file: a harness's folder may stand over
    // part of the site and still leave the rest of it to the site.
    const findFile = async (pathname) => {
        for (const prefix of prefixes.filter((each) => pathname.startsWith(each))) {
            const root = normalize(roots[prefix]);
            let path = decodeURIComponent(pathname.slice(prefix.length));
            if (path === '' || path.endsWith('/'))
                path += 'index.html';
            const file = normalize(join(root, path));
            if (!file.startsWith(root + sep))
                continue;
            try {
                if ((await stat(file)).isFile())
                    return { file, body: await readFile(file) };
            } catch {
                // Not in this folder: perhaps in the next.
            }
        }
        return null;
    };
    const server = createServer(async (request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        const entry = { method: request.method, path: url.pathname, status: 0, bytes: 0,
                        revalidation: 'if-none-match' in request.headers };
        log.push(entry);
        const send = (status, headers, body = null) => {
            entry.status = status;
            entry.bytes = body ? body.length : 0;
            response.writeHead(status, headers);
            response.end(body);
        };
        if (request.method !== 'GET' && request.method !== 'HEAD')
            return send(404, {});
        const found = await findFile(url.pathname);
        if (!found)
            return send(404, {});
        const { file } = found;
        let { body } = found;
        const extension = extname(file);
        const etag = `"${createHash('sha256').update(body).digest('hex').slice(0, 32)}"`;
        const headers = {
            'Content-Type': extension === '.wasm' && wrongWasmType
                ? 'application/octet-stream' : types[extension] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache',
            ETag: etag,
            Vary: 'Accept-Encoding',
        };
        if (request.headers['if-none-match'] === etag)
            return send(304, headers);
        const accepted = request.headers['accept-encoding'] ?? '';
        const encoding = compressedTypes.has(extension) ? null
            : /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : null;
        if (encoding) {
            headers['Content-Encoding'] = encoding;
            body = compressedOnce(encoding, etag, body);
        }
        send(200, headers, request.method === 'HEAD' ? null : body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        origin: `http://127.0.0.1:${port}`,
        log,
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

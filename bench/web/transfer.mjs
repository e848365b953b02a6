// The bytes of a first visit and of the next, as the server sent them: every response the
// server's log holds, the service worker's own fetches among them, which the page's network
// events would not show. The log counts bodies; the status line and headers of each response
// are counted by asking the server for the same file again over a bare connection.
import { connect } from 'node:net';
import { pause, quiet, runningGameWindow } from './browser.mjs';

// The status line and headers, in bytes, of the response to a GET as the browser sends it.
function headerBytes(origin, path, etag) {
    const { hostname, port } = new URL(origin);
    const lines = [`GET ${path} HTTP/1.1`, `Host: ${hostname}:${port}`, 'Connection: keep-alive',
                   'Accept-Encoding: gzip, deflate, br, zstd'];
    if (etag)
        lines.push(`If-None-Match: ${etag}`);
    return new Promise((resolve, reject) => {
        const socket = connect(Number(port), hostname);
        let received = Buffer.alloc(0);
        socket.on('data', (chunk) => {
            received = Buffer.concat([received, chunk]);
            const end = received.indexOf('\r\n\r\n');
            if (end < 0)
                return;
            socket.destroy();
            const head = received.subarray(0, end).toString('latin1');
            resolve({ bytes: end + 4, etag: /^etag: (.*)$/im.exec(head)?.[1] });
        });
        socket.on('error', reject);
        socket.write(`${lines.join('\r\n')}\r\n\r\n`);
    });
}

// What the responses of these log entries cost, headers included; a 304 is asked for as one.
async function withHeaders(origin, entries) {
    const costed = [];
    for (const entry of entries) {
        let etag;
        if (entry.status === 304)
            ({ etag } = await headerBytes(origin, entry.path));
        const { bytes } = await headerBytes(origin, entry.path, etag);
        costed.push({ ...entry, headers: bytes });
    }
    return costed;
}

// The service worker, once the first visit has registered it: activated, or why not.
async function serviceWorker(page, log) {
    for (let waited = 0; waited < 15000; waited += 100) {
        const script = log.find((entry) => entry.path === '/sw.js');
        if (script && script.status !== 200 && script.status !== 304)
            return { active: false, why: `sw.js ${script.status}` };
        const state = await page.evaluate(async () =>
            (await navigator.serviceWorker.getRegistration())?.active?.state);
        if (state === 'activated')
            return { active: true };
        await pause(100);
    }
    return { active: false, why: 'not activated within 15 s' };
}

export async function measureTransfer(browser, server) {
    const context = await browser.newContext();
    try {
        const from = server.log.length;
        const first = await context.newPage();
        await first.goto(`${server.origin}/`);
        await first.waitForSelector(runningGameWindow);
        const worker = await serviceWorker(first, server.log);
        await quiet(server.log);
        const firstLoad = server.log.slice(from);

        const again = server.log.length;
        const second = await context.newPage();
        await second.goto(`${server.origin}/`);
        await second.waitForSelector(runningGameWindow);
        await quiet(server.log);
        const secondLoad = server.log.slice(again);
        return {
            worker,
            first: await withHeaders(server.origin, firstLoad),
            second: await withHeaders(server.origin, secondLoad),
        };
    } finally {
        await context.close();
    }
}

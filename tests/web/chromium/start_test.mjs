// Before the game runs on the page: on a slow network the page draws the window and says from its
// first bytes that the game is loading; its HTML asks for the first frame's pictures, each once, in
// the drawing the windows show; and where the browser has no WebAssembly the page says so by name.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { gameWindow, gameWindowSelector, startBrowser, waitMs } from './support.mjs';
import { loading, noWebAssembly } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// A slow mobile network: 400 kbit/s each way and 400 ms of latency.
const slowNetwork = {
    offline: false, latency: 400, downloadThroughput: 400_000 / 8, uploadThroughput: 400_000 / 8,
};

async function openedPage(contextOptions = {}) {
    const context = await session.browser.newContext({ locale: 'sk-SK', ...contextOptions });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    return { context, page, errors };
}

test('on a slow network the page draws the window and says it is loading before the game runs, and then the game', async () => {
    const { context, page, errors } = await openedPage();
    try {
        const client = await context.newCDPSession(page);
        await client.send('Network.emulateNetworkConditions', slowNetwork);
        // What the page shows each time something is painted, from the first paint on.
        await page.addInitScript((running) => {
            window.shownAtPaints = [];
            const watch = () => {
                window.shownAtPaints.push({
                    loading: document.querySelector('.loading')?.checkVisibility() ?? false,
                    text: document.querySelector('.loading')?.textContent ?? null,
                    window: document.querySelector('section.window.game')?.checkVisibility() ?? false,
                    game: document.querySelector(running) !== null,
                });
                requestAnimationFrame(watch);
            };
            requestAnimationFrame(watch);
        }, gameWindowSelector);
        await page.goto(`${session.server.origin}/`, { waitUntil: 'commit' });
        await gameWindow(page).waitFor({ timeout: waitMs });
        const paints = await page.evaluate(() => window.shownAtPaints);
        const first = paints[0];
        assert.deepEqual(first, { loading: true, text: loading, window: true, game: false },
                         'the first frame did not show the window and say the game is loading');
        const beforeGame = paints.filter(({ game }) => !game);
        assert.ok(beforeGame.length > 1, 'the game stood on the page at once: the network was not slow');
        assert.ok(beforeGame.every(({ loading: shown, window }) => shown && window),
                  'the word or the window went before the game came');
        assert.ok(paints.slice(beforeGame.length).every(({ window }) => window), 'a frame had no window');
        assert.equal(await page.locator('.loading').count(), 0, 'the word stays beside the game');
        assert.equal(await page.locator('section.window.game').count(), 1, 'the HTML\'s window stays');
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
});

test('without WebAssembly the page says that it is what is missing', async () => {
    const { context, page, errors } = await openedPage();
    try {
        await page.addInitScript(() => { delete globalThis.WebAssembly; });
        await page.goto(`${session.server.origin}/`);
        const failed = page.locator('.failed');
        await failed.waitFor({ timeout: waitMs });
        assert.equal(await failed.textContent(), noWebAssembly);
        assert.equal(await page.locator('.loading').count(), 0);
        // The window of the page's HTML stays above the word, and no game runs in it.
        assert.ok(await page.locator('section.window.game[data-first-frame]').isVisible());
        assert.equal(await gameWindow(page).count(), 0);
        assert.deepEqual(errors, []);
    } finally {
        await context.close();
    }
});

const screens = [
    { name: 'a desktop', options: {} },
    { name: 'a phone', options: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true } },
];

for (const { name, options } of screens) {
    test(`on ${name} the HTML asks for every picture the game window shows first, and each comes once`, async () => {
        const { context, page, errors } = await openedPage(options);
        try {
            const client = await context.newCDPSession(page);
            await client.send('Network.enable');
            const asked = [];
            client.on('Network.requestWillBeSent', ({ request, initiator }) => {
                const { pathname } = new URL(request.url);
                if (pathname.startsWith('/pictures/'))
                    asked.push({ path: pathname, by: initiator.type });
            });
            await page.goto(`${session.server.origin}/`);
            await gameWindow(page).waitFor({ timeout: waitMs });
            const shown = await gameWindow(page).evaluate((window) => [...new Set(
                [...window.querySelectorAll('img')].filter((img) => img.currentSrc)
                    .map((img) => new URL(img.currentSrc).pathname))].sort());
            assert.ok(shown.length >= 4, `the window shows only ${shown}`);
            for (const path of shown) {
                const requests = asked.filter((request) => request.path === path);
                assert.deepEqual(requests, [{ path, by: 'parser' }],
                                 `${path} was not asked for once, from the HTML`);
            }
            assert.deepEqual(errors, []);
        } finally {
            await context.close();
        }
    });
}

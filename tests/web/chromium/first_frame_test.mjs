// The page's HTML carries the game window as it stands at start-up: the browser draws it before
// any script has arrived, and once the core runs, the window the scripts put in its place is the
// same pixels in its first frame, apart from the clock, the date and the greeting, which need the
// running game. Without scripts the window stands with a word that the game needs them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { chromium } from 'playwright-core';
import { siteFolder, waitMs } from './support.mjs';
import { startSiteServer } from '../support/site_server.mjs';
import { cut, distance, inside, pixel, pixelsOf } from '../pixels/pixels.mjs';
import { firstDraws } from '../../../web/site/first_window.mjs';
import { loading, noScripts } from '../../support/expected_design.mjs';

const fromHtml = 'section.window.game[data-first-frame]';
const fromCore = 'section.window.game:not([data-first-frame])';
// What only the running game writes: the clock, the date and the greeting on the info line.
const running = ['Label3', 'Label4', 'lblInfo'];

let server;
before(async () => { server = await startSiteServer({ '/': siteFolder }); });
after(() => server?.close());

// The screen at a device pixel ratio, as a screen of that scale has it (see pixels/renderings.mjs).
async function browserAt(ratio) {
    return chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: [`--force-device-scale-factor=${ratio}`, '--window-size=1000,701'],
    });
}

// Once the font and every picture the window shows have come, and a frame has been drawn since.
async function drawnWhole(page, selector) {
    await page.waitForFunction(async (chosen) => {
        const window = document.querySelector(chosen);
        await document.fonts.ready;
        return window !== null && [...window.querySelectorAll('img')].every(
            (img) => img.hidden || !img.getAttribute('src') || (img.complete && img.naturalWidth > 0));
    }, selector, { timeout: waitMs });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

async function shot(page, box, ratio) {
    return cut(PNG.sync.read(await page.screenshot()), box, ratio);
}

for (const ratio of [1, 2]) {
    test(`at a device pixel ratio of ${ratio} the window the HTML draws is the first frame of the running game's`, async () => {
        const browser = await browserAt(ratio);
        try {
            const context = await browser.newContext({
                viewport: null, locale: 'sk-SK', timezoneId: 'Europe/Bratislava',
            });
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (error) => errors.push(error.message));
            // The game starts on the draws the build drew the window with, and its timers stand
            // still (the page's timeouts are kept, never run): its first frame is what a
            // screenshot shows.
            await page.addInitScript((draws) => {
                let next = 0;
                Math.random = () => draws[next++ % draws.length];
                window.setTimeout = () => 0;
            }, firstDraws);
            // The scripts held back until the HTML's window is read.
            let release;
            const held = new Promise((resolve) => { release = resolve; });
            await page.route('**/page/bafik.js', async (route) => {
                await held;
                await route.continue();
            });
            await page.goto(`${server.origin}/`, { waitUntil: 'commit' });
            await drawnWhole(page, fromHtml);
            assert.equal(await page.locator(fromCore).count(), 0);
            assert.equal(await page.locator('.loading').textContent(), loading);
            const box = await page.locator(fromHtml).boundingBox();
            assert.ok(box.width > 400 && box.height > 250, `the window is ${box.width} × ${box.height}`);
            const html = await shot(page, box, ratio);

            release();
            await page.locator(fromCore).waitFor({ timeout: waitMs });
            await drawnWhole(page, fromCore);
            assert.equal(await page.locator(fromHtml).count(), 0, 'the HTML\'s window stays');
            assert.deepEqual(await page.locator(fromCore).boundingBox(), box, 'the window moved');
            const core = await shot(page, box, ratio);
            const skipped = await Promise.all(running.map(async (name) => {
                const label = await page.locator(`${fromCore} [data-control=${name}]`).boundingBox();
                return {
                    left: Math.floor((label.x - box.x) * ratio), top: Math.floor((label.y - box.y) * ratio),
                    width: Math.ceil(label.width * ratio), height: Math.ceil(label.height * ratio),
                };
            }));

            const wrong = [];
            for (const [x, y] of pixelsOf({ left: 0, top: 0, width: html.width, height: html.height })) {
                if (skipped.some((skip) => inside(skip, x, y)))
                    continue;
                const [a, b] = [pixel(html, x, y), pixel(core, x, y)];
                if (distance(a, b) !== 0)
                    wrong.push(`(${x}, ${y}): HTML ${a.slice(0, 3)}, core ${b.slice(0, 3)}`);
            }
            assert.deepEqual(wrong.slice(0, 10), [], `${wrong.length} pixels differ`);
            assert.deepEqual(errors, []);
        } finally {
            await browser.close();
        }
    });
}

test('without scripts the window stands, with the word that the game needs them', async () => {
    const browser = await browserAt(1);
    try {
        const context = await browser.newContext({ javaScriptEnabled: false, locale: 'sk-SK' });
        const page = await context.newPage();
        await page.goto(`${server.origin}/`);
        const window = page.locator(fromHtml);
        assert.ok(await window.isVisible());
        assert.ok(await window.locator('[data-control=Label1]').isVisible());
        const text = page.locator('.failed');
        assert.ok(await text.isVisible(), 'no word that the game needs scripts');
        assert.equal(await text.textContent(), noScripts);
        assert.ok(!(await page.locator('.loading').isVisible()), 'the page says it is loading');
    } finally {
        await browser.close();
    }
});

// The game window's client area in one scripted state, drawn both ways: by the desktop program
// (tests/ui/render_state.cpp, on Qt's offscreen platform) and by the page in Chromium, each as
// { width, height, data } in device pixels, RGBA.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { PNG } from 'pngjs';
import { chromium } from 'playwright-core';
import { startSiteServer } from '../support/site_server.mjs';
import { cut } from './pixels.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = join(here, '..', '..', '..');
export const site = process.env.BAFIK_SITE ?? join(repo, 'build', 'wasm', 'site');
export const picturesFolder = join(repo, 'assets');
// The harness builds the game from the page's own modules, which the site has bundled.
const pageSources = join(repo, 'web', 'page');
const desktopProgram = process.env.BAFIK_RENDER_STATE;

export function readPng(bytes) {
    const { width, height, data } = PNG.sync.read(bytes);
    return { width, height, data };
}

export async function readPicture(file) {
    return readPng(await readFile(join(picturesFolder, file)));
}

// The desktop's drawing at a scale of one, and where it put its shown labels, pictures and lines.
export async function desktopRendering({ draw, steps }) {
    assert.ok(desktopProgram, 'BAFIK_RENDER_STATE names the desktop program bafik_render_state');
    const folder = await mkdtemp(join(tmpdir(), 'bafik-pixels-'));
    try {
        const png = join(folder, 'playfield.png');
        const json = join(folder, 'playfield.json');
        await promisify(execFile)(desktopProgram, [String(draw), png, json, ...steps], {
            env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: '1' },
        });
        return {
            image: readPng(await readFile(png)),
            layout: JSON.parse(await readFile(json, 'utf8')),
        };
    } finally {
        await rm(folder, { recursive: true, force: true });
    }
}

// The page's side at one device pixel ratio: one host and one browser for every rendering at it.
// The browser's screen is given the ratio, as a screen of that scale would: Chromium's emulated
// ratio (a context's deviceScaleFactor) paints a box that stands on half a CSS pixel one device
// pixel off where the page put it, which no screen does.
export async function startPage(ratio) {
    const server = await startSiteServer({ '/': site, '/page/': pageSources, '/test/': join(here, 'harness') });
    const browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: [`--force-device-scale-factor=${ratio}`, '--window-size=800,600'],
    });
    return {
        // The playfield, cut from the whole page's device pixels at the device pixel nearest to
        // where the playfield element stands; that place, in device pixels, as the layout has it
        // (in 64ths of a CSS pixel); and the picture file that each shown picture control shows.
        async render({ draw, steps }) {
            const context = await browser.newContext({
                viewport: null, locale: 'sk-SK', timezoneId: 'Europe/Bratislava',
            });
            try {
                const page = await context.newPage();
                const errors = [];
                page.on('pageerror', (error) => errors.push(error.message));
                page.on('console', (message) => {
                    if (message.type() === 'error')
                        errors.push(`${message.text()} (${message.location().url})`);
                });
                const query = new URLSearchParams({ draw: String(draw) });
                for (const step of steps)
                    query.append('step', step);
                await page.goto(`${server.origin}/test/playfield.html?${query}`);
                const { pictures } = await page.evaluate(() => window.harness);
                const { box, shownRatio } = await page.locator('.playfield').evaluate((element) => {
                    const { x, y, width, height } = element.getBoundingClientRect();
                    return { box: { x, y, width, height }, shownRatio: devicePixelRatio };
                });
                assert.equal(shownRatio, ratio, 'the page is shown at the screen\'s ratio');
                const shot = readPng(await page.screenshot({ type: 'png' }));
                assert.deepEqual(errors, []);
                const place = { x: box.x * ratio, y: box.y * ratio };
                return { image: cut(shot, box, ratio), place, pictures };
            } finally {
                await context.close();
            }
        },
        async close() {
            await browser.close();
            await server.close();
        },
    };
}

// A new build put at the same address, as a host's next upload: in Chromium and Firefox its worker
// takes over while a game runs in an open tab, which plays on to its end on the build it started
// with, even for the pictures it has not asked for yet; the next start of the game, a new tab's
// reload or the old tab's own, is the new build, with its changed title and text, and the old
// build's cache goes once no page of it is open.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rename, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';
import { startSiteServer } from '../support/site_server.mjs';
import * as expected from '../../support/expected_design.mjs';

const site = process.env.BAFIK_SITE;
const waitMs = 30000;

// What the rebuild changes: the page's title, a text the game shows from the start (from the
// core, as the menus' captions are), and a picture that an open page has not loaded yet.
const oldText = expected.menuCaptions.About;
const newText = `${oldText.slice(0, -1)}y`;
const titleMark = ' (nová verzia)';
const newerMark = ' (ešte novšia)';
const latePicture = 'pictures/cloud@3x.png';

const listed = (worker, name) => JSON.parse(worker.match(new RegExp(`^const ${name} = (\\[.*?\\]);$`, 'ms'))[1]);
const versionOf = (worker) => worker.match(/^const VERSION = "([^"]*)";$/m)[1];

function replaceOnce(data, from, to) {
    const at = data.indexOf(from);
    assert.ok(at >= 0 && data.indexOf(from, at + 1) < 0, `"${from}" is not in the build once`);
    return Buffer.concat([data.subarray(0, at), Buffer.from(to), data.subarray(at + Buffer.byteLength(from))]);
}

// The site assembled again, as the build does, from its own files with those changes made, its
// title marked as this build's.
async function rebuild(folder, mark = titleMark, name = 'second') {
    const worker = await readFile(join(site, 'sw.js'), 'utf8');
    const sources = join(folder, `${name}-sources`);
    const pairs = [];
    for (const name of listed(worker, 'FILES')) {
        let data = await readFile(join(site, name));
        if (name === 'index.html')
            data = Buffer.from(data.toString().replace(/<title>([^<]*)<\/title>/, `<title>$1${mark}</title>`));
        else if (name === 'core/bafik_core.wasm')
            data = replaceOnce(data, oldText, newText);
        else if (name === latePicture)
            data = Buffer.concat([data, Buffer.alloc(64)]);
        await mkdir(dirname(join(sources, name)), { recursive: true });
        await writeFile(join(sources, name), data);
        pairs.push(name, join(sources, name));
    }
    const built = join(folder, name);
    await promisify(execFile)('/usr/bin/python3', [process.env.BAFIK_ASSEMBLE, built,
        process.env.BAFIK_WORKER_TEMPLATE, ...pairs, '--optional', ...listed(worker, 'OPTIONAL')]);
    return built;
}

// The host's folder is a link that an upload turns at once from one build to the other.
async function deploy(live, build) {
    const next = `${live}.next`;
    await symlink(build, next);
    await rename(next, live);
}

// The engines, each with pages of one profile, as a player's tabs are.
const engines = {
    Chromium: async () => {
        const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
        const context = await browser.newContext({ locale: 'sk-SK' });
        return { newPage: () => context.newPage(), close: () => browser.close() };
    },
    Firefox: async () => {
        const browser = await puppeteer.launch({
            browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
        });
        return { newPage: () => browser.newPage(), close: () => browser.close() };
    },
};

// Polls the page until the function, given the argument, returns something true, and returns it.
async function waitIn(page, what, fn, argument) {
    const until = Date.now() + waitMs;
    for (;;) {
        const found = await page.evaluate(fn, argument).catch(() => null);
        if (found)
            return found;
        if (Date.now() > until)
            assert.fail(`waited in vain for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const laidOut = (selector) => {
    const box = document.querySelector(selector)?.getBoundingClientRect();
    return box !== undefined && box.width > 0 && box.height > 0;
};

async function clickOn(page, selector) {
    await waitIn(page, selector, laidOut, selector);
    await page.click(selector);
}

// What the player sees of the build and of the game.
function seen() {
    const control = (name) => document.querySelector(`[data-control=${name}]`);
    const dialog = document.querySelector('dialog.notice[open]');
    return {
        title: document.title,
        text: document.body.innerText,
        score: control('Label1')?.textContent ?? null,
        face: control('bafo') !== null && !control('bafo').hidden,
        notice: dialog && dialog.querySelector('h2').textContent,
    };
}

async function open(page, url) {
    await page.goto(url);
    return waitIn(page, 'the game window', () => {
        const control = document.querySelector('[data-control=Label3]');
        return control?.textContent ? true : null;
    });
}

const pictureSize = (page) => page.evaluate(
    (file) => fetch(file).then((response) => response.arrayBuffer()).then((data) => data.byteLength), latePicture);
const cacheNames = (page) => page.evaluate(() => caches.keys());

for (const [engine, launch] of Object.entries(engines)) {
    describe(engine, () => {
        let folder;
        let server;
        let browser;
        before(async () => {
            folder = await mkdtemp(join(tmpdir(), 'bafik-redeploy-'));
            await symlink(site, join(folder, 'live'));
            server = await startSiteServer({ '/': join(folder, 'live') });
            browser = await launch();
        });
        after(async () => {
            await browser?.close();
            await server?.close();
            await rm(folder, { recursive: true, force: true });
        });

        test('a new build reaches the next start of the game and never the game that runs', async () => {
            const first = versionOf(await readFile(join(site, 'sw.js'), 'utf8'));
            const firstPicture = (await readFile(join(site, latePicture))).length;
            const url = `${server.origin}/`;
            const playing = await browser.newPage();
            await open(playing, url);
            await waitIn(playing, 'the worker in charge', () => navigator.serviceWorker.controller !== null);
            const before = await playing.evaluate(seen);
            assert.ok(before.text.includes(oldText) && !before.title.includes(titleMark));
            await clickOn(playing, '[data-menu=Hra]');
            await clickOn(playing, '[data-menu=mnuStart]');
            await clickOn(playing, '[data-menu=mnuLahka]');
            await waitIn(playing, 'the face', () => {
                const face = document.querySelector('[data-control=bafo]');
                return face !== null && !face.hidden;
            });

            await playing.evaluate(() => {
                window.takenOver = false;
                navigator.serviceWorker.addEventListener('controllerchange', () => { window.takenOver = true; });
            });
            const second = await rebuild(folder);
            const secondVersion = versionOf(await readFile(join(second, 'sw.js'), 'utf8'));
            const askedBefore = server.log.length;
            await deploy(join(folder, 'live'), second);
            // A player comes back in a new tab: the browser asks for the worker again and
            // finds the new one, which takes over the open tabs once it has kept the new files.
            const returning = await browser.newPage();
            await open(returning, url);
            await waitIn(playing, 'the new worker in charge', () => window.takenOver);
            assert.ok((await cacheNames(playing)).includes(`${secondVersion} ${server.origin}/`));
            assert.ok(server.log.slice(askedBefore).some(({ path, status }) => path === '/sw.js' && status === 200),
                      'the browser never fetched the new worker');

            // The game that ran plays on to its end, on the build it started with.
            assert.equal(await pictureSize(playing), firstPicture);
            const during = await playing.evaluate(seen);
            assert.deepEqual({ title: during.title, face: during.face, notice: during.notice },
                             { title: before.title, face: true, notice: null });
            await clickOn(playing, '[data-control=bafo]');
            await waitIn(playing, 'the end of the game', () => document.querySelector('dialog.notice[open] h2')?.textContent);
            const ended = await playing.evaluate(seen);
            assert.deepEqual({ score: ended.score, notice: ended.notice },
                             { score: expected.score(1), notice: expected.notices.gameOver(1, true).title });
            assert.ok((await cacheNames(playing)).some((name) => name.startsWith(`${first} `)),
                      'the open page lost its build\'s files');

            await clickOn(playing, 'dialog.notice[open] button');
            // The next start, in either tab, is the new build.
            for (const page of [returning, playing]) {
                await page.reload();
                const shown = await waitIn(page, 'the new build', () => {
                    const state = { title: document.title, text: document.body.innerText };
                    return document.querySelector('[data-control=Label3]')?.textContent ? state : null;
                });
                assert.ok(shown.title.endsWith(titleMark), `the title is ${shown.title}`);
                assert.ok(shown.text.includes(newText) && !shown.text.includes(oldText));
                assert.equal(await pictureSize(page), firstPicture + 64);
            }
            await waitIn(playing, 'the old build\'s cache gone', (name) => caches.keys()
                .then((names) => !names.some((each) => each.startsWith(`${name} `))), first);
        });

        test('a tab left open finds a newer build when the player comes back to it', async () => {
            const url = `${server.origin}/`;
            const page = await browser.newPage();
            const asked = server.log.length;
            await open(page, url);
            await waitIn(page, 'the worker in charge', () => navigator.serviceWorker.controller !== null);
            // The browser asks for the worker a while after each load; the newer build goes up
            // only once it has, so that only the player's coming back can find it.
            for (const until = Date.now() + waitMs; !server.log.slice(asked).some(({ path }) => path === '/sw.js');) {
                assert.ok(Date.now() < until, 'the browser never asked for the worker after the load');
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
            const before = await page.evaluate(seen);
            await page.evaluate(() => {
                window.takenOver = false;
                navigator.serviceWorker.addEventListener('controllerchange', () => { window.takenOver = true; });
            });
            const next = await rebuild(folder, newerMark, 'third');
            await deploy(join(folder, 'live'), next);
            // The player comes back to the tab, as when another tab or window was in front.
            await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
            await waitIn(page, 'the newer worker in charge', () => window.takenOver);
            await page.reload();
            const shown = await waitIn(page, 'the newer build', () => (
                document.querySelector('[data-control=Label3]')?.textContent ? document.title : null));
            assert.notEqual(shown, before.title);
            assert.ok(shown.endsWith(newerMark), `the title is ${shown}`);
        });
    });
}

// The play test every engine runs: the page as a player meets it, driven by real pointer and key
// actions through an engine's driver. A driver (firefox.mjs, webkit.mjs) offers:
//   name, ratio                 the engine's name and the device pixel ratio it was opened at
//   goto(url)                   loads the page and waits for its load event
//   evaluate(fn, ...args)       runs a self-contained function in the page, returns its JSON
//   rect(selector)              the element's rect as the engine gives it, in CSS pixels
//   click({x, y})               a mouse press and release there, in CSS pixels of the viewport
//   tap({x, y})                 a finger's tap there, or null where the engine cannot touch
//   press(key, {ctrl})          a key ('p', 'Escape', 'Enter'), with Ctrl held if asked
//   screenshot()                the viewport as a PNG, in device pixels
//   errors()                    the script errors the engine has reported so far (a promise)
//   close()
// An engine (from its start()) opens such drivers, open({ ratio, touch }), and closes at the end.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { startSiteServer } from '../support/site_server.mjs';
import * as expected from '../../support/expected_design.mjs';

const titleAndText = ({ title, text }) => ({ title, text });
import { frameFaults, pngSize } from './frames.mjs';

const repo = new URL('../../../', import.meta.url).pathname;
export const site = process.env.BAFIK_SITE ?? join(repo, 'build/wasm/site');
export const locale = 'sk-SK';
export const timeZone = 'Europe/Bratislava';

// WebKit reads its locale through glibc: a locale glibc has not compiled falls back to C and the
// page to English. The build compiles it for LOCPATH (tests/make_locales.sh); run by hand, the
// system's own locales are used.
export function localePath() {
    const compiled = process.env.BAFIK_LOCALES;
    const glibcName = `${locale.replace('-', '_')}.UTF-8`;
    if (compiled) {
        assert.ok(existsSync(join(compiled, glibcName, 'LC_TIME')),
                  `the glibc locale ${glibcName} is not compiled in ${compiled}: `
                  + 'tests/make_locales.sh makes it from Debian\'s locales package');
        return compiled;
    }
    return undefined;
}

// The framed labels whose frames must stay sharp, with their design's colours.
const framedLabels = expected.design.window.labels.filter((label) => ['Label3', 'Label1'].includes(label.name))
    .map(({ name, colour }) => ({ name, colour }));

// Each game of a row of three: the best score is kept only when a game beats it.
const games = [
    { item: 'mnuLahka', hits: 2, beaten: true, best: 2, bestItem: 'mnuLahka' },
    { item: 'mnuStredna', hits: 3, beaten: true, best: 3, bestItem: 'mnuStredna' },
    { item: 'mnuTazka', hits: 1, beaten: false, best: 3, bestItem: 'mnuStredna' },
];

// What the player sees of the game, read from the page.
function pageState() {
    const control = (name) => document.querySelector(`[data-control=${name}]`);
    const shown = (name) => {
        const element = control(name);
        return element !== null && element.isConnected && !element.hidden;
    };
    const dialog = document.querySelector('dialog.notice[open]');
    return {
        score: control('Label1')?.textContent ?? null,
        best: control('Label2')?.textContent ?? null,
        bestDifficulty: control('Label5')?.textContent ?? null,
        face: shown('bafo'),
        paused: shown('lblPauza'),
        pauseItem: document.querySelector('[data-menu=mnuPauza] .caption')?.textContent ?? null,
        playing: document.querySelector('[data-menu=mnuStart]')?.classList.contains('disabled') ?? false,
        notice: dialog && {
            title: dialog.querySelector('h2').textContent,
            text: dialog.querySelector('.notice-text').textContent,
        },
        // The scripts' window, not the one the page's HTML carries until the core runs.
        gameWindow: document.querySelector('section.window.game:not([data-first-frame])') !== null,
        ended: document.querySelector('section.ended h1')?.textContent ?? null,
    };
}

// A generous time for what a move leads to, as engines under load take long, but never a bound
// on how fast they are.
const waitMs = 30000;

// Polls the page until the state satisfies the check.
async function waitFor(driver, what, check, timeout = waitMs) {
    const until = Date.now() + timeout;
    let state;
    for (;;) {
        state = await driver.evaluate(pageState);
        if (check(state))
            return state;
        if (Date.now() > until)
            assert.fail(`${driver.name} waited in vain for ${what}; the page shows ${JSON.stringify(state)}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

const centre = ({ x, y, width, height }) => ({ x: x + width / 2, y: y + height / 2 });

const laidOut = (selector) => {
    const box = document.querySelector(selector)?.getBoundingClientRect();
    return box !== undefined && box.width > 0 && box.height > 0;
};

// Clicks (or taps) the middle of the element once it is laid out: a menu item only once its
// menu has opened.
async function clickOn(driver, selector, { touch = false } = {}) {
    const until = Date.now() + waitMs;
    while (!await driver.evaluate(laidOut, selector)) {
        if (Date.now() > until)
            assert.fail(`${driver.name} never showed ${selector}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    const point = centre(await driver.rect(selector));
    await (touch ? driver.tap(point) : driver.click(point));
}

async function chooseFromMenus(driver, item, options) {
    for (const name of ['Hra', 'mnuStart', item])
        await clickOn(driver, `[data-menu=${name}]`, options);
}

// Hits the face the given number of times, each hit seen on the score before the next; from the
// first hit on the countdown runs, which the driver's round trips must stay inside.
async function hitFace(driver, hits, options) {
    for (let hit = 1; hit <= hits; ++hit) {
        const shown = await waitFor(driver, 'the face', (state) => state.face || state.notice);
        assert.equal(shown.notice, null, `the countdown ran out before hit ${hit}: ${driver.name}'s driver was too slow`);
        await clickOn(driver, '[data-control=bafo]', options);
        await waitFor(driver, `the score after hit ${hit}`,
                      (state) => state.score === expected.score(hit) || state.notice);
        const scored = await driver.evaluate(pageState);
        assert.equal(scored.score, expected.score(hit), `hit ${hit} did not score`);
    }
}

async function assertNoErrors(driver) {
    assert.deepEqual(await driver.errors(), [], `${driver.name} reported script errors`);
}

// The clocks as the engine writes them for the Slovak locale and zone, over the last seconds:
// the page's clock label was written at one of them.
function clockTexts(locale, timeZone) {
    const control = (name) => document.querySelector(`[data-control=${name}]`).textContent;
    const own = new Intl.DateTimeFormat().resolvedOptions();
    const now = Date.now();
    const moments = [0, 1, 2, 3].map((seconds) => now - seconds * 1000);
    const time = new Intl.DateTimeFormat(locale, { timeStyle: 'medium', timeZone });
    const date = new Intl.DateTimeFormat(locale, { dateStyle: 'short', timeZone });
    return {
        locale: own.locale, timeZone: own.timeZone,
        shownTime: control('Label3'), shownDate: control('Label4'),
        times: moments.map((at) => time.format(at)), dates: moments.map((at) => date.format(at)),
    };
}

// Pointer types of the presses the page has seen since asked to watch.
async function watchPointers(driver) {
    await driver.evaluate(() => {
        window.pointersSeen = new Set();
        addEventListener('pointerdown', (event) => window.pointersSeen.add(event.pointerType), true);
    });
}

const pointersSeen = (driver) => driver.evaluate(() => [...window.pointersSeen]);

async function playByKeys(driver) {
    await chooseFromMenus(driver, 'mnuLahka');
    await waitFor(driver, 'the face', (state) => state.face);
    // What the engine would have done with the keys is seen from a listener after the page's:
    // it finds them taken, and no print ever starts.
    await driver.evaluate(() => {
        window.keysSeen = [];
        window.printsStarted = 0;
        addEventListener('keydown', (event) => {
            if (event.ctrlKey && event.key.length === 1)
                window.keysSeen.push({ key: event.key, taken: event.defaultPrevented });
        });
        addEventListener('beforeprint', () => ++window.printsStarted);
    });
    await driver.press('p', { ctrl: true });
    await waitFor(driver, 'the pause', (state) => state.paused && !state.face
                  && state.pauseItem === expected.resume);
    await driver.press('p', { ctrl: true });
    await waitFor(driver, 'the game to go on', (state) => !state.paused && state.face
                  && state.pauseItem === expected.pause);
    await driver.press('k', { ctrl: true });
    const asked = await waitFor(driver, 'the quit question', (state) => state.notice);
    assert.deepEqual(asked.notice, titleAndText(expected.notices.quit));
    await driver.press('Escape');
    const kept = await waitFor(driver, 'the question to go', (state) => !state.notice);
    assert.ok(kept.playing && kept.face && kept.gameWindow, 'Escape did not keep the game');
    await driver.press('k', { ctrl: true });
    await waitFor(driver, 'the quit question', (state) => state.notice);
    await driver.press('Enter');
    const ended = await waitFor(driver, 'the end of the run', (state) => state.ended !== null);
    assert.equal(ended.gameWindow, false);
    assert.equal(ended.ended, expected.ended);
    const seen = await driver.evaluate(() => ({ keys: window.keysSeen, prints: window.printsStarted }));
    assert.deepEqual(seen, {
        keys: ['p', 'p', 'k', 'k'].map((key) => ({ key, taken: true })),
        prints: 0,
    });
}

async function loadPage(driver, origin) {
    await driver.goto(`${origin}/`);
    await waitFor(driver, 'the game window', (state) => state.gameWindow);
}

async function checkFrames(driver) {
    // The clouds drift over Label1; they are kept out of the shot, which is of the frames alone,
    // and the shot waits for a frame painted without them.
    await driver.evaluate(() => {
        for (const cloud of document.querySelectorAll('[data-control^=oblak]'))
            cloud.style.visibility = 'hidden';
        const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
        return frame().then(frame).then(() => true);
    });
    const viewport = await driver.evaluate(() => ({ width: innerWidth, height: innerHeight, ratio: devicePixelRatio }));
    assert.equal(viewport.ratio, driver.ratio, `${driver.name} was opened at another device pixel ratio`);
    const rects = [];
    for (const { name } of framedLabels)
        rects.push(await driver.rect(`[data-control=${name}]`));
    const png = await driver.screenshot();
    assert.deepEqual(pngSize(png), { width: Math.round(viewport.width * viewport.ratio),
                                     height: Math.round(viewport.height * viewport.ratio) },
                     'the screenshot is not in device pixels');
    framedLabels.forEach(({ name, colour }, at) => {
        assert.deepEqual(frameFaults(png, rects[at], viewport.ratio, colour), [],
                         `${name}'s frame at device pixel ratio ${viewport.ratio}`);
    });
}

// Registers the play tests of one engine; start() gives the engine, ratios are the device pixel
// ratios it can be opened at, and touch says whether it can tap.
export function playTests({ engine: name, start, ratios, touch }) {
    let server;
    let engine;
    before(async () => {
        assert.ok(existsSync(join(site, 'index.html')), `no site at ${site} (BAFIK_SITE)`);
        server = await startSiteServer({ '/': site });
        engine = await start();
    });
    after(async () => {
        await engine?.close();
        await server?.close();
    });
    // A page of the engine's for the tests of one group, the site loaded in it.
    const opened = (options) => {
        let driver;
        before(async () => {
            driver = await engine.open(options);
            await loadPage(driver, server.origin);
        });
        after(() => driver?.close());
        return () => driver;
    };

    describe(`${name} plays the page`, () => {
        const driver = opened({ ratio: 1 });

        test('the page loads with no script error', () => assertNoErrors(driver()));

        test('the clock and the date are the engine\'s own for Slovak in Bratislava', async () => {
            let clock;
            const until = Date.now() + waitMs;
            do
                clock = await driver().evaluate(clockTexts, locale, timeZone);
            while (clock.shownTime === '' && Date.now() < until);
            assert.equal(clock.locale, locale, `${name} did not take its locale from LANG: where it reads `
                         + 'it through glibc, is the locale compiled (LOCPATH, or the system\'s locales)?');
            assert.equal(clock.timeZone, timeZone, `${name} did not take its zone from TZ`);
            assert.ok(clock.times.includes(clock.shownTime),
                      `the clock shows ${clock.shownTime}, not one of ${clock.times.join(', ')}`);
            assert.ok(clock.dates.includes(clock.shownDate),
                      `the date shows ${clock.shownDate}, not ${clock.dates[0]}`);
        });

        test('the framed labels\' frames are whole and sharp', () => checkFrames(driver()));

        for (const game of games) {
            test(`a game from the menus at ${game.item}: ${game.hits} hits, then the countdown`, async () => {
                await watchPointers(driver());
                await chooseFromMenus(driver(), game.item);
                await hitFace(driver(), game.hits);
                assert.deepEqual(await pointersSeen(driver()), ['mouse'], 'the clicks came as another pointer');
                const over = await waitFor(driver(), 'the notice of the lost game', (state) => state.notice);
                assert.deepEqual(over.notice, titleAndText(expected.notices.gameOver(game.hits, game.beaten)));
                await clickOn(driver(), 'dialog.notice [data-answer=Ok]');
                const answered = await waitFor(driver(), 'the notice to go',
                                               (state) => !state.notice && !state.playing);
                assert.equal(answered.best, expected.bestScore(game.best));
                assert.equal(answered.bestDifficulty,
                             expected.bestDifficulty(expected.difficulties[game.bestItem].word));
            });
        }

        test('Ctrl+P pauses and resumes, Ctrl+K asks, Escape says no and Return yes', () => playByKeys(driver()));

        test('no script error came while playing', () => assertNoErrors(driver()));
    });

    for (const ratio of ratios.filter((each) => each !== 1)) {
        describe(`${name} at device pixel ratio ${ratio}`, () => {
            const driver = opened({ ratio });

            test('the page loads with no script error', () => assertNoErrors(driver()));
            test('the framed labels\' frames are whole and sharp', () => checkFrames(driver()));
        });
    }

    if (touch) {
        describe(`${name} on a touch screen`, () => {
            const driver = opened({ ratio: 1, touch: true });

            test('a game is started by taps on the menus and a tap on the face scores', async () => {
                await watchPointers(driver());
                await chooseFromMenus(driver(), 'mnuLahka', { touch: true });
                await hitFace(driver(), 1, { touch: true });
                assert.deepEqual(await pointersSeen(driver()), ['touch'], 'the taps came as another pointer');
                await assertNoErrors(driver());
            });
        });
    }
}

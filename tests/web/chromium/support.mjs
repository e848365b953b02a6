// What every Chromium test of the page shares: its own server and browser, the page opened as a
// player opens it, and the few moves a player makes (menus, the face, notices), each with the
// real mouse, keyboard or finger at the element found in the page.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startSiteServer } from '../support/site_server.mjs';
import { score } from '../../support/expected_design.mjs';

const repository = join(dirname(fileURLToPath(import.meta.url)), '../../..');
export const siteFolder = process.env.BAFIK_SITE ?? join(repository, 'build/wasm/site');

// Long enough for a game's last countdown (a second at most) and a machine busy with other work
// besides: a bound on a wait that fails, never on how fast the page is.
export const waitMs = 30000;

// One server and one browser for a test file, so that files run side by side.
export async function startBrowser() {
    assert.ok(existsSync(join(siteFolder, 'index.html')), `no site at ${siteFolder} (BAFIK_SITE)`);
    const server = await startSiteServer({ '/': siteFolder });
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
    return {
        browser,
        server,
        close: async () => {
            await browser.close();
            await server.close();
        },
    };
}

// The page in a context of its own, as a player in Slovakia sees it unless told otherwise, with
// everything that went wrong in it: uncaught errors, console errors and failed responses.
export async function openGame({ browser, server }, contextOptions = {}) {
    const context = await browser.newContext({
        viewport: { width: 1280, height: 800 },
        locale: 'sk-SK',
        timezoneId: 'Europe/Bratislava',
        ...contextOptions,
    });
    const page = await context.newPage();
    const problems = { pageErrors: [], consoleErrors: [], failedResponses: [] };
    page.on('pageerror', (error) => problems.pageErrors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            problems.consoleErrors.push(message.text());
    });
    page.on('response', (response) => {
        if (response.status() >= 400)
            problems.failedResponses.push(`${response.status()} ${response.url()}`);
    });
    await page.goto(`${server.origin}/`);
    await gameWindow(page).waitFor({ timeout: waitMs });
    await page.waitForFunction(() => document.querySelector('[data-control=Label3]')?.textContent);
    return { context, page, problems };
}

// Runs body(page) on a fresh page and checks that nothing in the page threw meanwhile.
export async function withGame(session, contextOptions, body) {
    const { context, page, problems } = await openGame(session, contextOptions);
    try {
        await body(page, context);
        assert.deepEqual(problems.pageErrors, [], 'the page threw');
    } finally {
        await context.close();
    }
}

// The game window the scripts draw once the core runs, not the one the page's HTML carries until
// then (which has data-first-frame).
export const gameWindowSelector = 'section.window.game:not([data-first-frame])';
export const gameWindow = (page) => page.locator(gameWindowSelector);
export const aboutWindow = (page) => page.locator('section.window.about');
export const control = (page, name) => gameWindow(page).locator(`[data-control="${name}"]`);
export const menuItem = (page, name) => gameWindow(page).locator(`[data-menu="${name}"]`);
export const openNotice = (page) => page.locator('dialog.notice[open]');

// Drags About by its title bar to stand clear of the game window, on its right.
export async function moveAboutAside(page) {
    const game = await gameWindow(page).boundingBox();
    const title = await aboutWindow(page).locator('.title-bar').boundingBox();
    const grab = { x: title.x + 40, y: title.y + title.height / 2 };
    await page.mouse.move(grab.x, grab.y);
    await page.mouse.down();
    await page.mouse.move(game.x + game.width + 48, grab.y, { steps: 5 });
    await page.mouse.up();
    const about = await aboutWindow(page).boundingBox();
    assert.ok(about.x >= game.x + game.width, 'About was not dragged aside');
}

export const textOf = (page, name) => control(page, name).textContent();

// Waits until the control reads the text, and fails saying what it read instead.
export async function waitForText(page, name, text) {
    try {
        await page.waitForFunction(([wanted, expected]) => {
            const found = document.querySelector(`section.window.game [data-control="${wanted}"]`);
            return found?.textContent === expected;
        }, [name, text], { timeout: waitMs });
    } catch {
        assert.equal(await textOf(page, name), text, `${name} never read "${text}"`);
    }
}

export const isShown = (page, name) => control(page, name).isVisible();

// Clicks (or with { tap: true } taps) each menu item in turn, as a player opens the menus.
export async function choose(page, names, { tap = false } = {}) {
    for (const name of names) {
        const item = menuItem(page, name);
        await (tap ? item.tap() : item.click());
    }
}

export const startPath = (item) => ['Hra', 'mnuStart', item];

export async function startGame(page, item, { tap = false } = {}) {
    await choose(page, startPath(item), { tap });
    await control(page, 'bafo').waitFor({ timeout: waitMs });
}

// Waits until the control is shown, and fails naming it.
export async function waitUntilShown(page, name) {
    try {
        await control(page, name).waitFor({ state: 'visible', timeout: waitMs });
    } catch {
        assert.fail(`${name} was never shown`);
    }
}

// Hits the face where it stands, each hit read off the score, and the face placed again (a
// timer's work, a moment after the hit) before the next move: a pause that came between the two
// would find the face hidden and see it come up, disabled, as the game places it.
export async function hitFace(page, times, { from = 0, tap = false } = {}) {
    const face = control(page, 'bafo');
    for (let hit = 1; hit <= times; ++hit) {
        await (tap ? face.tap() : face.click());
        await waitForText(page, 'Label1', score(from + hit));
        await waitUntilShown(page, 'bafo');
    }
}

// The notice as the player reads it: its title, its text with its line breaks, its buttons.
export async function readNotice(page) {
    const dialog = openNotice(page);
    await dialog.waitFor({ timeout: waitMs });
    return dialog.evaluate((element) => ({
        title: element.querySelector('h2').textContent,
        text: element.querySelector('.notice-text').innerText,
        buttons: [...element.querySelectorAll('button')].map((button) => button.textContent),
    }));
}

// The expected notice as readNotice gives it: the game's carriage return is a line break.
export const shownAs = ({ title, text, buttons }) => ({ title, text: text.replace('\r', '\n'), buttons });

// Answers the open notice and waits until it has gone (another may follow it).
export async function answerNotice(page, answer, { tap = false } = {}) {
    const title = await openNotice(page).getAttribute('aria-labelledby');
    const button = openNotice(page).locator(`button[data-answer="${answer}"]`);
    await (tap ? button.tap() : button.click());
    await page.locator(`dialog:has(#${title})`).waitFor({ state: 'detached', timeout: waitMs });
}

// A game at that difficulty with that many hits, left to end by its countdown: the notice that
// ends it, still open.
export async function playGame(page, item, hits, { tap = false } = {}) {
    await startGame(page, item, { tap });
    await hitFace(page, hits, { tap });
    return readNotice(page);
}

// A key that a US keyboard has not (á on a Slovak one), pressed and released as the keyboard
// sends it.
export async function pressKey(page, { key, code, keyCode }) {
    const session = await page.context().newCDPSession(page);
    try {
        const common = { key, code, windowsVirtualKeyCode: keyCode };
        await session.send('Input.dispatchKeyEvent', { type: 'keyDown', text: key, ...common });
        await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    } finally {
        await session.detach();
    }
}

export const slovakA = { key: 'á', code: 'Digit8', keyCode: 56 };

// The keys but modifiers that reached the window after the page's own listeners, and whether the
// page took them from the browser.
export async function watchKeys(page) {
    await page.evaluate(() => {
        window.keysSeen = [];
        addEventListener('keydown', (event) => {
            if (!['Control', 'Shift', 'Alt', 'Meta'].includes(event.key))
                window.keysSeen.push({ key: event.key, ctrl: event.ctrlKey, taken: event.defaultPrevented });
        });
    });
    return () => page.evaluate(() => window.keysSeen);
}

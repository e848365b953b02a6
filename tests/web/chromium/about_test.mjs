// About, beside the game window and not in its way: how it opens, what it says, how it closes,
// and that the game goes on while it is open.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, answerNotice, choose, control, gameWindow, hitFace, isShown, menuItem,
    moveAboutAside, readNotice, shownAs, startBrowser, startGame, waitForText, watchKeys, withGame,
} from './support.mjs';
import { about, aboutCaption, bestScore, notices } from '../../support/expected_design.mjs';

const release = process.env.BAFIK_RELEASE;
assert.ok(release, 'BAFIK_RELEASE names the version About shows');

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const part = (page, name) => aboutWindow(page).locator(`[data-control="${name}"]`);
const focusedPart = (page) => page.evaluate(() => document.activeElement?.dataset?.control ?? null);

async function openAbout(page) {
    await choose(page, ['About', 'mnuAbout']);
    await aboutWindow(page).waitFor();
}

test('About opens from O hre with its caption, version and link', () => withGame(session, {}, async (page) => {
    await openAbout(page);
    assert.equal(await aboutWindow(page).locator('.title-bar h1').textContent(), aboutCaption);
    assert.equal(await aboutWindow(page).getAttribute('role'), 'dialog');
    assert.equal(await part(page, 'Label9').textContent(), release);
    assert.equal(await part(page, 'cmdOK').textContent(), about.ok);
    assert.equal(await part(page, 'cmdSysInfo').textContent(), about.systemInfo);
    assert.equal(await focusedPart(page), 'cmdOK');
    const link = part(page, 'Label4').locator('a');
    assert.equal(await link.textContent(), about.webAddress);
    assert.equal(await link.getAttribute('href'), about.webLink);
    assert.equal(await link.getAttribute('target'), '_blank');
    assert.ok((await link.getAttribute('rel')).split(/\s+/).includes('noopener'));
}));

const closings = [
    { name: 'OKej', close: (page) => part(page, 'cmdOK').click() },
    { name: 'its close box', close: (page) => aboutWindow(page).locator('button.close-box').click() },
    { name: 'Escape', close: (page) => page.keyboard.press('Escape') },
];

for (const { name, close } of closings) {
    test(`${name} closes About and leaves the game window`, () => withGame(session, {}, async (page) => {
        await openAbout(page);
        await close(page);
        await aboutWindow(page).waitFor({ state: 'detached' });
        assert.equal(await gameWindow(page).isVisible(), true);
        assert.equal(await page.locator('section.ended').count(), 0);
        // Opened again it is the same About, afresh.
        await openAbout(page);
        assert.equal(await aboutWindow(page).count(), 1);
    }));
}

test('About chosen again while open comes forward with the keyboard, and stays one', () => withGame(session, {}, async (page) => {
    await openAbout(page);
    await moveAboutAside(page);
    const place = await aboutWindow(page).boundingBox();
    await aboutWindow(page).evaluate((window) => { window.dataset.first = 'yes'; });
    await control(page, 'Label1').click();
    assert.equal(await focusedPart(page), null);
    await openAbout(page);
    assert.equal(await aboutWindow(page).count(), 1);
    assert.equal(await aboutWindow(page).getAttribute('data-first'), 'yes', 'a second About was made');
    assert.deepEqual(await aboutWindow(page).boundingBox(), place);
    assert.equal(await focusedPart(page), 'cmdOK');
    assert.equal(await aboutWindow(page).evaluate((window) => {
        const box = window.getBoundingClientRect();
        return window.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));
    }), true, 'About is not in front');
}));

const systemInfoPresses = [
    { name: 'a click', press: (page) => part(page, 'cmdSysInfo').click() },
    { name: 'its letter', press: (page) => page.keyboard.press('s') },
];

for (const { name, press } of systemInfoPresses) {
    test(`System Info pressed by ${name} tells it cannot be reached, and About stays`, () => withGame(session, {}, async (page) => {
        await openAbout(page);
        await press(page);
        assert.deepEqual(await readNotice(page), shownAs(notices.systemInfo));
        await answerNotice(page, 'Ok');
        assert.equal(await aboutWindow(page).isVisible(), true);
    }));
}

test('a game goes on while About is open', () => withGame(session, {}, async (page) => {
    await startGame(page, 'mnuLahka');
    await openAbout(page);
    await moveAboutAside(page);
    await hitFace(page, 3);
    assert.deepEqual(await readNotice(page), shownAs(notices.gameOver(3, true)));
    await answerNotice(page, 'Ok');
    await waitForText(page, 'Label2', bestScore(3));
    assert.equal(await aboutWindow(page).isVisible(), true);
}));

test('the game window\'s shortcuts do nothing from About, nor reach the browser', () => withGame(session, {}, async (page) => {
    await startGame(page, 'mnuStredna');
    await openAbout(page);
    const keysSeen = await watchKeys(page);
    await page.keyboard.press('Control+p');
    assert.deepEqual(await keysSeen(), [{ key: 'p', ctrl: true, taken: true }]);
    assert.equal(await isShown(page, 'lblPauza'), false);
    assert.equal(await isShown(page, 'bafo'), true);
}));

// As on a desktop, a menu opened stands over every window, an About in front included.
test('the game window\'s menus open over About', () => withGame(session, {}, async (page) => {
    await openAbout(page);
    await menuItem(page, 'Hra').click();
    const covered = await gameWindow(page).evaluate((window) => {
        const items = window.querySelectorAll('[data-menu=Hra] > .menu > .menu-item');
        return [...items].filter((item) => {
            const box = item.getBoundingClientRect();
            return !item.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));
        }).map((item) => item.dataset.menu);
    });
    assert.deepEqual(covered, []);
}));

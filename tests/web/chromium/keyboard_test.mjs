// The game from the keyboard: the menu bar taken by a lone Alt, opened by F10 or reached by Tab
// as one stop, and walked with arrows, Return, Escape and the items' letters; the shortcuts Ctrl+P and Ctrl+K taken from the browser;
// the quit question answered by its keys; an open notice keeping every key to itself.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, answerNotice, control, gameWindow, hitFace, isShown, menuItem, openNotice, pressKey, readNotice,
    shownAs, slovakA, startBrowser, startGame, textOf, waitForText, watchKeys, withGame,
} from './support.mjs';
import { difficulties, notices, pause, resume } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const focusedMenu = (page) => page.evaluate(() => document.activeElement?.dataset?.menu ?? null);
const openMenus = (page) => gameWindow(page).evaluate((window) =>
    [...window.querySelectorAll('.menu:not([hidden])')].map((menu) => menu.dataset.menuOf));

async function press(page, keys) {
    for (const key of keys)
        await page.keyboard.press(key);
}

test('Alt alone gives the menu bar the keyboard and takes it back', () => withGame(session, {}, async (page) => {
    await page.keyboard.press('Alt');
    assert.equal(await focusedMenu(page), 'Hra');
    assert.deepEqual(await openMenus(page), [], 'a menu opened at once');
    await page.keyboard.press('Alt');
    assert.equal(await focusedMenu(page), null);
}));

// As on the desktop, where F10 opens the first menu and its letters go on from there.
test('F10 opens the first menu and takes the keyboard back', () => withGame(session, {}, async (page) => {
    await page.keyboard.press('F10');
    assert.equal(await focusedMenu(page), 'Hra');
    assert.deepEqual(await openMenus(page), ['Hra']);
    await page.keyboard.press('F10');
    assert.equal(await focusedMenu(page), null);
    assert.deepEqual(await openMenus(page), []);
}));

test('F10, Right and About\'s letter open About, as on the desktop', () => withGame(session, {}, async (page) => {
    await press(page, ['F10', 'ArrowRight', 'a']);
    await aboutWindow(page).waitFor();
}));

// The menu bar is one stop of the tab order, however far the arrows went inside it.
test('Tab reaches the menu bar as one stop, and the arrows walk it', () => withGame(session, {}, async (page) => {
    await page.keyboard.press('Tab');
    assert.equal(await focusedMenu(page), 'Hra');
    assert.deepEqual(await openMenus(page), [], 'Tab opened a menu');
    await page.keyboard.press('Tab');
    assert.equal(await focusedMenu(page), null, 'the menu bar is more than one stop');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedMenu(page), 'Hra');
    await press(page, ['ArrowRight', 'ArrowDown']);
    assert.deepEqual(await openMenus(page), ['About']);
    assert.equal(await focusedMenu(page), 'mnuPravidla');
    await page.keyboard.press('Tab');
    assert.deepEqual(await openMenus(page), []);
    assert.equal(await focusedMenu(page), null, 'Tab did not leave the open menu');
    await page.keyboard.press('Shift+Tab');
    await press(page, ['ArrowDown', 'Enter', 'Enter']);
    await waitForText(page, 'Label8', difficulties.mnuLahka.caption);
}));

test('Alt held for another key leaves the menu bar alone', () => withGame(session, {}, async (page) => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('x');
    await page.keyboard.up('Alt');
    assert.equal(await focusedMenu(page), null);
}));

const keyedStarts = [
    { keys: ['Alt', 'ArrowDown', 'r', 'a'], item: 'mnuLahka' },
    { keys: ['F10', 'ArrowDown', 'R', 's'], item: 'mnuStredna' },
    { keys: ['Alt', 'ArrowDown', 'Enter', 'k'], item: 'mnuTazka' },
    { keys: ['F10', 'ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowDown', 'Enter'], item: 'mnuTazka' },
    { keys: ['Alt', 'ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowRight', 'ArrowUp', 'ArrowUp', ' '], item: 'mnuStredna' },
    { keys: ['F10', 'ArrowRight', 'ArrowLeft', 'Enter', 'ArrowUp', 'Enter'], item: 'mnuTazka' },
];

for (const { keys, item } of keyedStarts) {
    test(`${keys.join(' ')} starts a game at ${difficulties[item].word}`, () => withGame(session, {}, async (page) => {
        await press(page, keys);
        await waitForText(page, 'Label8', difficulties[item].caption);
        await control(page, 'bafo').waitFor();
        assert.deepEqual(await openMenus(page), []);
        assert.equal(await focusedMenu(page), null);
    }));
}

test('Escape closes the menus one level at a time', () => withGame(session, {}, async (page) => {
    await press(page, ['F10', 'ArrowDown', 'ArrowRight']);
    assert.deepEqual(await openMenus(page), ['Hra', 'mnuStart']);
    assert.equal(await focusedMenu(page), 'mnuLahka');
    const steps = [
        { open: ['Hra'], focused: 'mnuStart' },
        { open: [], focused: 'Hra' },
        { open: [], focused: null },
    ];
    for (const { open, focused } of steps) {
        await page.keyboard.press('Escape');
        assert.deepEqual(await openMenus(page), open);
        assert.equal(await focusedMenu(page), focused);
    }
}));

const resumes = [
    { name: 'Ctrl+P', resume: (page) => page.keyboard.press('Control+p') },
    { name: 'a click on Pauza', resume: (page) => control(page, 'lblPauza').click() },
];

for (const { name, resume: carryOn } of resumes) {
    test(`Ctrl+P pauses a game and ${name} resumes it`, () => withGame(session, {}, async (page) => {
        await startGame(page, 'mnuStredna');
        await hitFace(page, 1);
        const keysSeen = await watchKeys(page);
        await page.keyboard.press('Control+p');
        assert.deepEqual(await keysSeen(), [{ key: 'p', ctrl: true, taken: true }]);
        assert.equal(await isShown(page, 'lblPauza'), true);
        assert.equal(await textOf(page, 'lblPauza'), pause);
        assert.equal(await isShown(page, 'bafo'), false);
        assert.equal(await menuItem(page, 'mnuPauza').getAttribute('aria-label'), resume);
        await carryOn(page);
        assert.equal(await isShown(page, 'lblPauza'), false);
        assert.equal(await isShown(page, 'bafo'), true);
        assert.equal(await menuItem(page, 'mnuPauza').getAttribute('aria-label'), pause);
        await hitFace(page, 1, { from: 1 });
    }));
}

test('Ctrl+P before a game is taken and does nothing', () => withGame(session, {}, async (page) => {
    const info = await textOf(page, 'lblInfo');
    const keysSeen = await watchKeys(page);
    await page.keyboard.press('Control+p');
    assert.deepEqual(await keysSeen(), [{ key: 'p', ctrl: true, taken: true }]);
    assert.equal(await isShown(page, 'lblPauza'), false);
    assert.equal(await menuItem(page, 'mnuPauza').getAttribute('aria-label'), pause);
    assert.equal(await textOf(page, 'lblInfo'), info);
}));

const answers = [
    { name: 'Return', key: (page) => page.keyboard.press('Enter'), ends: true },
    { name: 'á', key: (page) => pressKey(page, slovakA), ends: true },
    { name: 'Escape', key: (page) => page.keyboard.press('Escape'), ends: false },
    { name: 'n', key: (page) => page.keyboard.press('n'), ends: false },
    { name: 'N', key: (page) => page.keyboard.press('Shift+N'), ends: false },
];

for (const { name, key, ends } of answers) {
    test(`Ctrl+K asks, and ${name} answers ${ends ? 'Áno' : 'Nie'}`, () => withGame(session, {}, async (page) => {
        const keysSeen = await watchKeys(page);
        await page.keyboard.press('Control+k');
        assert.deepEqual(await keysSeen(), [{ key: 'k', ctrl: true, taken: true }]);
        assert.deepEqual(await readNotice(page), shownAs(notices.quit));
        await key(page);
        await openNotice(page).waitFor({ state: 'detached' });
        if (ends) {
            await page.locator('section.ended').waitFor();
            assert.equal(await gameWindow(page).count(), 0);
        } else {
            assert.equal(await gameWindow(page).isVisible(), true);
            assert.equal(await page.locator('section.ended').count(), 0);
        }
    }));
}

// Every key that would act on the game window behind the notice, were it not modal.
const keysBehind = ['F10', 'Alt', 'Control+k', 'Control+p', 'ArrowDown', 'r'];

test('an open notice keeps every key to itself', () => withGame(session, {}, async (page) => {
    await startGame(page, 'mnuLahka');
    await control(page, 'Label6').click();
    assert.deepEqual(await readNotice(page), shownAs(notices.credits));
    for (const key of keysBehind) {
        await page.keyboard.press(key);
        assert.equal(await openNotice(page).count(), 1, `${key} opened another notice`);
        assert.equal(await openNotice(page).evaluate((dialog) => dialog.contains(document.activeElement)),
                     true, `${key} took the keyboard from the notice`);
        assert.deepEqual(await openMenus(page), [], `${key} opened a menu`);
        assert.equal(await isShown(page, 'lblPauza'), false, `${key} paused the game`);
    }
    await page.keyboard.press('Enter');
    await openNotice(page).waitFor({ state: 'detached' });
    await hitFace(page, 1);
}));

// The browser would print, or put the keyboard in its search box, behind the notice.
test('the game window\'s shortcuts are kept from the browser while a notice is open', () => withGame(session, {}, async (page) => {
    await startGame(page, 'mnuLahka');
    await control(page, 'Label6').click();
    await readNotice(page);
    const keysSeen = await watchKeys(page);
    await press(page, ['Control+k', 'Control+p']);
    assert.deepEqual(await keysSeen(), [
        { key: 'k', ctrl: true, taken: true }, { key: 'p', ctrl: true, taken: true },
    ]);
}));

test('a notice answered, the game window has the keyboard back', () => withGame(session, {}, async (page) => {
    await control(page, 'Label7').click();
    await answerNotice(page, 'Ok');
    await page.keyboard.press('F10');
    assert.equal(await focusedMenu(page), 'Hra');
}));

// What a press means on the page: a click on a control is a press of the primary button (or a
// finger) and its release on the same control, and nothing else; the browser's own menu never
// opens over the game; a press in a window brings it to the front; the cursor's hot spot is at
// its centre; a second menu title tapped while a menu is open opens its menu; and on a screen so
// small that the window is drawn at a quarter of its size its frames still show.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, choose, control, gameWindow, menuItem, openNotice, startBrowser, withGame,
} from './support.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// The credits label: a click on it opens a notice, which is what a click is read by here.
const credits = 'Label6';
// Time enough for a click that was wrongly taken to open its notice.
const settleMs = 500;

const touchScreen = { viewport: { width: 1280, height: 800 }, hasTouch: true, isMobile: true };

async function centreOf(page, name) {
    const box = await control(page, name).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function noNoticeOpens(page, what) {
    await page.waitForTimeout(settleMs);
    assert.equal(await openNotice(page).count(), 0, `${what} was taken for a click`);
}

// Touches sent as a touch screen sends them, each list naming the fingers down after it.
async function touches(page, events) {
    const cdp = await page.context().newCDPSession(page);
    try {
        for (const [type, touchPoints] of events)
            await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    } finally {
        await cdp.detach();
    }
}

test('a press and release of the secondary button on a control is no click', () => withGame(session, {}, async (page) => {
    const at = await centreOf(page, credits);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'right' });
    await noNoticeOpens(page, 'a right click');
    await page.mouse.click(at.x, at.y);
    await openNotice(page).waitFor();
}));

test('a touch that the browser takes back is no click', () => withGame(session, touchScreen, async (page) => {
    const at = await centreOf(page, credits);
    await touches(page, [['touchStart', [{ ...at, id: 1 }]], ['touchCancel', []]]);
    await noNoticeOpens(page, 'a cancelled touch');
}));

// Touches and the mouse's events, in one sequence as the devices send them: the browser keeps a
// touch down only within the one session that started it.
async function input(page, events) {
    const cdp = await page.context().newCDPSession(page);
    try {
        for (const [device, event] of events)
            await cdp.send(device === 'touch' ? 'Input.dispatchTouchEvent' : 'Input.dispatchMouseEvent', event);
    } finally {
        await cdp.detach();
    }
}

// A place on the playfield where no control stands, as a fraction of the playfield's box.
async function awayFromControls(page) {
    const box = await gameWindow(page).locator('.playfield').boundingBox();
    return { x: box.x + box.width * 0.45, y: box.y + box.height * 0.55 };
}

test('a release of another pointer over a control does not end a finger\'s press there', () => withGame(session, touchScreen, async (page) => {
    const on = await centreOf(page, credits);
    const away = await awayFromControls(page);
    // A finger on the credits; the mouse pressed away from them and released over them; the
    // finger then lifted away.
    const mouse = (type, { x, y }, buttons) => ['mouse', { type, x, y, button: 'left', buttons, clickCount: 1 }];
    await input(page, [
        ['touch', { type: 'touchStart', touchPoints: [{ ...on, id: 1 }] }],
        mouse('mouseMoved', away, 0), mouse('mousePressed', away, 1),
        mouse('mouseMoved', on, 1), mouse('mouseReleased', on, 0),
        ['touch', { type: 'touchMove', touchPoints: [{ ...away, id: 1 }] }],
        ['touch', { type: 'touchEnd', touchPoints: [] }],
    ]);
    await noNoticeOpens(page, 'the other pointer\'s release');
}));

test('the browser\'s own menu does not open over the game window\'s client area', () => withGame(session, {}, async (page) => {
    for (const name of ['bafo', credits, 'oblak1']) {
        const offered = await control(page, name).evaluate((element) => element.dispatchEvent(
            new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 })));
        assert.equal(offered, false, `the browser's menu opens over ${name}`);
    }
}));

test('a press in the game window brings it in front of About', () => withGame(session, {}, async (page) => {
    await choose(page, ['About', 'mnuAbout']);
    await aboutWindow(page).waitFor();
    const front = () => page.evaluate(() => {
        const order = (selector) => Number(getComputedStyle(document.querySelector(selector)).zIndex);
        return order('section.window.game') > order('section.window.about') ? 'game' : 'about';
    });
    assert.equal(await front(), 'about');
    const title = await gameWindow(page).locator('.title-bar').boundingBox();
    await page.mouse.click(title.x + 20, title.y + title.height / 2);
    assert.equal(await front(), 'game');
}));

test('the cursor over the playfield points with its centre', () => withGame(session, {}, async (page) => {
    const { cursor, width, height } = await page.evaluate(async () => {
        const playfield = document.querySelector('.playfield');
        const url = /url\("([^"]+)"\)/.exec(getComputedStyle(playfield).cursor)[1];
        const image = new Image();
        image.src = url;
        await image.decode();
        return { cursor: getComputedStyle(playfield).cursor, width: image.naturalWidth, height: image.naturalHeight };
    });
    const hotSpot = / (\d+) (\d+), crosshair$/.exec(cursor);
    assert.ok(hotSpot, `the cursor is ${cursor}`);
    assert.deepEqual([Number(hotSpot[1]), Number(hotSpot[2])], [Math.floor(width / 2), Math.floor(height / 2)]);
}));

test('tapped while another menu is open, a menu title opens its own menu', () => withGame(session, touchScreen, async (page) => {
    await menuItem(page, 'Hra').tap();
    await page.locator('[data-menu-of="Hra"]').waitFor();
    await menuItem(page, 'About').tap();
    assert.equal(await page.locator('[data-menu-of="About"]').isVisible(), true, 'the second menu did not open');
    assert.equal(await page.locator('[data-menu-of="Hra"]').isVisible(), false, 'the first menu stayed open');
}));

test('on a screen so small that the window is drawn at a quarter, every frame still shows', () => withGame(session, { viewport: { width: 120, height: 90 } }, async (page) => {
    const widths = await gameWindow(page).evaluate((window) => [window, ...window.querySelectorAll('.label.framed')]
        .map((element) => parseFloat(getComputedStyle(element).borderTopWidth)));
    assert.ok(widths.length > 1);
    for (const width of widths)
        assert.ok(width > 0, `a frame is ${width} px wide`);
}));

test('the page says that it is in Slovak', () => withGame(session, {}, async (page) => {
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'sk');
}));

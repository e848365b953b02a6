// The page for a player who has set the system's preferences: with less motion asked for, the
// clouds stand still where the game put them; with forced colours (Windows' high contrast), every
// mark drawn with a background or a border (the close box's cross, the white lines of the bottom
// strip, the submenu's arrow) is still there, in the system's colours.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { control, gameWindow, menuItem, startBrowser, withGame } from './support.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const clouds = ['oblak1', 'oblak2', 'oblak3'];
// The clouds move every 100 ms by up to 20 twips: two seconds take each a pixel at the least,
// unless the wind has stopped it, which it never does for all three.
const driftMs = 2000;

// The design's left of every cloud, 5640 twips, in CSS pixels at a ratio of one.
const designLeft = '376px';

const cloudPlaces = (page) => Promise.all(clouds.map((name) =>
    control(page, name).evaluate((cloud) => cloud.style.left)));

async function cloudsMoved(page) {
    const before = await cloudPlaces(page);
    await page.waitForTimeout(driftMs);
    const after = await cloudPlaces(page);
    return clouds.filter((name, at) => before[at] !== after[at]);
}

test('the clouds drift unless less motion is asked for', () => withGame(session, {}, async (page) => {
    assert.notDeepEqual(await cloudsMoved(page), [], 'the clouds stood still');
}));

test('with less motion asked for, the clouds stand still where the game put them', () => withGame(session, { reducedMotion: 'reduce' }, async (page) => {
    assert.deepEqual(await cloudsMoved(page), []);
    // Not left where the design has them all before a run (at 376 px): the game's own start
    // places each at random.
    const places = await cloudPlaces(page);
    assert.ok(places.some((place) => place !== designLeft), `the clouds stand at ${places}, as designed`);
}));

test('asked for mid-run, less motion stops the clouds where they are, and let go, they drift on', () => withGame(session, {}, async (page) => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
    assert.deepEqual(await cloudsMoved(page), []);
    await page.emulateMedia({ reducedMotion: 'no-preference' });
    assert.notDeepEqual(await cloudsMoved(page), [], 'the clouds never drifted again');
}));

// The colour the page resolves a system colour to, as [red, green, blue].
const systemColour = (page, name) => page.evaluate((colour) => {
    const probe = document.createElement('div');
    probe.style.color = colour;
    document.body.append(probe);
    const value = getComputedStyle(probe).color;
    probe.remove();
    return value.match(/\d+/g).slice(0, 3).map(Number);
}, name);

// The element's box on the screenshot, in device pixels, and a reader of its pixels.
async function shotOf(page, locator) {
    const box = await locator.boundingBox();
    const ratio = await page.evaluate(() => devicePixelRatio);
    const shot = PNG.sync.read(await page.screenshot());
    const at = (x, y) => {
        const index = (Math.round(y) * shot.width + Math.round(x)) * 4;
        return [...shot.data.subarray(index, index + 3)];
    };
    return {
        box: { x: box.x * ratio, y: box.y * ratio, width: box.width * ratio, height: box.height * ratio },
        at,
    };
}

const same = (a, b) => a.every((value, channel) => Math.abs(value - b[channel]) <= 8);

const forced = { forcedColors: 'active' };

test('in forced colours the close box shows its cross in the button text\'s colour', () => withGame(session, forced, async (page) => {
    const buttonText = await systemColour(page, 'ButtonText');
    const { box, at } = await shotOf(page, gameWindow(page).locator('.close-box'));
    const centre = at(box.x + box.width / 2, box.y + box.height / 2);
    assert.ok(same(centre, buttonText), `the cross's middle is ${centre}, not ${buttonText}`);
    // Between the cross's arms, at the middle of the top: the box's face, not a filled box.
    const between = at(box.x + box.width / 2, box.y + box.height * 0.25);
    assert.ok(!same(between, buttonText), 'the box is filled');
}));

test('in forced colours the bottom strip\'s lines are drawn in the text\'s colour', () => withGame(session, forced, async (page) => {
    const canvasText = await systemColour(page, 'CanvasText');
    const lines = gameWindow(page).locator('.playfield > .line');
    assert.ok(await lines.count() > 0, 'no lines');
    for (const line of await lines.all()) {
        const { box, at } = await shotOf(page, line);
        const middle = at(box.x + box.width / 2 - 0.5, box.y + box.height / 2 - 0.5);
        assert.ok(same(middle, canvasText), `a line is ${middle} at its middle, not ${canvasText}`);
    }
}));

test('in forced colours the submenu\'s arrow is an arrow in its item\'s colour', () => withGame(session, { ...forced, deviceScaleFactor: 4 }, async (page) => {
    await menuItem(page, 'Hra').click();
    const item = menuItem(page, 'mnuStart');
    const colour = await item.evaluate((element) =>
        getComputedStyle(element, '::after').borderLeftColor.match(/\d+/g).slice(0, 3).map(Number));
    const { box, at } = await shotOf(page, item);
    // The arrow stands in the item's last quarter, right of its caption.
    const ink = [];
    for (let y = Math.ceil(box.y); y < box.y + box.height - 1; ++y) {
        for (let x = Math.ceil(box.x + box.width * 0.75); x < box.x + box.width - 1; ++x) {
            if (same(at(x, y), colour))
                ink.push([x, y]);
        }
    }
    assert.ok(ink.length > 0, 'no arrow');
    const xs = ink.map(([x]) => x);
    const ys = ink.map(([, y]) => y);
    const area = (Math.max(...xs) - Math.min(...xs) + 1) * (Math.max(...ys) - Math.min(...ys) + 1);
    // A triangle fills about half the box around it; a block, all of it.
    const filled = ink.length / area;
    assert.ok(filled > 0.3 && filled < 0.75, `the arrow fills ${filled} of its box`);
}));

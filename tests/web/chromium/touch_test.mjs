// The game window on touch screens: on a phone held upright it fits the width, and where there is
// room (a phone held sideways, a tablet) it grows to use the screen; always on whole device pixels,
// with the drawings made for the scale it stands at; held upright, the page says that the window is
// larger sideways. A desktop window keeps its design's size.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { control, gameWindow, startBrowser, withGame } from './support.mjs';
import { turnHint } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// The design's client area, in logical pixels.
const client = { width: 417, height: 257 };
// The room the page keeps free around the game window, in CSS pixels, and the slack that rounding
// each of the window's parts to whole device pixels gives its edges.
const margin = 4;
const slack = 2;

const touch = (width, height, deviceScaleFactor) => ({
    viewport: { width, height }, deviceScaleFactor, hasTouch: true, isMobile: true,
});

const screens = [
    { name: 'a phone held upright', options: touch(360, 740, 3), grows: false, upright: true },
    { name: 'a phone held sideways', options: touch(740, 360, 3), grows: true, upright: false },
    { name: 'a tablet', options: touch(820, 1180, 2), grows: true, upright: true },
    { name: 'a tablet held sideways', options: touch(1180, 820, 2), grows: true, upright: false },
];

// The drawings made for one, two and three times a picture's size: the one for the scale, or the
// next sharper; the photograph has no third.
const drawingFor = (scale, ratios) => ratios.find((ratio) => ratio >= scale - 1e-3) ?? ratios.at(-1);
const drawnAt = (url) => Number(/@(\d)x\.\w+$/.exec(url)?.[1] ?? 1);

async function measure(page) {
    return gameWindow(page).evaluate((window) => {
        const box = (element) => {
            const { left, top, width, height } = element.getBoundingClientRect();
            return { left, top, width, height, right: left + width, bottom: top + height };
        };
        const hint = document.querySelector('.turn-hint');
        return {
            hint: hint?.checkVisibility() ? { text: hint.textContent, ...box(hint) } : null,
            window: box(window),
            playfield: box(window.querySelector('.playfield')),
            screen: { width: innerWidth, height: innerHeight, ratio: devicePixelRatio },
        };
    });
}

for (const { name, options, grows, upright } of screens) {
    test(`on ${name} the game window uses the screen`, () => withGame(session, options, async (page) => {
        const { hint, window, playfield, screen } = await measure(page);
        if (upright) {
            assert.equal(hint?.text, turnHint, 'no word to turn the screen');
            assert.ok(hint.top >= window.bottom && hint.bottom <= screen.height,
                      `the word stands at ${hint.top}..${hint.bottom}, the window ends at ${window.bottom}`);
        } else {
            assert.equal(hint, null, 'the word to turn the screen shows sideways');
        }
        const fitsAcross = window.left >= margin - slack && window.right <= screen.width - margin + slack;
        const fitsDown = window.top >= margin - slack && window.bottom <= screen.height - margin + slack;
        assert.ok(fitsAcross && fitsDown, `the window stands at ${JSON.stringify(window)}`);
        const fillsAcross = window.left <= margin + slack && window.right >= screen.width - margin - slack;
        const fillsDown = window.top <= margin + slack && window.bottom >= screen.height - margin - slack;
        assert.ok(fillsAcross || fillsDown, `the window leaves room on every side: ${JSON.stringify(window)}`);

        const scale = playfield.width / client.width;
        if (grows)
            assert.ok(scale > 1, `the window stays at ${scale} of its size`);
        for (const [side, length] of Object.entries({
            left: playfield.left, top: playfield.top, width: playfield.width, height: playfield.height,
        })) {
            // The layout places each box in 64ths of a CSS pixel, and the window's frame, title
            // bar and menu bar above the playfield add up theirs: well under a device pixel.
            const device = length * screen.ratio;
            assert.ok(Math.abs(device - Math.round(device)) <= 4 * screen.ratio / 64,
                      `the playfield's ${side} is at ${device} device pixels`);
        }

        const deviceScale = scale * screen.ratio;
        const sources = await page.evaluate(() => ({
            cloud: document.querySelector('[data-control=oblak1] img').currentSrc,
            photograph: document.querySelector('.photograph').currentSrc,
        }));
        assert.equal(drawnAt(sources.cloud), drawingFor(deviceScale, [1, 2, 3]),
                     `at ${deviceScale} the cloud is ${sources.cloud}`);
        assert.equal(drawnAt(sources.photograph), drawingFor(deviceScale, [1, 2]),
                     `at ${deviceScale} the photograph is ${sources.photograph}`);
        await control(page, 'Label6').tap();
        await page.locator('dialog.notice[open]').waitFor();
    }));
}

test('on a desktop the game window keeps its design\'s size, however large the screen', () => withGame(session, { viewport: { width: 1600, height: 1000 } }, async (page) => {
    const { hint, playfield } = await measure(page);
    assert.deepEqual([playfield.width, playfield.height], [client.width, client.height]);
    assert.equal(hint, null);
}));

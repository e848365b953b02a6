// The page on a phone: the whole game window on its narrow screen, and the game played with a
// finger, menus, face and notices alike.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import {
    aboutWindow, answerNotice, choose, gameWindow, playGame, readNotice, shownAs, startBrowser,
    waitForText, withGame,
} from './support.mjs';
import { bestDifficulty, bestScore, difficulties, notices } from '../../support/expected_design.mjs';

const phone = {
    viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
};
// The window frame's outer edge, as the page's style sheet draws it.
const frameColour = [0x40, 0x40, 0x40];

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

test('the whole game window fits a phone\'s width, unzoomed and unscrolled', () => withGame(session, phone, async (page) => {
    const fit = await gameWindow(page).evaluate((window) => {
        const box = window.getBoundingClientRect();
        return {
            left: box.left, right: box.right, top: box.top, bottom: box.bottom,
            width: innerWidth, height: innerHeight, scale: visualViewport.scale,
            scrollWidth: document.scrollingElement.scrollWidth,
        };
    });
    assert.equal(fit.width, phone.viewport.width);
    assert.equal(fit.scale, 1);
    assert.ok(fit.scrollWidth <= fit.width, `the page scrolls sideways: ${fit.scrollWidth}`);
    assert.ok(fit.left >= 0 && fit.right <= fit.width, `the window stands at ${fit.left}..${fit.right}`);
    assert.ok(fit.top >= 0 && fit.bottom <= fit.height);

    // Across the window's middle, the screen shows both sides of its frame, and the desk beyond
    // them at both edges of the screen.
    const shot = PNG.sync.read(await page.screenshot());
    const ratio = phone.deviceScaleFactor;
    assert.equal(shot.width, phone.viewport.width * ratio);
    const y = Math.round((fit.top + fit.bottom) / 2 * ratio);
    const isFrame = (x) => {
        const at = (y * shot.width + x) * 4;
        return frameColour.every((value, channel) => shot.data[at + channel] === value);
    };
    const frameAt = [...Array(shot.width).keys()].filter(isFrame);
    assert.ok(frameAt.length > 0, 'no frame drawn');
    assert.ok(frameAt[0] > 0 && frameAt[0] <= Math.ceil(fit.left * ratio), `the frame's left side at ${frameAt[0]}`);
    assert.ok(frameAt.at(-1) < shot.width - 1 && frameAt.at(-1) >= Math.floor(fit.right * ratio) - ratio,
              `the frame's right side at ${frameAt.at(-1)}`);
}));

test('a game is played with a finger', () => withGame(session, phone, async (page) => {
    assert.deepEqual(await playGame(page, 'mnuStredna', 3, { tap: true }),
                     shownAs(notices.gameOver(3, true)));
    await answerNotice(page, 'Ok', { tap: true });
    await waitForText(page, 'Label2', bestScore(3));
    assert.equal(await page.locator('[data-control=Label5]').textContent(),
                 bestDifficulty(difficulties.mnuStredna.word));
}));

test('the menus, the rules and About work by tapping', () => withGame(session, phone, async (page) => {
    await choose(page, ['About', 'mnuPravidla'], { tap: true });
    assert.deepEqual(await readNotice(page), shownAs(notices.firstRules));
    await answerNotice(page, 'Ok', { tap: true });
    assert.deepEqual(await readNotice(page), shownAs(notices.secondRules));
    await answerNotice(page, 'Ok', { tap: true });
    await choose(page, ['About', 'mnuAbout'], { tap: true });
    await aboutWindow(page).locator('[data-control=cmdOK]').tap();
    await aboutWindow(page).waitFor({ state: 'detached' });
    await choose(page, ['Hra', 'mnuKoniec'], { tap: true });
    assert.deepEqual(await readNotice(page), shownAs(notices.quit));
    await answerNotice(page, 'No', { tap: true });
    // A tap on an open menu's title closes it again.
    await choose(page, ['Hra', 'Hra'], { tap: true });
    assert.equal(await page.locator('.menu:not([hidden])').count(), 0);
}));

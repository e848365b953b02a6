// Whole games in Chromium, played with the mouse: the menus to start, the face to hit, the
// countdown to end, and the best score kept across games.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    answerNotice, control, gameWindow, hitFace, isShown, menuItem, playGame, readNotice, shownAs,
    startBrowser, startGame, textOf, waitForText, withGame,
} from './support.mjs';
import {
    bestScore, bestDifficulty, difficulties, noBestDifficulty, noDifficulty, notices, score,
} from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// Each difficulty's game is followed by a worse one at another difficulty, which must keep the
// best score and the difficulty it was made at.
const games = [
    { item: 'mnuLahka', hits: 3, then: 'mnuTazka' },
    { item: 'mnuStredna', hits: 4, then: 'mnuLahka' },
    { item: 'mnuTazka', hits: 3, then: 'mnuStredna' },
];

for (const { item, hits, then } of games) {
    const { word, caption } = difficulties[item];
    test(`a game at ${word} obtiažnosť scores each hit and keeps its best`, () => withGame(session, {}, async (page) => {
        assert.equal(await textOf(page, 'Label2'), bestScore(0));
        assert.equal(await textOf(page, 'Label5'), noBestDifficulty);
        assert.equal(await textOf(page, 'Label8'), noDifficulty);

        await startGame(page, item);
        assert.equal(await textOf(page, 'Label8'), caption);
        assert.equal(await textOf(page, 'Label1'), score(0));
        assert.equal(await isShown(page, 'Label3'), false, 'the clock hides in a game');
        assert.equal(await menuItem(page, 'mnuStart').getAttribute('aria-disabled'), 'true');
        await hitFace(page, hits);
        assert.deepEqual(await readNotice(page), shownAs(notices.gameOver(hits, true)));
        // Behind the notice the game stands as it ended, until the notice is answered.
        assert.equal(await textOf(page, 'Label2'), bestScore(0));
        await answerNotice(page, 'Ok');
        await waitForText(page, 'Label2', bestScore(hits));
        assert.equal(await textOf(page, 'Label5'), bestDifficulty(word));
        assert.equal(await textOf(page, 'Label8'), noDifficulty);
        assert.equal(await isShown(page, 'bafo'), false);
        assert.equal(await isShown(page, 'Label3'), true);
        assert.equal(await menuItem(page, 'mnuStart').getAttribute('aria-disabled'), 'false');

        assert.deepEqual(await playGame(page, then, hits - 1),
                         shownAs(notices.gameOver(hits - 1, false)));
        await answerNotice(page, 'Ok');
        await waitForText(page, 'Label8', noDifficulty);
        assert.equal(await textOf(page, 'Label1'), score(hits - 1));
        assert.equal(await textOf(page, 'Label2'), bestScore(hits));
        assert.equal(await textOf(page, 'Label5'), bestDifficulty(word));
    }));
}

test('a press on the face counts only when it is released on the face', () => withGame(session, {}, async (page) => {
    await startGame(page, 'mnuStredna');
    const face = await control(page, 'bafo').boundingBox();
    const middle = { x: face.x + face.width / 2, y: face.y + face.height / 2 };
    await page.mouse.move(middle.x, middle.y);
    await page.mouse.down();
    await page.mouse.move(middle.x, middle.y + 3 * face.height, { steps: 4 });
    await page.mouse.up();
    assert.equal(await textOf(page, 'Label1'), score(0));
    assert.equal(await isShown(page, 'bafo'), true, 'the face stays for a press taken away');
    await hitFace(page, 1);
}));

test('once a menu is open the menus follow the mouse, and a click elsewhere closes them', () => withGame(session, {}, async (page) => {
    const shownMenus = () => gameWindow(page).evaluate((window) =>
        [...window.querySelectorAll('.menu:not([hidden])')].map((menu) => menu.dataset.menuOf));
    await menuItem(page, 'Hra').click();
    await menuItem(page, 'mnuStart').hover();
    assert.deepEqual(await shownMenus(), ['Hra', 'mnuStart']);
    await menuItem(page, 'About').hover();
    assert.deepEqual(await shownMenus(), ['About']);
    await control(page, 'Label8').click();
    assert.deepEqual(await shownMenus(), []);
}));

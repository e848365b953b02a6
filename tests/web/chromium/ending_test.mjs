// Leaving the game with the mouse: Koniec and the close box ask first; a Yes lets the windows go
// and the page offers another run, a No changes nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, answerNotice, choose, gameWindow, hitFace, moveAboutAside, playGame, readNotice, shownAs,
    startBrowser, startGame, textOf, withGame,
} from './support.mjs';
import {
    bestScore, ended, noBestDifficulty, notices, playAgain, score,
} from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const endedSection = (page) => page.locator('section.ended');

// What the game window shows but the clock: the labels, which controls are shown, the menus.
const stateOf = (page) => gameWindow(page).evaluate((window) => ({
    labels: [...window.querySelectorAll('.label')]
        .filter((label) => !['Label3', 'Label4'].includes(label.dataset.control))
        .map((label) => [label.dataset.control, label.textContent, label.hidden]),
    pictures: [...window.querySelectorAll('.picture')].map((picture) => [picture.dataset.control, picture.hidden]),
    menus: [...window.querySelectorAll('[data-menu]')]
        .map((item) => [item.dataset.menu, item.textContent, item.getAttribute('aria-disabled')]),
}));

async function expectEnded(page) {
    await endedSection(page).waitFor();
    assert.equal(await page.locator('section.window').count(), 0, 'a window is left');
    assert.equal(await endedSection(page).getByRole('heading').textContent(), ended);
    assert.equal(await endedSection(page).getByRole('button').textContent(), playAgain);
}

test('Koniec and Áno let every window go, and Hrať znova starts afresh', () => withGame(session, {}, async (page) => {
    await playGame(page, 'mnuLahka', 2);
    await answerNotice(page, 'Ok');
    assert.equal(await textOf(page, 'Label2'), bestScore(2));
    await choose(page, ['About', 'mnuAbout']);
    await moveAboutAside(page);
    await choose(page, ['Hra', 'mnuKoniec']);
    assert.deepEqual(await readNotice(page), shownAs(notices.quit));
    await answerNotice(page, 'Yes');
    await expectEnded(page);

    await endedSection(page).getByRole('button').click();
    await gameWindow(page).waitFor();
    assert.equal(await endedSection(page).count(), 0);
    assert.equal(await page.locator('section.window').count(), 1);
    assert.equal(await textOf(page, 'Label1'), score(0));
    assert.equal(await textOf(page, 'Label2'), bestScore(0));
    assert.equal(await textOf(page, 'Label5'), noBestDifficulty);
    await startGame(page, 'mnuStredna');
    await hitFace(page, 1);
}));

const refusals = [
    { name: 'Koniec', ask: (page) => choose(page, ['Hra', 'mnuKoniec']) },
    { name: 'the close box', ask: (page) => gameWindow(page).locator('button.close-box').click() },
];

for (const { name, ask } of refusals) {
    test(`${name} and Nie change nothing, and the game goes on`, () => withGame(session, {}, async (page) => {
        // Before the first hit no countdown runs, so the game waits behind the question.
        await startGame(page, 'mnuTazka');
        const before = await stateOf(page);
        await ask(page);
        assert.deepEqual(await readNotice(page), shownAs(notices.quit));
        await answerNotice(page, 'No');
        assert.deepEqual(await stateOf(page), before);
        assert.equal(await endedSection(page).count(), 0);
        await hitFace(page, 2);
    }));
}

test('the close box and Áno let the game window go', () => withGame(session, {}, async (page) => {
    await gameWindow(page).locator('button.close-box').click();
    assert.deepEqual(await readNotice(page), shownAs(notices.quit));
    await answerNotice(page, 'Yes');
    await expectEnded(page);
}));

test('after the close box and Áno an open About stays until it is closed', () => withGame(session, {}, async (page) => {
    await choose(page, ['About', 'mnuAbout']);
    await gameWindow(page).locator('button.close-box').click();
    await answerNotice(page, 'Yes');
    await gameWindow(page).waitFor({ state: 'detached' });
    assert.equal(await aboutWindow(page).isVisible(), true);
    assert.equal(await endedSection(page).count(), 0, 'the run ended with About still open');
    await aboutWindow(page).locator('[data-control=cmdOK]').click();
    await expectEnded(page);
}));

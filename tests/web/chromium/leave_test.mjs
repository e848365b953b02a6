// Closing the tab asks the browser's own leave question while a game is on (started, paused),
// and never before the first game or once the game is over: nothing would be lost then.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    answerNotice, choose, control, hitFace, openGame, startBrowser, startGame,
} from './support.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// Whether closing the page asked first: Chromium asks only a page the player has touched, which
// every case here has been, by its clicks.
async function closingAsks(page) {
    let asked = false;
    page.on('dialog', async (dialog) => {
        asked = dialog.type() === 'beforeunload';
        await dialog.accept();
    });
    const closed = page.waitForEvent('close');
    await page.close({ runBeforeUnload: true });
    await closed;
    return asked;
}

const cases = [
    { name: 'before the first game', asks: false, steps: async (page) => {
        await control(page, 'Label6').click();
        await answerNotice(page, 'Ok');
    } },
    { name: 'while a game runs', asks: true, steps: async (page) => {
        await startGame(page, 'mnuLahka');
        await hitFace(page, 1);
    } },
    { name: 'while a game is paused', asks: true, steps: async (page) => {
        await startGame(page, 'mnuLahka');
        await hitFace(page, 1);
        await choose(page, ['Hra', 'mnuPauza']);
    } },
    { name: 'once the game is over', asks: false, steps: async (page) => {
        await startGame(page, 'mnuTazka');
        await hitFace(page, 1);
        await answerNotice(page, 'Ok');
    } },
];

for (const { name, asks, steps } of cases) {
    test(`closing the tab ${name} ${asks ? 'asks' : 'does not ask'} first`, async () => {
        const { context, page } = await openGame(session);
        try {
            await steps(page);
            assert.equal(await closingAsks(page), asks);
        } finally {
            await context.close();
        }
    });
}

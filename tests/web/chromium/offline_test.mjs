// The game without a network: once a visit has left the service worker in charge, the page loads
// from it alone and a whole game plays.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    answerNotice, gameWindow, playGame, shownAs, startBrowser, waitForText, waitMs, withGame,
} from './support.mjs';
import { bestScore, notices } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

test('after a visit the game loads and plays offline', () => withGame(session, {}, async (page, context) => {
    // The worker takes charge of the pages opened after it has started: the player comes back.
    const inCharge = { timeout: waitMs };
    await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), null, inCharge);
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, inCharge);

    await context.setOffline(true);
    const requestsBefore = session.server.log.length;
    const fromNetwork = [];
    page.on('response', (response) => {
        if (!response.fromServiceWorker())
            fromNetwork.push(response.url());
    });
    await page.reload();
    await gameWindow(page).waitFor();
    assert.deepEqual(await playGame(page, 'mnuLahka', 2), shownAs(notices.gameOver(2, true)));
    await answerNotice(page, 'Ok');
    await waitForText(page, 'Label2', bestScore(2));
    assert.deepEqual(fromNetwork, [], 'not everything came from the worker');
    // But for the browser's own check of the worker's script, a second or two after each visit:
    // made by the browser rather than the page, it is not kept offline by the emulation, and with
    // no network it would fail and leave the worker as it is.
    const asked = session.server.log.slice(requestsBefore)
        .filter(({ path, revalidation }) => !(path === '/sw.js' && revalidation));
    assert.deepEqual(asked, [], 'the server was asked offline');
}));

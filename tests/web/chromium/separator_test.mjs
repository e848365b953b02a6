// About's etched separator as the desktop draws it: a row of mid grey just above a row of light
// grey, at every ratio of the screen's pixels.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { aboutWindow, choose, startBrowser, withGame } from './support.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// The rows of the client area, in logical pixels, that the desktop paints each colour in.
const rows = { 127: 'rgb(128, 128, 128)', 128: 'rgb(224, 224, 224)' };

for (const deviceScaleFactor of [1, 2]) {
    test(`at a ratio of ${deviceScaleFactor} the separator is mid grey above light grey`, () => withGame(session, { deviceScaleFactor }, async (page) => {
        await choose(page, ['About', 'mnuAbout']);
        await aboutWindow(page).waitFor();
        const seen = await aboutWindow(page).evaluate((about, wanted) => {
            const client = about.querySelector('.about-client').getBoundingClientRect();
            return Object.keys(wanted).map((row) => {
                // The topmost line across the middle of that row, as the player sees it.
                const y = client.top + Number(row) + 0.5;
                const line = document.elementsFromPoint(client.left + 100, y)
                    .find((element) => element.classList.contains('about-line'));
                return [row, line ? getComputedStyle(line).backgroundColor : 'nothing'];
            });
        }, rows);
        assert.deepEqual(Object.fromEntries(seen), rows);
    }));
}

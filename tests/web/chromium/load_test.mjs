// The page loads and plays in Chromium without a single error: none thrown, none in the console,
// no file of the site missing, on a desktop and on a phone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { answerNotice, openGame, playGame, startBrowser, waitMs } from './support.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const screens = [
    { name: 'desktop', options: {} },
    {
        name: 'phone',
        options: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    },
];

for (const { name, options } of screens) {
    test(`the page loads and plays on a ${name} without an error`, async () => {
        const { context, page, problems } = await openGame(session, options);
        try {
            // The worker too must have been fetched and started without a fault.
            await page.waitForFunction(() => navigator.serviceWorker.ready.then(() => true), null,
                                       { timeout: waitMs })
                .catch(() => assert.fail('the service worker never became ready'));
            await playGame(page, 'mnuLahka', 1, { tap: options.hasTouch ?? false });
            await answerNotice(page, 'Ok');
            assert.deepEqual(problems, { pageErrors: [], consoleErrors: [], failedResponses: [] });
        } finally {
            await context.close();
        }
    });
}

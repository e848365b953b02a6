// The site on hosts as they are. Once the service worker is in charge, only the site's start
// addresses open the game: a mistyped or deeper address is the host's to answer (its 404), not
// the start page whose relative addresses point nowhere. And a host that lacks the licences (or
// turns them into pages of its own) still gets the game kept for playing offline, the console
// saying what it lacked.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startSiteServer } from '../support/site_server.mjs';
import {
    answerNotice, gameWindow, playGame, shownAs, siteFolder, startBrowser, waitMs, withGame,
} from './support.mjs';
import { notices } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const inCharge = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                null, { timeout: waitMs });

test('once the worker is in charge, the start page answers the start addresses alone', () => withGame(session, {}, async (page, context) => {
    await inCharge(page);
    const { origin, log } = session.server;
    for (const path of ['/?zdroj=plocha#hra', '/index.html', '/index.html?zdroj=plocha']) {
        const asked = log.length;
        const response = await page.goto(`${origin}${path}`);
        assert.equal(response.status(), 200, path);
        await gameWindow(page).waitFor({ timeout: waitMs });
        assert.deepEqual(log.slice(asked).filter(({ path: asked }) => asked !== '/sw.js'), [],
                         `${path} was not answered by the worker`);
    }
    for (const path of ['/nothing/here', '/core/', '/hra?zdroj=plocha', '/index.html/', '/pictures/index.html']) {
        const asked = log.length;
        // In a tab of its own: the host's 404 has no page, and Chromium's error page that
        // stands for it would cut short the next address's load.
        const tab = await context.newPage();
        const answered = tab.waitForResponse((response) => response.url() === `${origin}${path}`);
        await tab.goto(`${origin}${path}`).catch(() => {});
        assert.equal((await answered).status(), 404, path);
        assert.ok(log.slice(asked).some((entry) => entry.path === new URL(path, origin).pathname),
                  `${path} never reached the host`);
        await tab.close();
    }
    const licence = await page.goto(`${origin}/licenses/LGPL-2.1.txt`);
    assert.equal(licence.status(), 200);
    assert.match(await licence.text(), /GNU LESSER GENERAL PUBLIC LICENSE/);
}));

const workerFiles = async (site) => JSON.parse(
    (await readFile(join(site, 'sw.js'), 'utf8')).match(/^const FILES = (\[.*?\]);$/ms)[1]);

test('a host without the licences still gets the game offline, and the console says so', async () => {
    const folder = await mkdtemp(join(tmpdir(), 'bafik-host-'));
    await cp(siteFolder, folder, { recursive: true });
    await rm(join(folder, 'licenses'), { recursive: true });
    // As a host that makes pages of Markdown files gives it: an HTML page under another name.
    await mkdir(join(folder, 'licenses'));
    await writeFile(join(folder, 'licenses/fonts-wine.html'), '<!doctype html><title>fonts-wine</title>');
    const server = await startSiteServer({ '/': folder });
    const context = await session.browser.newContext({ locale: 'sk-SK', timezoneId: 'Europe/Bratislava' });
    try {
        const warnings = [];
        context.on('console', (message) => {
            if (message.type() === 'warning')
                warnings.push(message.text());
        });
        const page = await context.newPage();
        await page.goto(`${server.origin}/`);
        await gameWindow(page).waitFor({ timeout: waitMs });
        await inCharge(page);
        const files = await workerFiles(siteFolder);
        const licences = files.filter((file) => file.startsWith('licenses/'));
        assert.ok(licences.length > 0);
        const keptFiles = await page.evaluate(async () => {
            const name = (await caches.keys()).find((each) => !each.startsWith('bafik-pages'));
            const cache = await caches.open(name);
            return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
        });
        assert.deepEqual(keptFiles, files.filter((file) => !licences.includes(file)));
        const said = warnings.find((text) => text.includes('offline'));
        assert.ok(said, `the console said nothing: ${JSON.stringify(warnings)}`);
        for (const file of licences)
            assert.ok(said.includes(`${file} (the host answered 404)`), `${file} is not named in: ${said}`);

        await context.setOffline(true);
        await page.reload();
        await gameWindow(page).waitFor({ timeout: waitMs });
        assert.deepEqual(await playGame(page, 'mnuLahka', 1), shownAs(notices.gameOver(1, true)));
        await answerNotice(page, 'Ok');
    } finally {
        await context.close();
        await server.close();
        await rm(folder, { recursive: true, force: true });
    }
});

// The game can be installed as an app: Chromium finds its manifest whole, with its name and an
// icon large enough, and the service worker that lets it start without a network. Chromium
// never offers it to a private window, so this one has a profile of its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { startSiteServer } from '../support/site_server.mjs';
import { siteFolder } from './support.mjs';
import { windowCaption } from '../../support/expected_design.mjs';

test('Chromium offers to install the game as an app', async () => {
    const server = await startSiteServer({ '/': siteFolder });
    const profile = await mkdtemp(join(tmpdir(), 'bafik-install-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: '/usr/bin/chromium',
    });
    try {
        const page = context.pages()[0] ?? await context.newPage();
        await page.goto(`${server.origin}/`);
        await page.evaluate(() => navigator.serviceWorker.ready);
        const devtools = await context.newCDPSession(page);
        const { errors, data } = await devtools.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.name, windowCaption);
        const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
    } finally {
        await context.close();
        await server.close();
        await rm(profile, { recursive: true, force: true });
    }
});

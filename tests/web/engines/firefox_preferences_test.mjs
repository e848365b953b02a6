// Firefox as players set it up: with WebAssembly turned off the page says that this is what is
// missing; with less motion asked for (the system's setting, which Firefox follows) the clouds
// stand still where the game put them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { startSiteServer } from '../support/site_server.mjs';
import { noWebAssembly } from '../../support/expected_design.mjs';
import { launchFirefox } from './firefox.mjs';
import { locale, site, timeZone } from './play.mjs';

let server;
before(async () => {
    assert.ok(existsSync(join(site, 'index.html')), `no site at ${site} (BAFIK_SITE)`);
    server = await startSiteServer({ '/': site });
});
after(() => server?.close());

const waitMs = 30000;

// Until check() in the page gives something other than null, which it returns.
async function waitIn(driver, what, check) {
    const until = Date.now() + waitMs;
    for (;;) {
        const found = await driver.evaluate(check);
        if (found !== null)
            return found;
        assert.ok(Date.now() < until, `${what} never came`);
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
}

async function withFirefox(prefs, body) {
    const firefox = await launchFirefox({ locale, timeZone }, { prefs });
    try {
        const driver = await firefox.open({});
        await driver.goto(`${server.origin}/`);
        await body(driver);
        assert.deepEqual(driver.errors(), []);
    } finally {
        await firefox.close();
    }
}

test('with WebAssembly turned off, the page says so', () => withFirefox({ 'javascript.options.wasm': false }, async (driver) => {
    const text = await waitIn(driver, 'the failure text', () => document.querySelector('.failed')?.textContent ?? null);
    assert.equal(text, noWebAssembly);
}));

const cloudPlaces = () => [...document.querySelectorAll('[data-control^=oblak]')].map((cloud) => cloud.style.left);

for (const lessMotion of [true, false]) {
    test(`${lessMotion ? 'with' : 'without'} less motion asked for, the clouds ${lessMotion ? 'stand still' : 'drift'}`, () => withFirefox({ 'ui.prefersReducedMotion': lessMotion ? 1 : 0 }, async (driver) => {
        await waitIn(driver, 'the game window', () => document.querySelector('section.window.game [data-control=Label3]')?.textContent || null);
        const before = await driver.evaluate(cloudPlaces);
        await new Promise((resolve) => setTimeout(resolve, 2000));
        const after = await driver.evaluate(cloudPlaces);
        const moved = before.filter((place, at) => place !== after[at]);
        if (lessMotion)
            assert.deepEqual(moved, [], 'a cloud moved');
        else
            assert.notDeepEqual(moved, [], 'the clouds stood still');
    }));
}

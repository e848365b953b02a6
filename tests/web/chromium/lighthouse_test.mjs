// Lighthouse gives the site full marks for accessibility, best practices and SEO on the desktop
// and the mobile form factor. Its performance figures are the benchmark's (bench/web).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { siteFolder } from './support.mjs';
import { startSiteServer } from '../support/site_server.mjs';
import { audit, formFactors } from '../support/lighthouse.mjs';

let server;
before(async () => {
    assert.ok(existsSync(join(siteFolder, 'index.html')), `no site at ${siteFolder} (BAFIK_SITE)`);
    server = await startSiteServer({ '/': siteFolder });
});
after(() => server?.close());

const fullMarks = ['accessibility', 'best-practices', 'seo'];

for (const formFactor of Object.keys(formFactors)) {
    test(`on the ${formFactor} form factor: ${fullMarks.join(', ')} at 100`, async () => {
        const { scores, lost } = await audit(`${server.origin}/`, formFactor);
        for (const category of fullMarks)
            assert.equal(scores[category], 100, `${category} lost points on ${lost[category].join('; ')}`);
    });
}

// Lighthouse's performance figures for the site, on the desktop and the mobile form factor: its
// score and the metrics it is made of, as the web's own tooling rates a page's load.
import { audit, formFactors } from '../../tests/web/support/lighthouse.mjs';

export async function measureLighthouse(origin) {
    const found = {};
    for (const formFactor of Object.keys(formFactors)) {
        const { scores, metrics } = await audit(`${origin}/`, formFactor);
        found[formFactor] = { performance: scores.performance, metrics };
    }
    return found;
}

// Lighthouse's audit of the site in Debian's Chromium (CHROME_PATH, or /usr/bin/chromium), on
// the desktop and the mobile form factor: each category's score out of 100, the audits that lost
// points, and the performance metrics. The tests read the first three categories, the benchmark
// the performance.
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';

// Lighthouse's own default is the mobile form factor: a phone on a throttled network and CPU.
export const formFactors = { desktop: desktopConfig, mobile: undefined };

const metrics = [
    'first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
    'cumulative-layout-shift', 'speed-index',
];

export async function audit(url, formFactor) {
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROME_PATH ?? '/usr/bin/chromium', headless: true,
        // As playwright starts it for the other tests: the sandbox refuses to run as root.
        args: ['--no-sandbox'],
    });
    try {
        const page = await browser.newPage();
        const { lhr } = await lighthouse(url, { logLevel: 'error', output: 'json' },
                                         formFactors[formFactor], page);
        if (lhr.runtimeError)
            throw new Error(`Lighthouse could not audit ${url}: ${lhr.runtimeError.message}`);
        const scores = {};
        const lost = {};
        for (const [name, category] of Object.entries(lhr.categories)) {
            scores[name] = Math.round(category.score * 100);
            lost[name] = category.auditRefs.filter(({ id, weight }) => weight > 0
                && lhr.audits[id].score !== null && lhr.audits[id].score < 1)
                .map(({ id }) => `${id}: ${lhr.audits[id].title}`);
        }
        const measured = Object.fromEntries(metrics.map((id) => [id, lhr.audits[id].numericValue]));
        return { scores, lost, metrics: measured };
    } finally {
        await browser.close();
    }
}

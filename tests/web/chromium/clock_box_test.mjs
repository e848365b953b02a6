// The clock and the date stand whole in their frames in every locale's form, read in pixels: the
// design's size where the text fits at it, and only as much smaller as it must be where it would
// be cut (here ar-EG's and el-GR's times, with their words for the evening).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { control, startBrowser } from './support.mjs';
import { design } from '../../support/expected_design.mjs';
import { distance, pixel, pixelsOf } from '../pixels/pixels.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// Late in the evening at the end of a year: most locales' widest hours and dates.
const moment = new Date('2027-12-30T22:38:58Z');
const locales = [
    { locale: 'sk-SK' }, { locale: 'en-US' }, { locale: 'de-DE' }, { locale: 'ja-JP' },
    // Written in Arabic-Indic digits; the tail of its word for the evening reaches below the box.
    { locale: 'ar-EG', digits: /^[^0-9]*$/, cut: 'Label3' },
    { locale: 'el-GR', cut: 'Label3' },
];
const labels = design.window.labels.filter(({ name }) => ['Label3', 'Label4'].includes(name));
// A pixel is ink where the text changes it by more than this in a colour channel.
const inkDifference = 24;
// Shrunk no more than it must be: this much larger, the text would be cut.
const larger = 1.1;

// The label's text at a size, in a copy of the label over it (the page sets the label's own size
// again at every tick of the clock), and where its box is, less its frame, in CSS pixels.
async function setAt(page, name, pixels) {
    return control(page, name).evaluate((label, size) => {
        document.querySelector('[data-copy]')?.remove();
        label.style.visibility = size === null ? '' : 'hidden';
        const style = getComputedStyle(label);
        const box = label.getBoundingClientRect();
        const border = parseFloat(style.borderLeftWidth);
        if (size !== null) {
            const copy = label.cloneNode(true);
            copy.dataset.copy = '';
            copy.removeAttribute('data-control');
            copy.style.visibility = '';
            copy.style.fontSize = `${size}px`;
            label.after(copy);
        }
        return {
            text: label.textContent, set: parseFloat(style.fontSize),
            inside: {
                left: Math.round(box.left + border), top: Math.round(box.top + border),
                width: Math.round(box.width - 2 * border), height: Math.round(box.height - 2 * border),
            },
        };
    }, pixels);
}

// Whether the text's ink (where the label with its text differs from the label without) stands a
// pixel clear of the frame at the sides and the bottom: a text cut by its box leaves ink on the
// box's edge. (At the top the text stands where the design sets it, a pixel below the frame.)
async function standsWhole(page, label, pixels) {
    const { inside } = await setAt(page, label.name, pixels);
    const shown = PNG.sync.read(await page.screenshot());
    await page.locator('[data-copy] span').evaluate((text) => { text.style.visibility = 'hidden'; });
    const bare = PNG.sync.read(await page.screenshot());
    await setAt(page, label.name, null);
    const ink = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity };
    for (const [x, y] of pixelsOf(inside)) {
        if (distance(pixel(shown, x, y), pixel(bare, x, y)) > inkDifference) {
            ink.left = Math.min(ink.left, x);
            ink.right = Math.max(ink.right, x);
            ink.top = Math.min(ink.top, y);
            ink.bottom = Math.max(ink.bottom, y);
        }
    }
    assert.ok(ink.right >= ink.left, `${label.name} left no ink at ${pixels} px`);
    const { left, top, width, height } = inside;
    return ink.left > left && ink.right < left + width - 1 && ink.bottom < top + height - 1;
}

// The game in the locale at the moment, its timers standing still (the page's timeouts are kept,
// never run): the clock keeps the text it wrote at the start, and the clouds stand at the right,
// clear of the clock (the random source's largest draws).
async function openAt(locale) {
    const context = await session.browser.newContext({
        viewport: { width: 1280, height: 800 }, locale, timezoneId: 'UTC',
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.clock.setFixedTime(moment);
    await page.addInitScript(() => {
        window.setTimeout = () => 0;
        Math.random = () => 0.99;
    });
    await page.goto(`${session.server.origin}/`);
    await page.waitForFunction(() => document.querySelector('section.window.game:not([data-first-frame]) [data-control=Label4]')?.textContent);
    return { context, page, errors };
}

for (const { locale, digits, cut } of locales) {
    test(`the clock and the date whole in their frames in ${locale}`, async () => {
        const { context, page, errors } = await openAt(locale);
        try {
            const expected = await page.evaluate((at) => [
                new Intl.DateTimeFormat(undefined, { timeStyle: 'medium' }).format(at),
                new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(at),
            ], moment.getTime());
            for (const [at, label] of labels.entries()) {
                const { text, set } = await setAt(page, label.name, null);
                assert.equal(text, expected[at]);
                const where = `${label.name} "${text}" at ${set} px`;
                if (digits)
                    assert.match(text, digits, `${where} is not in the locale's digits`);
                assert.equal(await standsWhole(page, label, set), true, `${where} is cut`);
                const wholeAsDesigned = await standsWhole(page, label, label.pixels);
                assert.equal(wholeAsDesigned, label.name !== cut,
                             `${label.name} "${text}" would${label.name === cut ? ' not' : ''} be cut at the design's size`);
                if (wholeAsDesigned) {
                    assert.equal(set, label.pixels, `${where}: it stands whole at the design's size`);
                } else {
                    assert.ok(set < label.pixels);
                    assert.equal(await standsWhole(page, label, set * larger), false,
                                 `${where}: it is smaller than it must be`);
                }
            }
            assert.deepEqual(errors, []);
        } finally {
            await context.close();
        }
    });
}

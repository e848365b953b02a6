// axe-core finds nothing to report on the page in any state a player meets: before a game, in one,
// paused, with each menu open, under each notice, with About, at the end of a run; on a desktop and
// on a phone. Every rule runs, the experimental ones among them, but for one finding that is the
// design's own: About's title is orange on white, as the game has always drawn it.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, answerNotice, choose, control, hitFace, menuItem, openNotice, readNotice,
    startBrowser, startGame, withGame,
} from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// About's title in the design's orange on About's white: the design's colours, kept as they are.
const designsOwn = ({ id, aboutTitle }) => id === 'color-contrast' && aboutTitle;

// What axe-core finds, each finding as its rule and the elements it found it on.
async function findings(page) {
    // Put in through the DevTools protocol: the page's Content-Security-Policy rightly refuses
    // any script of the page's own that is not one of the site's files.
    if (!await page.evaluate(() => 'axe' in window))
        await page.evaluate(axeSource);
    await page.evaluate(() => {
        window.isAboutTitle = (element) => element?.closest('.about') !== null
            && element.dataset.control === 'lblTitle';
    });
    const violations = await page.evaluate(async () => {
        const rules = axe.getRules().map(({ ruleId }) => ruleId);
        const { violations: found } = await axe.run(document, {
            runOnly: { type: 'rule', values: rules },
            resultTypes: ['violations'],
        });
        return found.map(({ id, nodes }) => nodes.map(({ target }) => ({
            id, target, aboutTitle: target.length === 1 && isAboutTitle(document.querySelector(target[0])),
        })));
    });
    return violations.flat().filter((finding) => !designsOwn(finding))
        .map(({ id, target }) => `${id}: ${target.join(' ')}`);
}

const endedSection = (page) => page.locator('section.ended');

const states = [
    { name: 'before a game', reach: async () => {} },
    { name: 'in a game', reach: (page) => startGame(page, 'mnuStredna') },
    {
        name: 'paused',
        reach: async (page) => {
            await startGame(page, 'mnuLahka');
            await hitFace(page, 1);
            await page.keyboard.press('Control+p');
            await control(page, 'lblPauza').waitFor();
        },
    },
    { name: 'with Hra open', reach: (page) => choose(page, ['Hra']) },
    { name: 'with Nová hra open', reach: (page) => choose(page, ['Hra', 'mnuStart']) },
    { name: 'with O hre open', reach: (page) => choose(page, ['About']) },
    {
        name: 'with Hra open from the keyboard, an item highlighted',
        reach: async (page) => {
            await page.keyboard.press('F10');
            await page.keyboard.press('ArrowDown');
            await menuItem(page, 'mnuStart').waitFor();
        },
    },
    {
        name: 'under the game-over notice',
        reach: async (page) => {
            await startGame(page, 'mnuTazka');
            await hitFace(page, 1);
            await readNotice(page);
        },
    },
    { name: 'under the quit question', reach: (page) => choose(page, ['Hra', 'mnuKoniec']) },
    { name: 'under the first rules', reach: (page) => choose(page, ['About', 'mnuPravidla']) },
    {
        name: 'under the second rules',
        reach: async (page) => {
            await choose(page, ['About', 'mnuPravidla']);
            await answerNotice(page, 'Ok');
        },
    },
    { name: 'under the credits', reach: (page) => control(page, 'Label6').click() },
    { name: 'under the web address', reach: (page) => control(page, 'Label7').click() },
    {
        name: 'with About',
        reach: async (page) => {
            await choose(page, ['About', 'mnuAbout']);
            await aboutWindow(page).waitFor();
        },
    },
    {
        name: 'under About\'s system info',
        reach: async (page) => {
            await choose(page, ['About', 'mnuAbout']);
            await aboutWindow(page).locator('[data-control=cmdSysInfo]').click();
        },
    },
    {
        name: 'at the end of a run',
        reach: async (page) => {
            await choose(page, ['Hra', 'mnuKoniec']);
            await answerNotice(page, 'Yes');
            await endedSection(page).waitFor();
        },
    },
];

const screens = [
    { name: 'a desktop', options: {} },
    {
        name: 'a phone',
        options: { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
    },
];

for (const screen of screens) {
    for (const { name, reach } of states) {
        test(`on ${screen.name}, ${name}: nothing found`, () => withGame(session, screen.options, async (page) => {
            await reach(page);
            if (name.startsWith('under'))
                await openNotice(page).waitFor();
            assert.deepEqual(await findings(page), []);
        }));
    }
}

test('the design\'s own colours are all that is let through, and they are still found', () => withGame(session, {}, async (page) => {
    await choose(page, ['About', 'mnuAbout']);
    await aboutWindow(page).waitFor();
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
        const { violations } = await axe.run(document, { runOnly: { type: 'rule', values: ['color-contrast'] } });
        return violations.flatMap(({ id, nodes }) => nodes.map(({ target }) => {
            const element = document.querySelector(target[0]);
            return { id, aboutTitle: element.closest('.about') !== null && element.dataset.control === 'lblTitle' };
        }));
    });
    assert.deepEqual(found, [{ id: 'color-contrast', aboutTitle: true }],
                     'About\'s title is not the one finding of its colours');
}));

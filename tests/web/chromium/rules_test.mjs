// The rules: two notices, the second only once the first is answered, each with its heading on a
// line of its own where the game's text breaks.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    answerNotice, choose, openNotice, readNotice, shownAs, startBrowser, withGame,
} from './support.mjs';
import { notices } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// The heading's line and where the body's first line starts, as drawn.
const headingLayout = (dialog) => {
    const [heading, body] = [...dialog.querySelector('.notice-text').childNodes]
        .filter((node) => node.nodeType === Node.TEXT_NODE);
    const rectsOf = (node) => {
        const range = document.createRange();
        range.selectNodeContents(node);
        return [...range.getClientRects()].filter((rect) => rect.width > 0);
    };
    const headingRects = rectsOf(heading);
    return {
        heading: heading.textContent,
        headingLines: headingRects.length,
        bodyBelow: rectsOf(body)[0].top >= headingRects.at(-1).bottom - 1,
        bodyLeftAligned: Math.abs(rectsOf(body)[0].left - headingRects[0].left) < 1,
    };
};

async function expectRulesNotice(page, expected) {
    assert.deepEqual(await readNotice(page), shownAs(expected));
    assert.equal(await page.locator('dialog.notice').count(), 1, 'more than one notice at a time');
    assert.deepEqual(await openNotice(page).evaluate(headingLayout), {
        heading: expected.text.split('\r')[0], headingLines: 1, bodyBelow: true, bodyLeftAligned: true,
    });
}

const answers = [
    { name: 'OK', answer: (page) => answerNotice(page, 'Ok') },
    { name: 'Return', answer: (page) => page.keyboard.press('Enter') },
    { name: 'Escape', answer: (page) => page.keyboard.press('Escape') },
];

for (const { name, answer } of answers) {
    test(`Pravidlá shows its two notices in turn, each answered by ${name}`, () => withGame(session, {}, async (page) => {
        await choose(page, ['About', 'mnuPravidla']);
        await expectRulesNotice(page, notices.firstRules);
        await answer(page);
        await page.waitForFunction((title) =>
            document.querySelector('dialog.notice[open] h2')?.textContent === title, notices.secondRules.title);
        await expectRulesNotice(page, notices.secondRules);
        await answer(page);
        await page.locator('dialog.notice').waitFor({ state: 'detached' });
    }));
}

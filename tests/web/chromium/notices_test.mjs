// Every notice the game shows, opened as the player opens it, read whole: its title, its text and
// its buttons, and every line of its text inside the dialog, uncut and uncovered, on a desktop's
// screen and on a phone's.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, answerNotice, choose, control, hitFace, openNotice, readNotice, shownAs, startBrowser,
    startGame, withGame,
} from './support.mjs';
import { notices } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

const cases = [
    {
        name: 'game over', expected: notices.gameOver(1, true),
        open: async (page) => {
            await startGame(page, 'mnuTazka');
            await hitFace(page, 1);
        },
    },
    { name: 'quit question', expected: notices.quit, open: (page) => choose(page, ['Hra', 'mnuKoniec']) },
    {
        name: 'first rules', expected: notices.firstRules,
        open: (page) => choose(page, ['About', 'mnuPravidla']),
    },
    {
        name: 'second rules', expected: notices.secondRules,
        open: async (page) => {
            await choose(page, ['About', 'mnuPravidla']);
            await answerNotice(page, 'Ok');
        },
    },
    { name: 'credits', expected: notices.credits, open: (page) => control(page, 'Label6').click() },
    { name: 'web', expected: notices.web, open: (page) => control(page, 'Label7').click() },
    {
        name: 'system info', expected: notices.systemInfo,
        open: async (page) => {
            await choose(page, ['About', 'mnuAbout']);
            await aboutWindow(page).locator('[data-control=cmdSysInfo]').click();
        },
    },
];

const screens = [
    { name: 'desktop', viewport: { width: 1024, height: 768 } },
    { name: 'phone', viewport: { width: 360, height: 740 }, deviceScaleFactor: 3 },
];

// Where the text's lines fall, against the dialog's box and the screen, and what is drawn at the
// middle of each line.
function textLayout(dialog) {
    const plain = (rect) => ({ left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom });
    const text = dialog.querySelector('.notice-text');
    const range = document.createRange();
    range.selectNodeContents(text);
    const lines = [...range.getClientRects()].filter((rect) => rect.width > 0);
    return {
        dialog: plain(dialog.getBoundingClientRect()),
        screen: { left: 0, top: 0, right: innerWidth, bottom: innerHeight },
        lines: lines.map(plain),
        buttons: [...dialog.querySelectorAll('button')].map((button) => plain(button.getBoundingClientRect())),
        uncovered: lines.map((rect) => text.contains(document.elementFromPoint(
            (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2))),
        scrolls: text.scrollWidth > text.clientWidth || text.scrollHeight > text.clientHeight,
        modal: dialog.matches(':modal'),
    };
}

const inside = (inner, outer) => inner.left >= outer.left && inner.right <= outer.right
    && inner.top >= outer.top && inner.bottom <= outer.bottom;

for (const screen of screens) {
    for (const { name, expected, open } of cases) {
        test(`the ${name} notice is shown whole on a ${screen.name}`, () => withGame(session, screen, async (page) => {
            await open(page);
            assert.deepEqual(await readNotice(page), shownAs(expected));
            const layout = await openNotice(page).evaluate(textLayout);
            assert.equal(layout.modal, true);
            assert.ok(inside(layout.dialog, layout.screen), 'the dialog stands on the screen');
            assert.ok(layout.lines.length >= expected.text.split('\r').length);
            for (const line of layout.lines)
                assert.ok(inside(line, layout.dialog), `a line of the text leaves the dialog: ${JSON.stringify(line)}`);
            for (const button of layout.buttons)
                assert.ok(inside(button, layout.dialog), 'a button leaves the dialog');
            assert.deepEqual(layout.uncovered, layout.lines.map(() => true), 'a line is covered');
            assert.equal(layout.scrolls, false, 'the text is cut');
        }));
    }
}

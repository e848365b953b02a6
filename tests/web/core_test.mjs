// The core as the web page will load it, driven under node by a recording page in JS.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';

import {
    bestScore, bestScoreToolTip, bestDifficulty, coreNotice, design as expected, difficulties,
    gameOverNotice, labelCaptions, menuLetters, noDifficulty, noticeRows, remarks, score, timeToolTip,
} from '../support/expected_design.mjs';

const greetings = remarks.greetings;
const quitQuestion = coreNotice(noticeRows.quit);
const gameOver = (points) => coreNotice(gameOverNotice(points, true));

const modulePath = process.env.BAFIK_CORE;
assert.ok(modulePath, 'BAFIK_CORE names the built bafik_core.mjs');
const { default: createBafikCore } = await import(modulePath);
// Node's fetch takes no file path: the wasm's bytes are handed over as a page could too.
const core = await createBafikCore({
    wasmBinary: readFileSync(modulePath.replace(/\.mjs$/, '.wasm')),
});

// The page's side: it keeps what it was last told and when the core wants to be woken.
class RecordingPage {
    constructor(clock) {
        this.clock = clock;
        this.captions = new Map();
        this.toolTips = new Map();
        this.visible = new Map();
        this.enabled = new Map();
        this.lefts = new Map();
        this.tops = new Map();
        this.pictures = new Map();
        this.notices = [];
        this.programEnds = 0;
        this.closesRefused = 0;
        this.aboutShown = 0;
        this.wakeAt = undefined;
        this.schedules = 0;
    }
    setCaption(name, text) { this.captions.set(name, text); }
    setToolTip(name, text) { this.toolTips.set(name, text); }
    setVisible(name, shown) { this.visible.set(name, shown); }
    setEnabled(name, enabled) { this.enabled.set(name, enabled); }
    setLeft(name, twips) { this.lefts.set(name, twips); }
    setTop(name, twips) { this.tops.set(name, twips); }
    copyPicture(from, to) { this.pictures.set(to, from); }
    // Held open: the player answers later, from the test.
    showNotice(notice, answer) { this.notices.push({ notice, answer, at: this.clock.now() }); }
    refuseClose() { ++this.closesRefused; }
    endProgram() { ++this.programEnds; }
    showAbout() { ++this.aboutShown; }
    scheduleTimers(at) { this.wakeAt = at; ++this.schedules; }
}

function start({ draw = 0.5, now = 5000 } = {}) {
    const clock = {
        t: now,
        now() { return this.t; },
        timeText: () => '14:03:27',
        dateText: () => '26. 12. 2025',
    };
    const random = { value: draw, next() { return this.value; } };
    const page = new RecordingPage(clock);
    const game = new core.Game(page, clock, random);
    game.load();
    // As the page's setTimeout would: woken exactly when told, until the given moment.
    const advanceTo = (until) => {
        while (page.wakeAt !== null && page.wakeAt <= until) {
            clock.t = page.wakeAt;
            game.runTimers();
        }
        clock.t = until;
    };
    return { game, page, clock, random, advanceTo };
}

test('start-up writes the design\'s captions, the clock and a greeting for every draw', async (t) => {
    const lastBelowOne = 1 - 2 ** -24;
    const cases = [
        { draw: 0, greeting: greetings[0], oblak1: 0 },
        { draw: 0.5, greeting: greetings[2], oblak1: 2820 },
        { draw: lastBelowOne, greeting: greetings[4], oblak1: 5640 },
        // Math.random() can give this; in single precision it would round up to 1.
        { draw: 1 - 2 ** -30, greeting: greetings[4], oblak1: 5640 },
    ];
    for (const { draw, greeting, oblak1 } of cases) {
        await t.test(`draw ${draw}`, () => {
            const { game, page } = start({ draw });
            assert.equal(page.captions.get('lblInfo'), greeting);
            assert.equal(page.lefts.get('oblak1'), oblak1);
            assert.equal(page.captions.get('Label1'), score(0));
            assert.equal(page.captions.get('Label2'), bestScore(0));
            assert.equal(page.captions.get('Label3'), '14:03:27');
            assert.equal(page.captions.get('Label4'), '26. 12. 2025');
            assert.equal(page.captions.get('Label8'), noDifficulty);
            assert.equal(page.toolTips.get('Label3'), timeToolTip('14:03:27'));
            assert.equal(page.toolTips.get('Label2'), bestScoreToolTip(0));
            // The clouds' movers, 100 ms from the clock's now, come first.
            assert.equal(page.wakeAt, 5100);
            game.delete();
        });
    }
});

test('a game at each difficulty ends when its countdown runs out, once the notice is answered', async (t) => {
    for (const { item, caption, word, limit } of Object.values(difficulties)) {
        await t.test(item, () => {
            const { game, page, clock, advanceTo } = start();
            game.click(item);
            assert.equal(page.captions.get('Label8'), caption);
            assert.equal(page.enabled.get('mnuStart'), false);
            // The first face has no time limit.
            advanceTo(clock.t + 5000);
            assert.equal(page.notices.length, 0);
            assert.equal(page.visible.get('bafo'), true);

            game.click('bafo');
            // The next hit comes just in time, and restarts the countdown.
            advanceTo(clock.t + limit - 10);
            assert.equal(page.visible.get('bafo'), true);
            game.click('bafo');
            assert.equal(page.captions.get('Label1'), score(2));
            const lastHit = clock.t;
            advanceTo(lastHit + limit - 1);
            assert.equal(page.notices.length, 0);
            advanceTo(lastHit + limit);
            assert.equal(page.notices.length, 1);
            assert.deepEqual(page.notices[0].notice, gameOver(2));
            assert.equal(page.notices[0].at, lastHit + limit);

            // Behind the open notice the game stands as it ended, and no second one comes.
            advanceTo(clock.t + 3000);
            assert.equal(page.notices.length, 1);
            assert.equal(page.enabled.get('mnuStart'), false);
            assert.equal(page.captions.get('Label2'), bestScore(0));

            page.notices[0].answer('Ok');
            assert.equal(page.enabled.get('mnuStart'), true);
            assert.equal(page.enabled.get('mnuPauza'), false);
            assert.equal(page.captions.get('Label2'), bestScore(2));
            assert.equal(page.captions.get('Label5'), bestDifficulty(word));
            assert.equal(page.captions.get('Label8'), noDifficulty);
            assert.throws(() => page.notices[0].answer('Ok'), /answered already/);
            game.delete();
        });
    }
});

test('the quit question, answered later, ends the program or refuses the close', async (t) => {
    const cases = [
        { event: 'click', answer: 'Yes', programEnds: 1, closesRefused: 0 },
        { event: 'click', answer: 'No', programEnds: 0, closesRefused: 0 },
        { event: 'unload', answer: 'Yes', programEnds: 0, closesRefused: 0 },
        { event: 'unload', answer: 'No', programEnds: 0, closesRefused: 1 },
    ];
    for (const { event, answer, programEnds, closesRefused } of cases) {
        await t.test(`${event} ${answer}`, () => {
            const { game, page } = start();
            if (event === 'click')
                game.click('mnuKoniec');
            else
                game.unload();
            assert.equal(page.notices.length, 1);
            assert.deepEqual(page.notices[0].notice, quitQuestion);
            assert.equal(page.programEnds + page.closesRefused, 0);
            // A question has no OK button.
            assert.throws(() => page.notices[0].answer('Ok'), RangeError);
            page.notices[0].answer(answer);
            assert.equal(page.programEnds, programEnds);
            assert.equal(page.closesRefused, closesRefused);
            game.delete();
        });
    }
});

test('an answer to a notice, like every other event, ends by telling the page when to wake the timers', async (t) => {
    const cases = [
        { name: 'the end of a game', show: (game, advanceTo, clock) => {
            game.click('mnuLahka');
            game.click('bafo');
            advanceTo(clock.t + 60_000);
        }, answer: 'Ok' },
        { name: 'the quit question', show: (game) => game.click('mnuKoniec'), answer: 'No' },
    ];
    for (const { name, show, answer } of cases) {
        await t.test(name, () => {
            const { game, page, clock, advanceTo } = start();
            show(game, advanceTo, clock);
            assert.equal(page.notices.length, 1);
            const told = page.schedules;
            page.notices[0].answer(answer);
            assert.equal(page.schedules, told + 1, 'the page was not told after the answer');
            assert.equal(page.wakeAt, game.nextTick());
            game.delete();
        });
    }
});

test('a game that goes leaves another game\'s notice to be answered', () => {
    const { game, page } = start();
    game.click('mnuKoniec');
    const other = start();
    other.game.delete();
    page.notices[0].answer('Yes');
    assert.equal(page.programEnds, 1);
    game.delete();
});

test('a new interval set in a timer\'s own tick counts from that tick', () => {
    const { game, random, advanceTo } = start({ now: 0 });
    // The wind's interval at start-up: 3000 + 0.5 * 10001, rounded down.
    assert.deepEqual(game.timerState('Timer4'), { enabled: true, interval: 8000, due: 8000 });
    random.value = 0;
    advanceTo(8000);
    assert.deepEqual(game.timerState('Timer4'), { enabled: true, interval: 3000, due: 11000 });
    game.delete();
});

test('a page that slept ticks each timer once and counts afresh from then', () => {
    const { game, page, clock } = start({ now: 0 });
    const before = page.lefts.get('oblak1');
    clock.t = 10_000;
    game.runTimers();
    // The wind blows to the left at 10 twips a tick, with every draw at 0.5.
    assert.equal(page.lefts.get('oblak1'), before - 10);
    assert.deepEqual(game.timerState('Timer5'), { enabled: true, interval: 100, due: 10_100 });
    // The wind, due at 8000, set its new interval when it ticked, at 10 000.
    assert.deepEqual(game.timerState('Timer4'), { enabled: true, interval: 8000, due: 18_000 });
    assert.equal(page.wakeAt, 10_100);
    game.delete();
});

test('names and draws the design does not know are refused', async (t) => {
    for (const name of ['Hra', 'mnu', 'nic', '', 'Timer1']) {
        await t.test(`click ${JSON.stringify(name)}`, () => {
            const { game } = start();
            assert.throws(() => game.click(name), RangeError);
            game.delete();
        });
    }
    for (const draw of [1, -0.25, NaN]) {
        await t.test(`draw ${draw}`, () => {
            const clock = { now: () => 0, timeText: () => '', dateText: () => '' };
            const page = new RecordingPage(clock);
            const game = new core.Game(page, clock, { next: () => draw });
            assert.throws(() => game.load(), RangeError);
            game.delete();
        });
    }
});

test('the designs are plain objects the page can draw everything from', () => {
    const design = core.windowDesign();
    assert.equal(design.caption, expected.window.title);
    assert.equal(design.clientWidth, expected.window.clientSize[0] * expected.twipsPerPixel);
    assert.equal(design.clientHeight, expected.window.clientSize[1] * expected.twipsPerPixel);
    const captions = Object.fromEntries(design.labels.map((label) => [label.name, label.caption]));
    assert.equal(captions.Label8, labelCaptions.Label8);
    assert.equal(captions.Label5, labelCaptions.Label5);
    assert.equal(captions.Label6, labelCaptions.Label6);
    for (const label of design.labels) {
        assert.ok(['Left', 'Centre'].includes(label.look.alignment), label.name);
        assert.ok(label.look.fontPixels > 0, label.name);
        assert.equal(Object.keys(label.look.colour).length, 3, label.name);
    }
    for (const picture of design.pictures)
        assert.equal(typeof picture.look.accessibleName, 'string', picture.name);
    assert.equal(design.pictures.find((p) => p.name === 'bafo').look.picture, null);
    assert.equal(design.look.background, 'landscape.jpg');

    // Every control drawn is named once in the stacking order, and every name reaches the game.
    const drawn = [...design.labels, ...design.pictures, ...design.lines].map((c) => c.name);
    assert.deepEqual([...design.stackingOrder].sort(), [...new Set(drawn)].sort());
    const menuItems = design.menus.filter((menu) => menu.control !== null).map((m) => m.control);
    const { game } = start();
    for (const name of [...drawn, ...menuItems])
        game.mouseMove(name);
    game.delete();

    const koniec = design.menus.find((menu) => menu.name === 'mnuKoniec');
    assert.deepEqual(koniec, {
        name: 'mnuKoniec', caption: menuLetters.mnuKoniec, parent: 'Hra', enabled: true,
        shortcut: 'Ctrl+K', control: 'mnuKoniec',
    });
    assert.equal(design.menus.find((menu) => menu.name === 'Hra').parent, null);
    assert.deepEqual(design.timers.find((timer) => timer.name === 'Timer3'),
                     { name: 'Timer3', interval: 900, enabled: true });

    const about = core.aboutDesign();
    assert.equal(about.caption, expected.about.title);
    assert.equal(about.clientWidth, expected.about.clientSize[0] * expected.twipsPerPixel);
    assert.equal(about.version, process.env.BAFIK_RELEASE);
    assert.equal(about.labels.find((label) => label.name === about.versionLabel).text, null);
    assert.equal(about.buttons[0].caption, expected.about.buttons.ok);
    const title = about.labels.find((label) => label.name === 'lblTitle');
    assert.equal(title.colour.green, expected.about.titleColour[1]);
    const titleRow = expected.about.labels.find((label) => label.name === 'lblTitle');
    assert.deepEqual([title.fontPixels, title.bold], [titleRow.pixels, titleRow.bold]);
    assert.deepEqual(core.systemInfoMissingNotice(), coreNotice(noticeRows.systemInfo));
});

test('the window model says what each control shows, what the player reaches and whether a game is on', () => {
    const design = core.windowDesign();
    const { game, page, clock, advanceTo } = start();
    const maker = design.labels.find((row) => row.name === 'Label6');
    assert.deepEqual(game.control('Label6'), {
        visible: true, enabled: true, caption: maker.caption, toolTip: '', picture: null,
        left: maker.left, top: maker.top,
    });
    const pause = design.menus.find((row) => row.name === 'mnuPauza');
    assert.deepEqual(game.control('mnuPauza'), {
        visible: true, enabled: false, caption: pause.caption, toolTip: '', picture: null,
        left: null, top: null,
    });
    assert.equal(game.reachable('bafo'), false);
    assert.equal(game.reachable('mnuLahka'), true);
    assert.equal(game.gameOn(), false);

    game.click('mnuLahka');
    advanceTo(clock.t + 10);
    const face = game.control('bafo');
    assert.equal(face.visible, true);
    assert.deepEqual([face.left, face.top], [page.lefts.get('bafo'), page.tops.get('bafo')]);
    assert.equal(face.picture, page.pictures.get('bafo'));
    // A game locks the new-game menu, and so every difficulty in it, paused or not.
    assert.equal(game.gameOn(), true);
    assert.equal(game.reachable('mnuStart'), false);
    assert.equal(game.reachable('mnuLahka'), false);
    game.click('mnuPauza');
    assert.equal(game.gameOn(), true);
    assert.equal(game.reachable('bafo'), false);
    assert.equal(game.reachable('lblPauza'), true);
    assert.equal(game.control('mnuPauza').caption, page.captions.get('mnuPauza'));
    assert.notEqual(game.control('mnuPauza').caption, pause.caption);
    assert.throws(() => game.reachable('Label9'), /no control Label9/);
    game.delete();
});

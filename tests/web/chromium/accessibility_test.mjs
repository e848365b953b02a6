// What Chromium tells assistive technology about the page: the pictures and labels of the game
// window with their tooltips, its menus and their states, a notice as a modal dialog, About.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    aboutWindow, choose, control, gameWindow, menuItem, readNotice, startBrowser, startGame,
    textOf, waitMs, withGame,
} from './support.mjs';
import {
    aboutCaption, about, bestScore, bestScoreToolTip, cloudName, credits, dateToolTip, faceName,
    menuCaptions, noBestDifficulty, noBestDifficultyToolTip, noDifficulty, notices, pause, score,
    timeToolTip, webAddress,
} from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// The nodes of the tree that are not ignored, each with its role, name, description, properties
// and its own text: that of its text children, ignored nodes between them and it looked through.
async function accessibilityTree(page) {
    const client = await page.context().newCDPSession(page);
    let nodes;
    try {
        ({ nodes } = await client.send('Accessibility.getFullAXTree'));
    } finally {
        await client.detach();
    }
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const ownText = (node) => (node.childIds ?? []).map((id) => byId.get(id)).map((child) => {
        if (child?.role?.value === 'StaticText')
            return child.name.value;
        return child?.ignored ? ownText(child) : '';
    }).join('');
    return nodes.filter((node) => !node.ignored).map((node) => ({
        role: node.role?.value,
        name: node.name?.value ?? '',
        description: node.description?.value ?? '',
        properties: Object.fromEntries((node.properties ?? []).map(({ name, value }) => [name, value.value])),
        text: ownText(node),
    }));
}

const named = (tree, role) => tree.filter((node) => node.role === role).map((node) => node.name);
const descriptionOf = (tree, text) => tree.find((node) => node.text === text)?.description;

// The tree with the clock's texts it was read at: read again until the clock stood still from
// before the tree was read until after, as it moves on every second.
async function treeWithClock(page) {
    const clockNow = async () => ({
        time: await textOf(page, 'Label3'), date: await textOf(page, 'Label4'),
    });
    const until = Date.now() + waitMs;
    for (;;) {
        const clock = await clockNow();
        const tree = await accessibilityTree(page);
        const after = await clockNow();
        if (after.time === clock.time && after.date === clock.date)
            return { clock, tree };
        assert.ok(Date.now() < until, 'the clock never stood still while the tree was read');
    }
}

test('the playfield before a game: clouds, labels and their tooltips', () => withGame(session, {}, async (page) => {
    const info = await textOf(page, 'lblInfo');
    const { clock, tree } = await treeWithClock(page);
    assert.deepEqual(named(tree, 'image'), [cloudName, cloudName, cloudName]);
    const texts = named(tree, 'StaticText');
    for (const text of [clock.time, clock.date, noDifficulty, score(0), bestScore(0),
        noBestDifficulty, credits, info, webAddress])
        assert.ok(texts.includes(text), `"${text}" is not read`);
    assert.ok(!texts.includes(pause), 'the hidden Pauza is read');
    assert.equal(descriptionOf(tree, bestScore(0)), bestScoreToolTip(0));
    assert.equal(descriptionOf(tree, noBestDifficulty), noBestDifficultyToolTip);
    assert.match(descriptionOf(tree, clock.time), new RegExp(`^${timeToolTip('')}\\S`));
    assert.match(descriptionOf(tree, clock.date), new RegExp(`^${dateToolTip('')}\\S`));
}));

test('the face is an image to click only while it is shown', () => withGame(session, {}, async (page) => {
    await startGame(page, 'mnuStredna');
    assert.deepEqual(named(await accessibilityTree(page), 'image').filter((name) => name === faceName),
                     [faceName]);
    await page.keyboard.press('Control+p');
    await control(page, 'lblPauza').waitFor();
    const paused = await accessibilityTree(page);
    assert.deepEqual(named(paused, 'image'), [cloudName, cloudName, cloudName]);
    assert.ok(named(paused, 'StaticText').includes(pause));
}));

// The menu bar with Hra opened, and Nová hra too where it can be: each menu beside its item,
// which is named by its caption alone (its shortcut is a property of its own).
const openMenus = ({ playing }) => {
    const m = menuCaptions;
    const start = playing
        ? [`    - menuitem "${m.mnuStart}" [disabled]`]
        : [`    - menuitem "${m.mnuStart}" [expanded]`,
           `    - menu "${m.mnuStart}":`,
           `      - menuitem "${m.mnu}" [disabled]`,
           '      - separator',
           `      - menuitem "${m.mnuLahka}"`,
           `      - menuitem "${m.mnuStredna}"`,
           `      - menuitem "${m.mnuTazka}"`];
    return [
        '- menubar:',
        `  - menuitem "${m.Hra}" [expanded]`,
        `  - menu "${m.Hra}":`,
        ...start,
        `    - menuitem "${m.mnuPauza}"${playing ? '' : ' [disabled]'}`,
        '    - separator',
        `    - menuitem "${m.mnuKoniec}"`,
        `  - menuitem "${m.About}"`,
    ].join('\n');
};

for (const playing of [false, true]) {
    test(`the menus and their states ${playing ? 'in' : 'before'} a game`, () => withGame(session, {}, async (page) => {
        if (playing)
            await startGame(page, 'mnuLahka');
        await choose(page, playing ? ['Hra'] : ['Hra', 'mnuStart']);
        const menuBar = gameWindow(page).getByRole('menubar');
        assert.equal(await menuBar.ariaSnapshot(), openMenus({ playing }));
        const shortcuts = (await accessibilityTree(page))
            .filter((node) => node.role === 'menuitem' && node.properties.keyshortcuts)
            .map((node) => [node.name, node.properties.keyshortcuts]);
        assert.deepEqual(shortcuts, [[menuCaptions.mnuPauza, 'Control+P'], [menuCaptions.mnuKoniec, 'Control+K']]);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        await menuItem(page, 'About').click();
        assert.equal(await menuBar.ariaSnapshot(), [
            '- menubar:',
            `  - menuitem "${menuCaptions.Hra}"`,
            `  - menuitem "${menuCaptions.About}" [expanded]`,
            `  - menu "${menuCaptions.About}":`,
            `    - menuitem "${menuCaptions.mnuPravidla}"`,
            '    - separator',
            `    - menuitem "${menuCaptions.mnuAbout}"`,
        ].join('\n'));
    }));
}

const modalNotices = [
    { name: 'quit question', open: (page) => choose(page, ['Hra', 'mnuKoniec']), notice: notices.quit },
    { name: 'credits', open: (page) => control(page, 'Label6').click(), notice: notices.credits },
    { name: 'first rules', open: (page) => choose(page, ['About', 'mnuPravidla']), notice: notices.firstRules },
];

for (const { name, open, notice } of modalNotices) {
    test(`the ${name} notice is a modal dialog, named by its title, described by its text`, () => withGame(session, {}, async (page) => {
        await open(page);
        await readNotice(page);
        const tree = await accessibilityTree(page);
        const dialogs = tree.filter((node) => node.role === 'dialog');
        assert.equal(dialogs.length, 1);
        assert.equal(dialogs[0].name, notice.title);
        assert.equal(dialogs[0].description, notice.text.replace('\r', ' '));
        assert.equal(dialogs[0].properties.modal, true);
        assert.deepEqual(named(tree, 'button'), notice.buttons);
        assert.deepEqual(named(tree, 'menubar'), [], 'the game window is read behind the notice');
    }));
}

test('About is a dialog beside the game window, not a modal one', () => withGame(session, {}, async (page) => {
    await choose(page, ['About', 'mnuAbout']);
    await aboutWindow(page).waitFor();
    const tree = await accessibilityTree(page);
    const dialog = tree.find((node) => node.role === 'dialog');
    assert.equal(dialog.name, aboutCaption);
    assert.notEqual(dialog.properties.modal, true);
    assert.deepEqual(named(tree, 'link'), [about.webAddress]);
    assert.ok(named(tree, 'button').includes(about.ok) && named(tree, 'button').includes(about.systemInfo));
    assert.equal(named(tree, 'menubar').length, 1, 'the game window is no longer read');
}));

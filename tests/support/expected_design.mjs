// What the JavaScript tests expect the player to see: the tests' own expected design
// (expected_design.json, which the C++ and Python tests read too), and the texts the page shows
// made from it. The captions here read as on the page, without the "&" before their letter.
import { readFileSync } from 'node:fs';

export const design = JSON.parse(readFileSync(new URL('./expected_design.json', import.meta.url), 'utf8'));

const { captions, window: gameWindow, about: aboutDialog } = design;
const byName = (rows) => Object.fromEntries(rows.map((row) => [row.name, row]));
const withoutLetter = (caption) => caption.replace('&', '');

export const windowCaption = gameWindow.title;
export const aboutCaption = aboutDialog.title;
export const closeBox = design.page.closeBox;

export const score = (n) => `${captions.score}${n}`;
export const bestScore = (n) => `${captions.bestScore}${n}`;
export const bestScoreToolTip = (n) => `${captions.bestScoreToolTip}${n}`;
export const bestDifficulty = (word) => `${captions.bestDifficulty}${word}`;
export const noBestDifficulty = bestDifficulty(captions.noBestDifficulty);
export const noBestDifficultyToolTip = `${captions.bestDifficultyToolTip}${captions.noBestDifficulty}`;
export const noDifficulty = captions.noDifficulty;
export const timeToolTip = (time) => `${captions.timeToolTip}${time}`;
export const dateToolTip = (date) => `${captions.dateToolTip}${date}`;
export const pause = captions.pauseItem;
export const resume = captions.resumeItem;

// The design's captions of the game window's labels, by name.
export const labelCaptions = Object.fromEntries(gameWindow.labels.map((label) => [label.name, label.caption]));
export const credits = labelCaptions.Label6;
export const webAddress = labelCaptions.Label7;

// By the menu item that starts a game at that difficulty.
export const difficulties = Object.fromEntries(design.difficulties.map((row) => [row.item, row]));

// Each menu item's caption by its name, with its letter as the design writes it, and as it reads.
export const menuLetters = Object.fromEntries(gameWindow.menus.map((menu) => [menu.name, menu.caption]));
export const menuCaptions = Object.fromEntries(gameWindow.menus.filter((menu) => menu.caption !== '-')
    .map((menu) => [menu.name, withoutLetter(menu.caption)]));

export const faceName = gameWindow.face;
export const cloudName = gameWindow.cloud;
export const remarks = design.remarks;

// Each notice as the core hands it over, buttons with their letters, and as the page shows it.
const buttonsOf = (kind) => (kind === 'Question'
    ? [{ answer: 'Yes', caption: design.buttons.yes }, { answer: 'No', caption: design.buttons.no }]
    : [{ answer: 'Ok', caption: design.buttons.ok }]);
export const coreNotice = ({ text, title, kind }) => ({
    text, title, kind, buttons: buttonsOf(kind), escape: kind === 'Question' ? 'No' : 'Ok',
});
const shown = ({ title, text, kind }) => ({
    title, text, buttons: buttonsOf(kind).map((button) => withoutLetter(button.caption)),
});
const gameOverText = (points, beaten) => `${design.gameOver.scored}${points}${
    beaten ? design.gameOver.beaten : design.gameOver.notBeaten}`;
export const gameOverNotice = (points, beaten) => ({
    text: gameOverText(points, beaten), title: design.gameOver.title, kind: design.gameOver.kind,
});
export const noticeRows = byName(design.notices);
export const notices = {
    gameOver: (points, beaten) => shown(gameOverNotice(points, beaten)),
    ...Object.fromEntries(design.notices.map((notice) => [notice.name, shown(notice)])),
};

// The page's own texts.
export const ended = design.page.ended;
export const playAgain = design.page.playAgain;
export const loading = design.page.loading;
export const noWebAssembly = design.page.noWebAssembly;
export const noScripts = design.page.noScripts;
export const turnHint = design.page.turnHint;

export const about = {
    ok: aboutDialog.buttons.ok,
    systemInfo: withoutLetter(aboutDialog.buttons.systemInfo),
    webAddress: byName(aboutDialog.labels).Label4.text,
    webLink: aboutDialog.webLink,
};

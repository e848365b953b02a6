// The game built from the page's own modules, as main.js builds it, with a scripted random source
// and a clock whose now() is performance.now(): the benchmark starts a game, hits the face once
// and learns how long after the hit the game-over notice came, less the limit.
import { Desk } from '/page/desk.js';
import { GameSession } from '/page/game_session.js';
import { icon, loadGame } from '/page/loading.js';

const clock = {
    now: () => performance.now(),
    timeText: () => '14:03:27',
    dateText: () => '26. 12. 2025',
};
const random = { next: () => 0.5 };

const game = await loadGame();
const session = new GameSession({
    game, desk: new Desk(document.getElementById('desk')), clock, random, icon, onEnded: () => {},
});

let noticed = null;
const showNotice = session.showNotice.bind(session);
session.showNotice = (notice, answer) => {
    const at = performance.now();
    showNotice(notice, answer);
    noticed?.(at);
};

const face = document.querySelector('[data-control=bafo]');
const later = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// One game at the level: started, the face hit once on a fresh task after `wait` ms, then left;
// the notice answered and the answer taken.
window.countdown = async (level, wait) => {
    session.window.click(level);
    while (face.hidden)
        await later(1);
    await later(wait);
    const over = new Promise((resolve) => { noticed = resolve; });
    const hitAt = performance.now();
    session.window.click('bafo');
    const noticeAt = await over;
    noticed = null;
    const dialog = document.querySelector('dialog.notice');
    dialog.querySelector('[data-answer=Ok]').click();
    // The answer reaches the game once the dialog has closed.
    while (dialog.isConnected)
        await later(1);
    return noticeAt - hitAt;
};

// The game window in a scripted state, built as the page builds it: the random source always
// gives ?draw=, the clock says 14:03:27 and 26. 12. 2025 and stands still but for the steps'
// ticks, and each ?step= happens in its order (click:NAME, a click on a control or menu item;
// tick:NAME, the clock moved on to the timer's tick, which must be the next one due).
// window.harness settles once everything is drawn, with the picture file each shown picture
// control shows, or rejects with what went wrong.

import { Desk } from '/page/desk.js';
import { GameSession } from '/page/game_session.js';
import { icon, loadGame } from '/page/loading.js';

function takeStep(session, clock, step) {
    const [kind, name] = step.split(':');
    if (kind === 'click') {
        session.window.click(name);
    } else if (kind === 'tick') {
        const { due } = session.game.timerState(name);
        if (due === null || due !== session.game.nextTick())
            throw new Error(`${name} is not the next timer to tick`);
        clock.t = due;
        session.game.runTimers();
    } else {
        throw new Error(`no such step: ${step}`);
    }
}

async function build() {
    const query = new URLSearchParams(location.search);
    const draw = Number(query.get('draw'));
    const game = await loadGame();
    const clock = {
        t: 0,
        now() { return this.t; },
        timeText: () => '14:03:27',
        dateText: () => '26. 12. 2025',
    };
    const session = new GameSession({
        game, desk: new Desk(document.getElementById('desk')), clock,
        random: { next: () => draw }, icon, onEnded: () => {},
    });
    for (const step of query.getAll('step'))
        takeStep(session, clock, step);
    const shown = [...document.querySelectorAll('.playfield img')].filter((img) => img.src);
    await Promise.all(shown.map((img) => img.decode()));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    // The picture file each shown picture control shows, for the test to read its pixels against.
    const pictures = {};
    for (const [name, control] of session.window.playfield.controls)
        if (control.kind === 'picture' && session.game.control(name).visible)
            pictures[name] = control.picture;
    return { pictures };
}

window.harness = build();

// One run of the game in the page, from its start to its end: the game window, the core's game
// behind it, its notices and its About window. The core is woken when its timers fall due.

import { AboutWindow } from './about.js';
import { pageForCore } from './core_interface.js';
import { GameWindow } from './game_window.js';
import { showNotice } from './notice.js';

// The page's own texts, beside the game's.
export const pageTexts = {
    closeBox: 'Zavrieť',
};

export class GameSession {
    // game: the core and its designs, as loadGame gives them; desk: where the windows stand;
    // onEnded: every window of the run has gone.
    constructor({ game: { core, design, about }, desk, clock, random, icon, onEnded }) {
        this.core = core;
        this.aboutDesign = about;
        this.desk = desk;
        this.clock = clock;
        this.icon = icon;
        this.onEnded = onEnded;
        this.timeout = null;
        this.game = null;
        this.about = null;
        this.closing = false;
        this.closeRefused = false;
        // The notices on the page, until each is answered.
        this.notices = new Set();
        // What the window draws from: the core's game, also once the run has let go of it.
        let model = null;
        this.window = new GameWindow(design, {
            icon,
            closeLabel: pageTexts.closeBox,
            model: {
                control: (name) => model.control(name),
                reachable: (name) => model.reachable(name),
            },
            onClick: (name) => this.game.click(name),
            onMouseMove: (name) => this.game.mouseMove(name),
            onClose: () => this.requestClose(),
        });
        this.game = new core.Game(pageForCore(this.window, this), clock, random);
        model = this.game;
        this.window.draw();
        desk.show(this.window);
        this.game.load();
    }

    get running() {
        return this.game !== null;
    }

    // A game started and not yet over: the page then asks before the tab goes.
    get playing() {
        return this.running && this.game.gameOn();
    }

    // The keys of the whole page go to the game window, which takes what is its own.
    keyDown(event) {
        this.window.keyDown(event, this.keyboard());
    }

    keyUp(event) {
        this.window.keyUp(event, this.keyboard());
    }

    keyboard() {
        return {
            running: this.running,
            noticeOpen: [...this.notices].some((dialog) => dialog.open),
            aboutHasKeyboard: this.about?.hasKeyboard() ?? false,
        };
    }

    refuseClose() {
        this.closeRefused = true;
    }

    scheduleTimers(at) {
        clearTimeout(this.timeout);
        this.timeout = null;
        if (at === null || !this.running)
            return;
        // On the clock the core keeps its timers by; rounded up, as a timeout that came a fraction
        // early would find nothing due.
        const delay = Math.max(0, Math.ceil(at - this.clock.now()));
        this.timeout = setTimeout(() => {
            this.timeout = null;
            this.game.runTimers();
        }, delay);
    }

    // Over the whole page, kept until it is answered.
    openNotice(notice, answered) {
        const dialog = showNotice(this.desk.element, notice, (button) => {
            this.notices.delete(dialog);
            answered(button);
        });
        this.notices.add(dialog);
    }

    showNotice(notice, answer) {
        this.window.closeMenus();
        const asksToClose = this.closing;
        this.openNotice(notice, (button) => {
            if (!this.running)
                return;
            this.closeRefused = false;
            answer(button);
            if (asksToClose && !this.closeRefused && this.running)
                this.closeGameWindow();
        });
    }

    // The close box: the game asks, and a Yes lets the game window go; an open About stays.
    requestClose() {
        this.closing = true;
        try {
            this.game.unload();
        } finally {
            this.closing = false;
        }
    }

    showAbout() {
        if (this.about) {
            this.desk.raise(this.about);
            this.about.focus();
            return;
        }
        this.about = new AboutWindow(this.aboutDesign, {
            icon: this.icon,
            closeLabel: pageTexts.closeBox,
            systemInfoMissing: this.core.systemInfoMissingNotice(),
            showNotice: (notice) => this.openNotice(notice, () => {}),
            onClosed: () => {
                this.about = null;
                this.endIfAllGone();
            },
        });
        this.desk.show(this.about, { beside: this.window });
        this.about.focus();
    }

    // Koniec and Áno: every window goes at once.
    endProgram() {
        this.closeGameWindow();
        this.about?.close();
    }

    closeGameWindow() {
        if (!this.running)
            return;
        clearTimeout(this.timeout);
        this.timeout = null;
        this.window.remove();
        // The core may still be inside the call that ended it: it is let go once that returns.
        const game = this.game;
        this.game = null;
        setTimeout(() => game.delete());
        this.endIfAllGone();
    }

    endIfAllGone() {
        if (!this.running && !this.about)
            this.onEnded();
    }
}

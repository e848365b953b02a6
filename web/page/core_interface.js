// The page's interface with the game's core, declared once: what the core calls on the page, each
// with what it takes, and what the page asks of the core's game. The core's side of it is
// web/page_window_operations.cpp and web/bindings.cpp; controls are named by the design's names.

// The object the core is made with. window: what draws the game window (GameWindow); run: what
// only the page can do.
export function pageForCore(window, run) {
    return {
        // (name, text): a label's or a menu item's caption; a menu item keeps its shortcut.
        setCaption: (name, text) => window.setCaption(name, text),
        // (name, text)
        setToolTip: (name, text) => window.setToolTip(name, text),
        // (name, visible: boolean)
        setVisible: (name, visible) => window.setVisible(name, visible),
        // (name, enabled: boolean)
        setEnabled: (name, enabled) => window.setEnabled(name, enabled),
        // (name, twips): moving keeps the other coordinate and the size.
        setLeft: (name, twips) => window.setLeft(name, twips),
        setTop: (name, twips) => window.setTop(name, twips),
        // (from, to): the picture control to shows the one from shows.
        copyPicture: (from, to) => window.copyPicture(from, to),
        // (notice: {text, title, kind, buttons: [{answer, caption}], escape}, answer(answer)):
        // modal; answer is called once with the button's answer when the player gives it.
        showNotice: (notice, answer) => run.showNotice(notice, answer),
        // (): inside the close box's unload, the game window stays.
        refuseClose: () => run.refuseClose(),
        // (): every window of the run goes at once.
        endProgram: () => run.endProgram(),
        // (): shown beside the game window, or brought to the front.
        showAbout: () => run.showAbout(),
        // (at: milliseconds on the clock's now(), or null): when to call the game's runTimers().
        scheduleTimers: (at) => run.scheduleTimers(at),
    };
}

// What the page asks of a game of the core (new core.Game(pageForCore(...), clock, random)):
//   load(), unload(): the window's first showing and the close box;
//   click(name), mouseMove(name): the player's input, once it counts;
//   runTimers(): when scheduleTimers said;
//   control(name): {visible, enabled, caption, toolTip, picture, left, top} as the window model
//     has it, left and top null for a control without a place;
//   reachable(name): whether a click or a mouse move on it counts now;
//   gameOn(): a game started and not yet over, paused or not;
//   delete(): the core's game goes, once no call into it is under way.

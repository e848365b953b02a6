// The game window: its frame, menus and playfield, drawn as the core's window model says, the
// window operations the core calls on it by the design's names, and the keys it takes from the
// whole page. Clicks reach the core only on what the model says the player can reach, and a
// click is a press and a release on the same control, with a mouse, a finger or a pen.

import { logicalPixels } from './grid.js';
import { MenuBar } from './menu_bar.js';
import { showPicture } from './pictures.js';
import { Playfield } from './playfield.js';
import { WindowFrame } from './window_frame.js';

// The menu bar's height, in logical pixels.
const menuBarHeight = 19;

export class GameWindow {
    // model: the core's control(name) and reachable(name); onClick, onMouseMove: input that
    // counts, for the core; onClose: the close box was pressed.
    constructor(design, { icon, closeLabel, model, onClick, onMouseMove, onClose }) {
        this.design = design;
        this.model = model;
        this.onClick = onClick;
        this.loneAlt = false;
        this.frame = new WindowFrame({
            caption: design.caption, icon, closeLabel, className: 'game', onClose,
        });
        showPicture(this.frame.icon, icon);
        this.menus = new MenuBar(design.menus, { model, onChoose: (name) => this.click(name) });
        this.playfield = new Playfield(design, {
            model,
            onPress: (name, element, event) => this.press(name, element, event),
            onMouseMove,
        });
        this.frame.body.append(this.menus.element, this.playfield.element);
        this.client = {
            width: logicalPixels(design.clientWidth),
            height: logicalPixels(design.clientHeight),
        };
    }

    get element() {
        return this.frame.element;
    }

    outerSize() {
        return WindowFrame.outerSize(this.client, menuBarHeight);
    }

    layout(grid) {
        this.frame.layout(grid, this.client, menuBarHeight);
        this.menus.element.style.height = `${grid.css(menuBarHeight)}px`;
        this.playfield.layout(grid);
    }

    // Every control and menu item as the model has it.
    draw() {
        this.menus.draw();
        this.playfield.draw();
    }

    // The window goes from the page, and nothing of it listens any more.
    remove() {
        this.element.remove();
        this.playfield.remove();
    }

    // A notice over the window closes its menus, as a modal box does on the desktop.
    closeMenus() {
        this.menus.close();
    }

    click(name) {
        if (this.model.reachable(name))
            this.onClick(name);
    }

    // The keys the game window takes from anywhere in the page, before the browser acts on them.
    // run: {running: its game is on the page, noticeOpen: a notice waits, aboutHasKeyboard}.
    keyDown(event, { running, noticeOpen, aboutHasKeyboard }) {
        this.loneAlt = event.key === 'Alt' && !event.repeat;
        if (!running)
            return;
        if (event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            const item = this.menus.shortcutFor(event.key);
            if (!item)
                return;
            // Taken from the browser (Ctrl+P would print) wherever the keyboard is, even behind a
            // notice, but only the game window's own keyboard works them, as on the desktop.
            event.preventDefault();
            if (!noticeOpen && !aboutHasKeyboard) {
                this.menus.close();
                this.click(item);
            }
            return;
        }
        if (noticeOpen)
            return;
        if (event.key === 'F10' && !event.ctrlKey && !event.altKey) {
            event.preventDefault();
            this.menus.toggleKeyboard({ firstOpen: true });
            return;
        }
        if (this.menus.active && this.menus.handleKey(event))
            event.preventDefault();
    }

    // A lone Alt gives the menus the keyboard, or takes it back.
    keyUp(event, { running, noticeOpen, aboutHasKeyboard }) {
        if (event.key !== 'Alt' || !this.loneAlt)
            return;
        this.loneAlt = false;
        event.preventDefault();
        if (running && !noticeOpen && !aboutHasKeyboard)
            this.menus.toggleKeyboard();
    }

    // Released over the control it was pressed on, wherever the pointer went between: a touch
    // keeps its events on the control it began on, so where it ends is asked of the page.
    press(name, element, down) {
        const finish = (up) => {
            if (up.pointerId !== down.pointerId)
                return;
            document.removeEventListener('pointerup', finish, true);
            document.removeEventListener('pointercancel', finish, true);
            if (up.type !== 'pointerup')
                return;
            const under = document.elementFromPoint(up.clientX, up.clientY);
            if (under && element.contains(under))
                this.click(name);
        };
        document.addEventListener('pointerup', finish, true);
        document.addEventListener('pointercancel', finish, true);
    }

    // The window operations, by the design's names, for menu items and controls alike.
    owner(name) {
        return this.menus.has(name) ? this.menus : this.playfield;
    }

    setCaption(name, text) { this.owner(name).setCaption(name, text); }
    setToolTip(name, text) { this.playfield.setToolTip(name, text); }
    setVisible(name, visible) { this.playfield.setVisible(name, visible); }
    setEnabled(name, enabled) { this.owner(name).setEnabled(name, enabled); }
    setLeft(name, twips) { this.playfield.setLeft(name, twips); }
    setTop(name, twips) { this.playfield.setTop(name, twips); }
    copyPicture(from, to) { this.playfield.copyPicture(from, to); }
}

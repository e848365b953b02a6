// The game window: its frame, menus and playfield, and the window operations the game's core
// calls on it by the design's names. Clicks reach the core only on what the player can reach,
// and a click is a press and a release on the same control, with a mouse, a finger or a pen.

import { logicalPixels } from './grid.js';
import { MenuBar } from './menu_bar.js';
import { showPicture } from './pictures.js';
import { Playfield } from './playfield.js';
import { WindowFrame } from './window_frame.js';

// The menu bar's height, in logical pixels.
const menuBarHeight = 19;

export class GameWindow {
    // core: the game's click, mouseMove and unload; onClose: the close box was pressed.
    constructor(design, { icon, closeLabel, onClick, onMouseMove, onClose }) {
        this.design = design;
        this.onClick = onClick;
        this.frame = new WindowFrame({
            caption: design.caption, icon, closeLabel, className: 'game', onClose,
        });
        showPicture(this.frame.icon, icon);
        this.menus = new MenuBar(design.menus, { onChoose: (name) => this.click(name) });
        this.playfield = new Playfield(design, {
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

    reachable(name) {
        return this.menus.has(name) ? this.menus.reachable(name) : this.playfield.reachable(name);
    }

    click(name) {
        if (this.reachable(name))
            this.onClick(name);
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

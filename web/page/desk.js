// The page as a desk the windows stand on: the game window centred, About beside it, all of them
// drawn on one grid for the screen's device pixel ratio and scaled down together where the game
// window would not fit, or on a touch screen grown to use it, and drawn anew when the ratio or
// the page's size changes. On a touch screen held upright the desk says that the window is
// larger sideways.

import { Grid } from './grid.js';
import { drawPicturesAt } from './pictures.js';

// Room kept free around the game window, in CSS pixels.
const margin = 4;
// Where About first stands, from the game window's top-left corner, in logical pixels.
const aboutOffset = { x: 48, y: 64 };
// A window on a desktop keeps its size where there is room; on a phone held sideways or a
// tablet, a finger wants it as large as the screen takes it.
const touchScreen = matchMedia('(pointer: coarse)');

// Where layout() puts a game window of that size (in CSS pixels) on a screen that it fits, as CSS
// for the page's HTML, which stands before any script has run: centred, on whole device pixels
// for that ratio of device pixels to CSS pixels. Each value comes after one for an engine that
// lacks round(), a fraction of a pixel off.
export function centredInCss(size, ratio) {
    const at = (extent, viewport) => {
        const centred = `calc((${viewport} - ${extent}px) / 2)`;
        return [`max(${margin}px, ${centred})`, `max(${margin}px, round(${centred}, ${1 / ratio}px))`];
    };
    return { left: at(size.width, '100vw'), top: at(size.height, '100vh') };
}

export class Desk {
    // turnHint: the words that tell a player holding a touch screen upright to turn it, which the
    // style sheet shows only there (none on the tests' and the benchmark's pages).
    constructor(element, { turnHint = '' } = {}) {
        this.element = element;
        this.hint = document.createElement('p');
        this.hint.className = 'turn-hint';
        this.hint.textContent = turnHint;
        this.windows = [];
        this.main = null;
        addEventListener('resize', () => this.layout());
        touchScreen.addEventListener('change', () => this.layout());
        this.watchRatio();
    }

    // A change of the device pixel ratio (a zoom, a move to another screen) fires no resize in
    // every engine; a media query on the current ratio tells it.
    watchRatio() {
        const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            this.watchRatio();
            this.layout();
        }, { once: true });
    }

    grid() {
        const size = this.main.outerSize();
        const fit = Math.min((innerWidth - 2 * margin) / size.width,
                             (innerHeight - 2 * margin) / size.height);
        const scale = touchScreen.matches ? fit : Math.min(1, fit);
        return new Grid(devicePixelRatio, Math.max(scale, 0.25));
    }

    show(window, { beside } = {}) {
        if (!this.main)
            this.main = window;
        this.windows.push({ window, beside });
        this.element.append(window.element);
        // A press anywhere in a window brings it to the front, its menus and all, as a desktop
        // activates the window it is pressed in. Raised by its stacking order rather than moved
        // in the page, which would lose the press's click.
        window.element.addEventListener('pointerdown', () => this.raise(window), true);
        this.raise(window);
        this.layout();
    }

    raise(window) {
        this.top = (this.top ?? 0) + 1;
        window.element.style.zIndex = String(this.top);
    }

    layout() {
        this.windows = this.windows.filter(({ window }) => window.element.isConnected);
        if (this.windows.length === 0) {
            this.hint.remove();
            return;
        }
        if (!this.hint.isConnected)
            this.element.append(this.hint);
        const grid = this.grid();
        drawPicturesAt(this.element, grid.ratio);
        for (const { window, beside } of this.windows) {
            window.layout(grid);
            if (beside && beside.element.isConnected) {
                const home = beside.frame.home;
                window.frame.placeAt(home.x + grid.css(aboutOffset.x), home.y + grid.css(aboutOffset.y));
            } else if (beside) {
                window.frame.placeAt(window.frame.home?.x ?? margin, window.frame.home?.y ?? margin);
            } else {
                const size = window.outerSize();
                window.frame.placeAt(Math.max(margin, (innerWidth - grid.css(size.width)) / 2),
                                     Math.max(margin, (innerHeight - grid.css(size.height)) / 2));
            }
        }
    }

    // Every window goes, and the word that belongs to them.
    clear() {
        for (const { window } of this.windows)
            window.element.remove();
        this.hint.remove();
        this.windows = [];
        this.main = null;
    }
}

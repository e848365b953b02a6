// A window of the page: a frame, a title bar with the window's caption and its close box, and the
// client area, every part of it on whole device pixels. The title bar moves the window.

import { titleBar } from './window_parts.js';

// The frame's parts, in logical pixels.
export const frame = { border: 1, padding: 2, titleBar: 18 };

let made = 0;

export class WindowFrame {
    // icon: a picture file or null; onClose: the close box was pressed.
    constructor({ caption, icon, closeLabel, onClose, className }) {
        const id = `window-${++made}`;
        this.element = document.createElement('section');
        this.element.className = `window ${className}`;
        this.element.setAttribute('aria-labelledby', `${id}-title`);
        this.titleBar = titleBar({ id, caption, heading: 'h1' }).bar;
        if (icon) {
            this.icon = document.createElement('img');
            this.icon.className = 'title-icon';
            this.icon.alt = '';
            this.titleBar.prepend(this.icon);
        }
        this.closeBox = document.createElement('button');
        this.closeBox.type = 'button';
        this.closeBox.className = 'close-box';
        this.closeBox.setAttribute('aria-label', closeLabel);
        this.closeBox.tabIndex = -1;
        this.closeBox.addEventListener('click', onClose);
        this.titleBar.append(this.closeBox);
        this.body = document.createElement('div');
        this.body.className = 'window-body';
        this.element.append(this.titleBar, this.body);
        this.offset = { x: 0, y: 0 };
        this.dragWithTitleBar();
    }

    // The whole window's size in logical pixels, for a client area of that size and a bar of
    // that height between the title bar and the client area (the menus).
    static outerSize(client, barHeight = 0) {
        const edge = 2 * (frame.border + frame.padding);
        return {
            width: client.width + edge,
            height: client.height + edge + frame.titleBar + barHeight,
        };
    }

    layout(grid, client, barHeight = 0) {
        this.grid = grid;
        const style = this.element.style;
        style.borderWidth = `${grid.strokeCss(frame.border)}px`;
        style.padding = `${grid.css(frame.padding)}px`;
        style.fontSize = `${grid.fontCss(11)}px`;
        this.titleBar.style.height = `${grid.css(frame.titleBar)}px`;
        const inside = grid.css(frame.titleBar - 4);
        this.closeBox.style.width = `${inside}px`;
        this.closeBox.style.height = `${inside}px`;
        if (this.icon) {
            const side = grid.css(16);
            this.icon.style.width = `${side}px`;
            this.icon.style.height = `${side}px`;
        }
        this.body.style.width = `${grid.css(client.width)}px`;
        this.body.style.height = `${grid.css(client.height + barHeight)}px`;
    }

    // Places the window's top-left corner on a whole device pixel at (x, y) CSS pixels, moved by
    // as much as the player has dragged it.
    placeAt(x, y) {
        this.home = { x, y };
        this.showPlace();
    }

    showPlace() {
        const ratio = this.grid.cssRatio;
        const snap = (value) => Math.round(value * ratio) / ratio;
        this.element.style.left = `${snap(this.home.x + this.offset.x)}px`;
        this.element.style.top = `${snap(this.home.y + this.offset.y)}px`;
    }

    dragWithTitleBar() {
        this.titleBar.addEventListener('pointerdown', (event) => {
            if (!event.isPrimary || event.button !== 0 || event.target === this.closeBox)
                return;
            const start = { ...this.offset };
            this.titleBar.setPointerCapture(event.pointerId);
            const move = (moved) => {
                this.offset = { x: start.x + moved.clientX - event.clientX,
                                y: start.y + moved.clientY - event.clientY };
                this.showPlace();
            };
            const stop = () => {
                this.titleBar.removeEventListener('pointermove', move);
                this.titleBar.removeEventListener('pointerup', stop);
                this.titleBar.removeEventListener('pointercancel', stop);
            };
            this.titleBar.addEventListener('pointermove', move);
            this.titleBar.addEventListener('pointerup', stop);
            this.titleBar.addEventListener('pointercancel', stop);
        });
    }
}

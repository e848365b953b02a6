// The About window: the design's labels, pictures, buttons and etched separator on white, shown
// beside the game window without blocking it. OKej, the close box and Escape close it; System
// Info tells, as where the system has no such tool, that it cannot be reached from a page.

import { boxOf, logicalPixels, strokeOf } from './grid.js';
import { pictureSize, showPicture } from './pictures.js';
import { WindowFrame } from './window_frame.js';
import { answerKeys, captionedButton, cssColour as css } from './window_parts.js';

export class AboutWindow {
    // showNotice(notice): a notice over the page; onClosed: the window has gone.
    constructor(design, { icon, closeLabel, showNotice, onClosed, systemInfoMissing }) {
        this.design = design;
        this.onClosed = onClosed;
        this.frame = new WindowFrame({
            caption: design.caption, icon, closeLabel, className: 'about',
            onClose: () => this.close(),
        });
        this.frame.element.setAttribute('role', 'dialog');
        this.frame.element.setAttribute('aria-modal', 'false');
        showPicture(this.frame.icon, icon);
        const client = document.createElement('div');
        client.className = 'about-client';
        this.frame.body.append(client);
        this.parts = [];

        for (const row of design.labels) {
            const element = document.createElement('div');
            element.className = 'about-label';
            element.dataset.control = row.name;
            const text = row.name === design.versionLabel ? design.version : row.text ?? '';
            if (row.name === design.webAddressLabel) {
                const link = document.createElement('a');
                link.href = `https://${text}/`;
                link.target = '_blank';
                link.rel = 'noopener noreferrer';
                link.textContent = text;
                element.append(link);
            } else {
                element.textContent = text;
            }
            element.style.fontWeight = row.bold ? 'bold' : 'normal';
            if (row.colour)
                element.style.color = css(row.colour);
            element.classList.toggle('centred', row.centred);
            element.classList.toggle('wraps', row.wraps);
            this.parts.push({ element, box: boxOf(row), fontPixels: row.fontPixels });
            client.append(element);
        }
        for (const row of design.pictures) {
            const element = document.createElement('div');
            element.className = 'about-picture';
            element.dataset.control = row.name;
            const img = document.createElement('img');
            img.alt = '';
            img.draggable = false;
            showPicture(img, row.picture);
            element.append(img);
            this.parts.push({ element, box: boxOf(row), img, picture: row.picture });
            client.append(element);
        }
        for (const row of design.lines) {
            const element = document.createElement('div');
            element.className = 'about-line';
            element.style.background = css(row.colour);
            this.parts.push({ element, box: strokeOf(row, row.widthPixels) });
            client.append(element);
        }
        this.buttons = design.buttons.map((row) => {
            const button = captionedButton(row.caption, { className: 'about-button' });
            button.dataset.control = row.name;
            this.parts.push({ element: button, box: boxOf(row), fontPixels: design.buttonFontPixels });
            client.append(button);
            return { row, button, caption: row.caption };
        });
        // What each button does follows its role in the design, not its name or its place.
        const press = {
            Close: () => this.close(),
            ShowSystemInfo: () => showNotice(systemInfoMissing),
        };
        for (const { row, button } of this.buttons)
            button.addEventListener('click', press[row.role]);
        answerKeys(this.frame.element, {
            buttons: this.buttons,
            escape: () => this.close(),
            press: ({ button }) => button.click(),
        });
        this.client = client;
    }

    get element() {
        return this.frame.element;
    }

    // Whether the keyboard is in the window.
    hasKeyboard() {
        return this.element.contains(document.activeElement);
    }

    layout(grid) {
        const client = {
            width: logicalPixels(this.design.clientWidth),
            height: logicalPixels(this.design.clientHeight),
        };
        this.frame.layout(grid, client);
        grid.place(this.client, { left: 0, top: 0, ...client });
        for (const part of this.parts) {
            grid.place(part.element, part.box);
            if (part.fontPixels)
                part.element.style.fontSize = `${grid.fontCss(part.fontPixels)}px`;
            if (part.img)
                grid.place(part.img, { left: 0, top: 0, ...pictureSize(part.picture) });
        }
        for (const picture of this.client.querySelectorAll('.about-picture'))
            picture.style.borderWidth = `${grid.strokeCss(2)}px`;
    }

    // The button first in the tab order has the keyboard when the window opens.
    focus() {
        this.buttons[0].button.focus();
    }

    close() {
        this.element.remove();
        this.onClosed();
    }
}

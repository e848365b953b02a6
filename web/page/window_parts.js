// What the page's windows and dialogs share: the title bar, buttons captioned with a letter, the
// keys that answer a dialog (Escape and the buttons' letters, with Alt or, as in a Windows
// dialog, without), and the designs' colours in CSS.

import { isLetterOf, showCaption, splitCaption } from './mnemonics.js';

export const cssColour = ({ red, green, blue }) => `rgb(${red}, ${green}, ${blue})`;

// The bar with the caption as a heading of that level, which names the window for a screen
// reader; what else stands on the bar its window adds.
export function titleBar({ id, caption, heading }) {
    const bar = document.createElement('div');
    bar.className = 'title-bar';
    const title = document.createElement(heading);
    title.className = 'title';
    title.id = `${id}-title`;
    title.textContent = caption;
    bar.append(title);
    return { bar, title };
}

// A button whose caption has its letter underlined, named without the "&".
export function captionedButton(caption, { className } = {}) {
    const button = document.createElement('button');
    button.type = 'button';
    if (className)
        button.className = className;
    showCaption(button, caption);
    button.setAttribute('aria-label', splitCaption(caption).plain);
    return button;
}

// Escape and the buttons' letters on the element, for as long as it stands: escape() for the
// one, press(button) for a button of buttons, each {caption, ...}.
export function answerKeys(element, { buttons, escape, press }) {
    element.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.metaKey)
            return;
        if (event.key === 'Escape') {
            event.preventDefault();
            escape();
            return;
        }
        const chosen = buttons.find(({ caption }) => isLetterOf(caption, event.key));
        if (chosen) {
            event.preventDefault();
            press(chosen);
        }
    });
}

// A notice: a modal dialog with the notice's title, text and buttons, answered by a click, by
// Return (the focused button, the default at first), by Escape or by a button's letter. It waits
// without blocking: the answer goes to the function the notice was shown with.

import { answerKeys, captionedButton, titleBar } from './window_parts.js';

// A lone carriage return is a line break in the game's texts.
function lines(text) {
    return text.split(/\r\n|\r|\n/);
}

function svg(name, attributes) {
    const element = document.createElementNS('http://www.w3.org/2000/svg', name);
    for (const [attribute, value] of Object.entries(attributes))
        element.setAttribute(attribute, String(value));
    return element;
}

// A white "i" on a blue disc, as a message box of information shows it.
function informationIcon() {
    const icon = svg('svg', { viewBox: '0 0 32 32', class: 'notice-icon', 'aria-hidden': true });
    icon.append(svg('circle', { cx: 16, cy: 16, r: 15 }),
                svg('circle', { cx: 16, cy: 9, r: 2.5 }),
                svg('rect', { x: 13.5, y: 13, width: 5, height: 12, rx: 1 }));
    return icon;
}

let shown = 0;

// notice: {text, title, kind, buttons: [{answer, caption}], escape}; answered(answer) is called
// once, after the dialog has closed.
export function showNotice(host, notice, answered) {
    const id = `notice-${++shown}`;
    const dialog = document.createElement('dialog');
    dialog.className = 'notice window';
    dialog.setAttribute('aria-labelledby', `${id}-title`);
    dialog.setAttribute('aria-describedby', `${id}-text`);

    const { bar } = titleBar({ id, caption: notice.title, heading: 'h2' });

    const body = document.createElement('div');
    body.className = 'notice-body';
    if (notice.kind === 'Information')
        body.append(informationIcon());
    const text = document.createElement('p');
    text.id = `${id}-text`;
    text.className = 'notice-text';
    lines(notice.text).forEach((line, at) => {
        if (at > 0)
            text.append(document.createElement('br'));
        text.append(line);
    });
    body.append(text);

    const row = document.createElement('div');
    row.className = 'notice-buttons';
    const buttons = notice.buttons.map(({ answer, caption }) => {
        const button = captionedButton(caption);
        button.dataset.answer = answer;
        button.addEventListener('click', () => close(answer));
        row.append(button);
        return { button, answer, caption };
    });
    dialog.append(bar, body, row);

    let answer = null;
    const close = (chosen) => {
        if (answer !== null)
            return;
        answer = chosen;
        dialog.close();
    };
    dialog.addEventListener('cancel', (event) => {
        // Escape gives the notice's own answer: the dialog is never closed without one.
        event.preventDefault();
        close(notice.escape);
    });
    // Escape is taken here as well as from the dialog's cancel, which an engine may refuse to
    // hold open when Escape comes twice without a click between.
    answerKeys(dialog, {
        buttons,
        escape: () => close(notice.escape),
        press: (chosen) => close(chosen.answer),
    });
    dialog.addEventListener('close', () => {
        dialog.remove();
        answered(answer ?? notice.escape);
    });
    host.append(dialog);
    dialog.showModal();
    buttons[0].button.focus();
    return dialog;
}

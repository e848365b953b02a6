// The game window's client area: the photograph, the labels, the pictures and the lines of the
// design, stacked in its order, drawn on the grid as the window model says they stand.

import { boxOf, logicalPixels, strokeOf } from './grid.js';
import { applyCursor, pictureSize, showPicture } from './pictures.js';
import { cssColour as css } from './window_parts.js';

// A player whose system asks for less motion sees the scenery that drifts stand still.
const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');

function paddingAcross(element) {
    const style = getComputedStyle(element);
    return parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
}

// Where the browser measures a text's ink.
let inkMeter = null;

// Whether the label's text stands whole in its box: its ink inside the frame with a pixel clear
// of it at the sides and the bottom (as the desktop fits a caption), as the browser measures the
// ink, which a fallback font for another script (an Arabic tail, a CJK character) may take past
// the line's box. The top is the design's: the text stands a pixel below the frame at any size,
// so a smaller size would not take a taller script's ink further from it. The text's own box (a
// range's, not its element's, which grows with a fallback font's line) stands the first font's
// ascent above the baseline.
function standsWhole(element, text) {
    const range = document.createRange();
    range.selectNodeContents(text);
    const line = range.getBoundingClientRect();
    const style = getComputedStyle(element);
    inkMeter ??= document.createElement('canvas').getContext('2d');
    inkMeter.font = style.font;
    const ink = inkMeter.measureText(text.textContent);
    const baseline = line.top + ink.fontBoundingBoxAscent;
    const box = element.getBoundingClientRect();
    const clear = 2 * parseFloat(style.borderTopWidth);
    return line.left - ink.actualBoundingBoxLeft >= box.left + clear
        && line.left + ink.actualBoundingBoxRight <= box.right - clear
        && baseline + ink.actualBoundingBoxDescent <= box.bottom - clear;
}

export class Playfield {
    // model: the core's control(name) and reachable(name); onPress(name, element): a control the
    // player can reach was pressed, to be clicked if released on it.
    constructor(design, { model, onPress, onMouseMove }) {
        this.design = design;
        this.model = model;
        this.element = document.createElement('div');
        this.element.className = 'playfield';
        this.controls = new Map();
        const order = design.stackingOrder;
        const zIndexOf = (name) => order.length - order.indexOf(name);

        this.background = document.createElement('img');
        this.background.className = 'photograph';
        this.background.alt = '';
        this.background.draggable = false;
        showPicture(this.background, design.look.background);
        this.element.append(this.background);
        applyCursor(this.element, design.look.cursor);
        // The window has no menu of its own on the secondary button, and a long touch would
        // otherwise open the browser's over the face.
        this.element.addEventListener('contextmenu', (event) => event.preventDefault());

        for (const row of design.labels) {
            const element = document.createElement('div');
            element.className = 'label';
            element.dataset.control = row.name;
            element.style.color = css(row.look.colour);
            element.style.borderColor = css(row.look.colour);
            element.classList.toggle('framed', row.look.border);
            element.classList.toggle('centred', row.look.alignment === 'Centre');
            const text = document.createElement('span');
            element.append(text);
            this.add(row.name, { kind: 'label', row, element, text, zIndex: zIndexOf(row.name) });
            if (row.look.reportsMouseMoves)
                element.addEventListener('pointermove', () => onMouseMove(row.name));
        }
        for (const row of design.pictures) {
            const element = document.createElement('div');
            element.className = 'picture';
            element.dataset.control = row.name;
            const img = document.createElement('img');
            img.draggable = false;
            img.alt = row.look.accessibleName ?? '';
            element.append(img);
            // stillAt: where a drifting picture stands while there is to be less motion, once the
            // game has placed it.
            this.add(row.name, {
                kind: 'picture', row, element, img, picture: null, zIndex: zIndexOf(row.name),
                stillAt: null,
            });
            this.setPicture(row.name, row.look.picture);
        }
        for (const row of design.lines) {
            const element = document.createElement('div');
            element.className = 'line';
            element.style.background = css(design.look.lineColour);
            this.add(row.name, { kind: 'line', row, element, zIndex: zIndexOf(row.name) });
        }
        this.drifting = [...this.controls.values()].filter((control) => control.row.look?.drifts);
        // Asked mid-run, the scenery stops where it is; let go, it goes on from where the game
        // has it by now.
        this.motionChanged = () => {
            for (const control of this.drifting) {
                control.stillAt = lessMotion.matches ? this.model.control(control.row.name) : null;
                this.placeControl(control.row.name, control);
            }
        };
        lessMotion.addEventListener('change', this.motionChanged);
        for (const row of [...design.labels, ...design.pictures]) {
            const control = this.controls.get(row.name);
            control.element.addEventListener('pointerdown', (event) => {
                if (event.isPrimary && event.button === 0 && model.reachable(row.name))
                    onPress(row.name, control.element, event);
            });
        }
    }

    add(name, control) {
        control.element.style.zIndex = String(control.zIndex);
        this.controls.set(name, control);
        this.element.append(control.element);
    }

    // Every control as the model has it, the first time and whenever the page draws it anew.
    draw() {
        for (const [name, control] of this.controls) {
            if (control.kind === 'line')
                continue;
            const state = this.model.control(name);
            this.setVisible(name, state.visible);
            this.setEnabled(name, state.enabled);
            if (control.kind === 'label')
                this.setCaption(name, state.caption);
            if (state.toolTip !== '')
                this.setToolTip(name, state.toolTip);
            if (state.picture !== null)
                this.copyPicture(state.picture, name);
        }
    }

    has(name) {
        return this.controls.has(name);
    }

    control(name) {
        const found = this.controls.get(name);
        if (!found)
            throw new RangeError(`the playfield has no control ${name}`);
        return found;
    }

    setCaption(name, text) {
        const control = this.control(name);
        control.text.textContent = text;
        this.fitCaption(control);
    }

    // A caption keeps its design's size where it stands whole in its box; where it would be cut
    // (a clock or a date in another locale's form), it is set only as much smaller as it must be,
    // as on the desktop.
    fitCaption(control) {
        if (!this.grid || control.kind !== 'label')
            return;
        const { element, text } = control;
        const designed = this.grid.fontCss(control.row.look.fontPixels);
        element.style.fontSize = `${designed}px`;
        if (!element.isConnected || element.hidden || standsWhole(element, text))
            return;
        // Text grows with its size by about as much, apart from the rounding of each glyph: a
        // step from the ratio of its width to the room, then small ones while it is still cut.
        const room = element.clientWidth - paddingAcross(element);
        let size = designed * Math.min(1, room / text.getBoundingClientRect().width);
        element.style.fontSize = `${size}px`;
        for (let step = 0; step < 12 && !standsWhole(element, text); ++step) {
            size *= 0.97;
            element.style.fontSize = `${size}px`;
        }
    }

    setToolTip(name, text) {
        this.control(name).element.title = text;
    }

    setVisible(name, visible) {
        const control = this.control(name);
        control.element.hidden = !visible;
        if (visible)
            this.fitCaption(control);
    }

    setEnabled(name, enabled) {
        this.control(name).element.classList.toggle('disabled', !enabled);
    }

    // The place is the model's: it has it already.
    setLeft(name) {
        this.moved(name);
    }

    setTop(name) {
        this.moved(name);
    }

    // A drifting picture keeps the first place the game gives it while there is to be less
    // motion.
    moved(name) {
        const control = this.control(name);
        if (control.row.look?.drifts && lessMotion.matches)
            control.stillAt ??= this.model.control(name);
        this.placeControl(name, control);
    }

    // The run is over: nothing of it listens any more.
    remove() {
        lessMotion.removeEventListener('change', this.motionChanged);
    }

    copyPicture(from, to) {
        this.setPicture(to, this.control(from).picture);
    }

    setPicture(name, file) {
        const control = this.control(name);
        control.picture = file;
        showPicture(control.img, file);
        this.placePicture(control);
    }

    layout(grid) {
        this.grid = grid;
        const { clientWidth, clientHeight } = this.design;
        grid.place(this.element, {
            left: 0, top: 0,
            width: logicalPixels(clientWidth), height: logicalPixels(clientHeight),
        });
        const photograph = pictureSize(this.design.look.background);
        grid.place(this.background, { left: 0, top: 0, ...photograph });
        for (const [name, control] of this.controls) {
            if (control.kind === 'label') {
                // The text starts a pixel inside the frame, beside and below it, as on a classic
                // Windows label.
                const frame = control.row.look.border ? grid.strokeCss(1) : 0;
                control.element.style.borderWidth = `${frame}px`;
                control.element.style.padding = `${frame}px ${frame}px 0`;
            }
            this.placeControl(name, control);
            this.fitCaption(control);
        }
    }

    placeControl(name, control) {
        if (!this.grid)
            return;
        if (control.kind === 'line') {
            const width = this.design.look.lineWidthPixels;
            this.grid.place(control.element, strokeOf(control.row, width));
            return;
        }
        const { left, top } = control.stillAt ?? this.model.control(name);
        const box = boxOf({ ...control.row, left, top });
        this.grid.place(control.element, box);
        if (control.kind === 'picture')
            this.placePicture(control);
    }

    // Unscaled from the box's top-left corner, whatever the box's size.
    placePicture(control) {
        if (!this.grid || control.picture === null)
            return;
        this.grid.place(control.img, { left: 0, top: 0, ...pictureSize(control.picture) });
    }
}

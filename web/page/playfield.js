// The game window's client area: the photograph, the labels, the pictures and the lines of the
// design, stacked in its order, each kept in twips and drawn on the grid.

import { boxOf, logicalPixels, strokeOf } from './grid.js';
import { applyCursor, pictureSize, showPicture } from './pictures.js';

const css = ({ red, green, blue }) => `rgb(${red}, ${green}, ${blue})`;

export class Playfield {
    // onPress(name, element): a control was pressed, to be clicked if released on it.
    constructor(design, { onPress, onMouseMove }) {
        this.design = design;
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
            this.setCaption(row.name, row.caption ?? '');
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
            this.add(row.name, {
                kind: 'picture', row, element, img, picture: null, zIndex: zIndexOf(row.name),
            });
            this.setPicture(row.name, row.look.picture);
        }
        for (const row of design.lines) {
            const element = document.createElement('div');
            element.className = 'line';
            element.style.background = css(design.look.lineColour);
            this.add(row.name, { kind: 'line', row, element, zIndex: zIndexOf(row.name) });
        }
        for (const row of [...design.labels, ...design.pictures]) {
            const control = this.controls.get(row.name);
            control.element.addEventListener('pointerdown', (event) => {
                if (event.isPrimary && event.button === 0 && this.reachable(row.name))
                    onPress(row.name, control.element, event);
            });
        }
    }

    add(name, control) {
        control.left = control.row.left ?? 0;
        control.top = control.row.top ?? 0;
        control.visible = control.row.visible ?? true;
        control.enabled = control.row.enabled ?? true;
        control.element.style.zIndex = String(control.zIndex);
        control.element.hidden = !control.visible;
        this.controls.set(name, control);
        this.element.append(control.element);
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

    // Shown and enabled: only then does a control take the player's clicks.
    reachable(name) {
        const control = this.control(name);
        return control.visible && control.enabled;
    }

    setCaption(name, text) {
        this.control(name).text.textContent = text;
    }

    setToolTip(name, text) {
        this.control(name).element.title = text;
    }

    setVisible(name, visible) {
        const control = this.control(name);
        control.visible = visible;
        control.element.hidden = !visible;
    }

    setEnabled(name, enabled) {
        const control = this.control(name);
        control.enabled = enabled;
        control.element.classList.toggle('disabled', !enabled);
    }

    setLeft(name, twips) {
        this.control(name).left = twips;
        this.placeControl(this.control(name));
    }

    setTop(name, twips) {
        this.control(name).top = twips;
        this.placeControl(this.control(name));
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
        for (const control of this.controls.values()) {
            if (control.kind === 'label') {
                control.element.style.fontSize = `${grid.fontCss(control.row.look.fontPixels)}px`;
                // The text starts a pixel inside the frame, beside and below it, as on a classic
                // Windows label.
                const frame = control.row.look.border ? grid.strokeCss(1) : 0;
                control.element.style.borderWidth = `${frame}px`;
                control.element.style.padding = `${frame}px ${frame}px 0`;
            }
            this.placeControl(control);
        }
    }

    placeControl(control) {
        if (!this.grid)
            return;
        if (control.kind === 'line') {
            const width = this.design.look.lineWidthPixels;
            this.grid.place(control.element, strokeOf(control.row, width));
            return;
        }
        const box = boxOf({ ...control.row, left: control.left, top: control.top });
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

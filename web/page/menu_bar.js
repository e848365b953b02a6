// The game window's menu bar from the design's rows: opened by the mouse, or from the keyboard
// by a lone Alt, F10 or Tab, then arrows, Return, Escape and the items' letters.

import { isLetterOf, showCaption, splitCaption } from './mnemonics.js';

const separatorCaption = '-';

// An item the game addresses is drawn as the window model has it; any other as designed. Each
// item stands with its menu beside it rather than around it, so that neither the menu's text
// nor the shortcut (said by aria-keyshortcuts) goes into the item's name.
class MenuItem {
    constructor(row, parent, model) {
        this.row = row;
        this.parent = parent;
        this.model = model;
        this.children = [];
        this.popup = null;
        this.element = document.createElement('div');
        this.element.dataset.menu = row.name;
        this.entry = this.element;
        if (this.separator) {
            this.element.className = 'separator';
            this.element.setAttribute('role', 'separator');
            return;
        }
        this.element.className = parent ? 'menu-item' : 'menu-title';
        this.element.setAttribute('role', 'menuitem');
        this.element.tabIndex = -1;
        this.label = document.createElement('span');
        this.label.className = 'caption';
        this.element.append(this.label);
        if (row.shortcut) {
            const shortcut = document.createElement('span');
            shortcut.className = 'shortcut';
            shortcut.textContent = row.shortcut;
            shortcut.setAttribute('aria-hidden', 'true');
            this.element.append(shortcut);
            this.element.setAttribute('aria-keyshortcuts', row.shortcut.replace('Ctrl', 'Control'));
        }
    }

    get enabled() {
        return this.row.control ? this.model.control(this.row.control).enabled : this.row.enabled;
    }

    get caption() {
        return this.row.control ? this.model.control(this.row.control).caption : this.row.caption;
    }

    get separator() {
        return this.row.caption === separatorCaption;
    }

    get selectable() {
        return !this.separator && this.enabled;
    }

    showCaption() {
        const { caption } = this;
        showCaption(this.label, caption);
        this.element.setAttribute('aria-label', splitCaption(caption).plain);
        this.popup?.setAttribute('aria-label', splitCaption(caption).plain);
    }

    showEnabled() {
        this.element.classList.toggle('disabled', !this.enabled);
        this.element.setAttribute('aria-disabled', String(!this.enabled));
    }

    // Called before the item is put in its parent, with its first child.
    makePopup() {
        this.popup = document.createElement('div');
        this.popup.className = 'menu';
        this.popup.setAttribute('role', 'menu');
        this.popup.dataset.menuOf = this.row.name;
        this.popup.hidden = true;
        this.element.setAttribute('aria-haspopup', 'menu');
        this.element.setAttribute('aria-expanded', 'false');
        if (this.parent)
            this.element.classList.add('submenu');
        this.entry = document.createElement('div');
        this.entry.className = 'menu-entry';
        this.entry.setAttribute('role', 'none');
        this.element.replaceWith(this.entry);
        this.entry.append(this.element, this.popup);
    }
}

export class MenuBar {
    // model: the core's control(name); onChoose(control): an item that stands for a game control
    // was chosen.
    constructor(rows, { model, onChoose }) {
        this.onChoose = onChoose;
        this.element = document.createElement('div');
        this.element.className = 'menu-bar';
        this.element.setAttribute('role', 'menubar');
        this.items = new Map();
        this.titles = [];
        // The menus open from the title at the start of the list to the deepest open one.
        this.open = [];
        for (const row of rows) {
            const parent = row.parent === null ? null : this.items.get(row.parent);
            const item = new MenuItem(row, parent, model);
            this.items.set(row.name, item);
            if (parent) {
                if (!parent.popup)
                    parent.makePopup();
                parent.children.push(item);
                parent.popup.append(item.entry);
            } else {
                this.titles.push(item);
                this.element.append(item.entry);
            }
        }
        // The menu bar is one stop of the tab order, at its first menu; arrows go on from there.
        this.titles[0].element.tabIndex = 0;
        for (const item of this.items.values())
            this.listen(item);
        // Listened to only while a menu is open, so that no run leaves one behind in the page.
        this.pressOutside = (event) => {
            if (!this.element.contains(event.target))
                this.close();
        };
    }

    // Every item as the model has it, the first time and whenever the page draws it anew.
    draw() {
        for (const item of this.items.values()) {
            if (item.separator)
                continue;
            item.showCaption();
            item.showEnabled();
        }
    }

    listen(item) {
        if (item.separator)
            return;
        item.element.addEventListener('click', (event) => {
            event.stopPropagation();
            if (!item.selectable)
                return;
            if (!item.parent && this.open[0] === item)
                this.close();
            else
                this.choose(item, { fromKeyboard: false });
        });
        item.element.addEventListener('pointerenter', (event) => {
            if (event.pointerType !== 'mouse' || this.open.length === 0)
                return;
            if (!item.parent) {
                if (this.open[0] !== item)
                    this.openTo(item, { fromKeyboard: false });
                return;
            }
            this.highlight(item);
            if (item.popup && item.selectable)
                this.openTo(item, { fromKeyboard: false });
        });
    }

    has(name) {
        return this.items.has(name);
    }

    item(name) {
        const found = this.items.get(name);
        if (!found)
            throw new RangeError(`the menus have no item ${name}`);
        return found;
    }

    // The caption and the state are the model's: it has them already.
    setCaption(name) {
        this.item(name).showCaption();
    }

    setEnabled(name, enabled) {
        const item = this.item(name);
        item.showEnabled();
        // A menu locked while open closes, as its items can no longer be reached.
        if (!enabled && this.open.includes(item))
            this.openTo(item.parent, { fromKeyboard: true });
    }

    // The control of the item whose shortcut is Ctrl and that key, or null.
    shortcutFor(key) {
        const wanted = `Ctrl+${key.toLocaleUpperCase('sk')}`;
        for (const item of this.items.values()) {
            if (item.row.shortcut === wanted)
                return item.row.control;
        }
        return null;
    }

    get active() {
        return this.element.contains(document.activeElement);
    }

    // A lone Alt: the first menu's title gets the keyboard, no menu opens yet; F10 (firstOpen)
    // opens the first menu as well, as the desktop's does. Either takes the keyboard back.
    toggleKeyboard({ firstOpen = false } = {}) {
        if (this.active || this.open.length > 0) {
            this.close();
            return;
        }
        if (firstOpen)
            this.openTo(this.titles[0], { fromKeyboard: false });
        else
            this.titles[0].element.focus();
    }

    // keepFocus: the keyboard stays where it is, as Tab moves it on from there.
    close({ keepFocus = false } = {}) {
        for (const item of this.open) {
            item.popup.hidden = true;
            item.element.setAttribute('aria-expanded', 'false');
        }
        this.open = [];
        document.removeEventListener('pointerdown', this.pressOutside);
        for (const item of this.items.values())
            item.element.classList.remove('highlighted');
        if (this.active && !keepFocus)
            document.activeElement.blur();
    }

    // Opens the menus down to the item's popup, closing any that are not on its way.
    openTo(item, { fromKeyboard }) {
        if (item === null) {
            this.close();
            return;
        }
        const path = [];
        for (let each = item; each; each = each.parent)
            path.unshift(each);
        for (const open of this.open) {
            if (!path.includes(open)) {
                open.popup.hidden = true;
                open.element.setAttribute('aria-expanded', 'false');
            }
        }
        this.open = path.filter((each) => each.popup);
        document.addEventListener('pointerdown', this.pressOutside);
        for (const open of this.open) {
            open.popup.hidden = false;
            open.element.setAttribute('aria-expanded', 'true');
            open.element.classList.add('highlighted');
        }
        const deepest = this.open.at(-1);
        const first = deepest.children.find((child) => child.selectable);
        if (fromKeyboard && first)
            this.highlight(first);
        else
            deepest.element.focus();
    }

    // The deepest open menu closes, and its item keeps the keyboard.
    collapseDeepest() {
        const closing = this.open.pop();
        if (this.open.length === 0)
            document.removeEventListener('pointerdown', this.pressOutside);
        closing.popup.hidden = true;
        closing.element.setAttribute('aria-expanded', 'false');
        this.highlight(closing);
    }

    highlight(item) {
        for (const sibling of (item.parent ? item.parent.children : this.titles))
            sibling.element.classList.toggle('highlighted', sibling === item);
        item.element.focus();
    }

    choose(item, { fromKeyboard }) {
        if (item.popup) {
            this.openTo(item, { fromKeyboard });
            return;
        }
        this.close();
        if (item.row.control)
            this.onChoose(item.row.control);
    }

    focusedItem() {
        for (const item of this.items.values()) {
            if (item.element === document.activeElement)
                return item;
        }
        return null;
    }

    // Keys while the menus have the keyboard; true when the key was the menus'.
    handleKey(event) {
        const item = this.focusedItem();
        if (!item)
            return false;
        const siblings = item.parent ? item.parent.children : this.titles;
        const step = (list, from, by) => {
            const choices = list.filter((each) => each.selectable || (!each.parent && !each.separator));
            const at = choices.indexOf(from);
            return choices[(at + by + choices.length) % choices.length];
        };
        const topOf = (each) => {
            let top = each;
            while (top.parent)
                top = top.parent;
            return top;
        };
        const switchTitle = (by) => {
            const next = step(this.titles, topOf(item), by);
            if (this.open.length > 0)
                this.openTo(next, { fromKeyboard: true });
            else
                this.highlight(next);
        };
        switch (event.key) {
        case 'ArrowLeft':
            if (item.parent && item.parent.parent)
                this.collapseDeepest();
            else
                switchTitle(-1);
            return true;
        case 'ArrowRight':
            if (item.parent && item.popup && item.selectable)
                this.openTo(item, { fromKeyboard: true });
            else
                switchTitle(1);
            return true;
        case 'ArrowDown':
        case 'ArrowUp': {
            const by = event.key === 'ArrowDown' ? 1 : -1;
            if (!item.parent)
                this.openTo(item, { fromKeyboard: true });
            else
                this.highlight(step(siblings, item, by));
            return true;
        }
        case 'Enter':
        case ' ':
            if (item.selectable)
                this.choose(item, { fromKeyboard: true });
            return true;
        case 'Escape':
            if (this.open.length > 0)
                this.collapseDeepest();
            else
                this.close();
            return true;
        case 'Tab': {
            // The keyboard leaves the menu bar from its title, as from one stop of the tab order.
            const title = topOf(item);
            this.close({ keepFocus: true });
            title.element.focus();
            return false;
        }
        default: {
            const menu = item.parent ? siblings : this.open[0] === item ? item.children : [];
            const chosen = menu.find((each) => !each.separator && isLetterOf(each.caption, event.key));
            if (chosen) {
                if (chosen.selectable)
                    this.choose(chosen, { fromKeyboard: true });
                return true;
            }
            return event.key.length === 1;
        }
        }
    }
}

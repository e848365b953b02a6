// Just enough of a browser's document for the page's own drawing code to build the game window
// under node at build time, and to write what it built as HTML, its inline styles as rules of a
// style sheet (the page's Content-Security-Policy allows no style attributes). Nothing listens and
// nothing is laid out: the drawing code sets every place and size itself.
import { readFileSync } from 'node:fs';

const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');
const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const voidElements = new Set(['img']);

// The properties that reflect an attribute, and how.
const reflected = {
    id: 'id', className: 'class', title: 'title', alt: 'alt', src: 'src', type: 'type',
};
const booleans = { hidden: 'hidden' };

class Element {
    constructor(tagName) {
        this.tagName = tagName;
        this.attributes = new Map();
        this.children = [];
        this.parent = null;
        // The values as the code sets them. A value set straight after another of the same
        // property is kept behind it, as in a rule the last that the browser takes wins: the
        // first is for engines that lack the second. Any other value set again replaces the old.
        this.styles = [];
        this.style = new Proxy({}, {
            set: (target, name, value) => {
                if (this.styles.at(-1)?.[0] !== name)
                    this.styles = this.styles.filter(([each]) => each !== name);
                this.styles.push([name, String(value)]);
                return true;
            },
            get: (target, name) => this.styles.findLast(([each]) => each === name)?.[1] ?? '',
        });
        const dataName = (name) => `data-${kebab(name)}`;
        this.dataset = new Proxy({}, {
            set: (target, name, value) => {
                this.setAttribute(dataName(name), String(value));
                return true;
            },
            get: (target, name) => this.getAttribute(dataName(name)) ?? undefined,
            deleteProperty: (target, name) => {
                this.removeAttribute(dataName(name));
                return true;
            },
        });
        this.classList = {
            contains: (name) => this.className.split(' ').includes(name),
            add: (name) => this.classList.toggle(name, true),
            remove: (name) => this.classList.toggle(name, false),
            toggle: (name, on = !this.classList.contains(name)) => {
                const names = this.className.split(' ').filter((each) => each && each !== name);
                this.className = (on ? [...names, name] : names).join(' ');
                return on;
            },
        };
    }

    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    getAttribute(name) { return this.attributes.get(name) ?? null; }
    removeAttribute(name) { this.attributes.delete(name); }
    hasAttribute(name) { return this.attributes.has(name); }

    set tabIndex(value) { this.setAttribute('tabindex', value); }
    set draggable(value) { this.setAttribute('draggable', String(Boolean(value))); }

    get textContent() {
        return this.children.map((child) => (typeof child === 'string' ? child : child.textContent)).join('');
    }

    set textContent(text) { this.replaceChildren(String(text)); }

    adopt(nodes) {
        return nodes.filter((node) => node !== '').map((node) => {
            if (typeof node !== 'string') {
                node.remove();
                node.parent = this;
            }
            return node;
        });
    }

    append(...nodes) { this.children.push(...this.adopt(nodes)); }
    prepend(...nodes) { this.children.unshift(...this.adopt(nodes)); }

    replaceChildren(...nodes) {
        for (const child of this.children) {
            if (typeof child !== 'string')
                child.parent = null;
        }
        this.children = this.adopt(nodes);
    }

    replaceWith(...nodes) {
        const { parent } = this;
        const placed = parent.adopt(nodes);
        parent.children.splice(parent.children.indexOf(this), 1, ...placed);
        this.parent = null;
    }

    remove() {
        if (this.parent)
            this.parent.children = this.parent.children.filter((child) => child !== this);
        this.parent = null;
    }

    get isConnected() { return false; }
    addEventListener() {}
    removeEventListener() {}
}

for (const [property, attribute] of Object.entries(reflected)) {
    Object.defineProperty(Element.prototype, property, {
        get() { return this.getAttribute(attribute) ?? ''; },
        set(value) { this.setAttribute(attribute, value); },
    });
}
for (const [property, attribute] of Object.entries(booleans)) {
    Object.defineProperty(Element.prototype, property, {
        get() { return this.hasAttribute(attribute); },
        set(value) {
            if (value)
                this.setAttribute(attribute, '');
            else
                this.removeAttribute(attribute);
        },
    });
}

// A picture's size from its file's header: a PNG's IHDR, a JPEG's start of frame.
function imageSize(path) {
    const bytes = readFileSync(path);
    if (bytes.toString('latin1', 1, 4) === 'PNG')
        return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
    for (let at = 2; at + 9 < bytes.length;) {
        const marker = bytes[at + 1];
        const length = bytes.readUInt16BE(at + 2);
        const startOfFrame = marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker);
        if (startOfFrame)
            return { width: bytes.readUInt16BE(at + 7), height: bytes.readUInt16BE(at + 5) };
        at += 2 + length;
    }
    throw new Error(`${path}: no size found`);
}

// Puts the document, and what else of a browser the page's modules read when they load, on
// scope; pictureFile(url) names the file a picture's address stands for.
export function installStaticDocument(scope, { pictureFile }) {
    const quiet = { matches: false, addEventListener() {}, removeEventListener() {} };
    Object.assign(scope, {
        document: {
            createElement: (tagName) => new Element(tagName),
            activeElement: null,
            addEventListener() {},
            removeEventListener() {},
        },
        devicePixelRatio: 1,
        matchMedia: () => quiet,
        addEventListener() {},
        Image: class {
            addEventListener(type, listener) {
                if (type === 'load')
                    this.loaded = listener;
            }

            set src(url) {
                const size = imageSize(pictureFile(url));
                this.naturalWidth = size.width;
                this.naturalHeight = size.height;
                queueMicrotask(() => this.loaded?.());
            }
        },
    });
}

// The element as HTML, and every inline style as a rule of the style sheet for an attribute
// data-box that the element carries instead. address(url) writes an address as the page has it.
export function serialise(root, { address, styleAddress }) {
    const rules = [];
    const write = (element) => {
        if (typeof element === 'string')
            return escapeText(element);
        const attributes = [...element.attributes];
        if (element.styles.length > 0) {
            const box = String(rules.length);
            const declarations = [...element.styles].map(([name, value]) =>
                `${kebab(name)}: ${value.replaceAll(/url\("([^"]*)"\)/g, (all, url) => `url("${styleAddress(url)}")`)}`);
            rules.push(`[data-box="${box}"] { ${declarations.join('; ')} }`);
            attributes.push(['data-box', box]);
        }
        const opening = attributes.map(([name, value]) => {
            const written = name === 'src' || name === 'srcset' ? address(value) : value;
            return value === '' && name !== 'alt' ? ` ${name}` : ` ${name}="${escapeAttribute(written)}"`;
        }).join('');
        if (voidElements.has(element.tagName))
            return `<${element.tagName}${opening}>`;
        return `<${element.tagName}${opening}>${element.children.map(write).join('')}</${element.tagName}>`;
    };
    const html = write(root);
    return { html, css: rules.join('\n') };
}

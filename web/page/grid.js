// Where the designs' places fall on the screen's pixels. The designs measure in twips; a window
// is laid out in logical pixels (15 twips each, as at 96 dpi), and every box is rounded to whole
// device pixels on its own, place and size apart, so that frames stay whole and sharp at any
// device pixel ratio and a moving control never changes size.

export const twipsPerPixel = 15;

// Rounded half away from zero, as the desktop rounds twips.
export function logicalPixels(twips) {
    return Math.sign(twips) * Math.round(Math.abs(twips) / twipsPerPixel);
}

export class Grid {
    // ratio: the screen's device pixels per CSS pixel; scale: how much smaller than its design
    // the window is drawn to fit a narrow screen (1 where it fits).
    constructor(ratio, scale = 1) {
        this.cssRatio = ratio;
        this.scale = scale;
        this.ratio = ratio * scale;
    }

    devicePixels(logical) {
        return Math.round(logical * this.ratio);
    }

    // A length in CSS pixels that falls on whole device pixels.
    css(logical) {
        return this.devicePixels(logical) / this.cssRatio;
    }

    // A frame's or a line's width: never thinner than one device pixel.
    strokeCss(logical) {
        return Math.max(1, this.devicePixels(logical)) / this.cssRatio;
    }

    // A font's size, which needs no pixel grid.
    fontCss(logicalPixelSize) {
        return logicalPixelSize * this.scale;
    }

    place(element, { left, top, width, height }) {
        const style = element.style;
        style.left = `${this.css(left)}px`;
        style.top = `${this.css(top)}px`;
        if (width !== undefined)
            style.width = `${this.css(width)}px`;
        if (height !== undefined)
            style.height = `${this.css(height)}px`;
    }
}

// A design row's box in logical pixels.
export function boxOf({ left, top, width, height }) {
    return {
        left: logicalPixels(left),
        top: logicalPixels(top),
        width: logicalPixels(width),
        height: logicalPixels(height),
    };
}

// A line's stroke as the desktop fills it: the pen's width across the line, centred on it, and
// the line as long as from its first end to its last; in logical pixels, from a row in twips.
export function strokeOf({ x1, y1, x2, y2 }, width) {
    const [left, right] = [x1, x2].map(logicalPixels).sort((a, b) => a - b);
    const [top, bottom] = [y1, y2].map(logicalPixels).sort((a, b) => a - b);
    const half = Math.floor(width / 2);
    if (top === bottom)
        return { left, top: top - half, width: right - left, height: width };
    return { left: left - half, top, width, height: bottom - top };
}

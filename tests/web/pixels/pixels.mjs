// Reading renderings: device pixels as [red, green, blue, alpha], boxes { left, top, width,
// height } in device pixels.

export function pixel({ width, data }, x, y) {
    const at = (y * width + x) * 4;
    return [data[at], data[at + 1], data[at + 2], data[at + 3]];
}

// The largest difference of any colour channel.
export function distance(a, b) {
    return Math.max(Math.abs(a[0] - b[0]), Math.abs(a[1] - b[1]), Math.abs(a[2] - b[2]));
}

export function inside({ left, top, width, height }, x, y) {
    return x >= left && x < left + width && y >= top && y < top + height;
}

// A box of logical pixels at a device pixel ratio as the desktop places it: place and size
// rounded each on its own.
export function onDevicePixels({ left, top, width, height }, ratio) {
    return {
        left: Math.round(left * ratio), top: Math.round(top * ratio),
        width: Math.round(width * ratio), height: Math.round(height * ratio),
    };
}

export function* pixelsOf({ left, top, width, height }) {
    for (let y = top; y < top + height; ++y)
        for (let x = left; x < left + width; ++x)
            yield [x, y];
}

// The frame of a box, `line` pixels thick, along its four edges.
export function* frameOf(box, line) {
    for (const [x, y] of pixelsOf(box)) {
        const fromEdge = Math.min(x - box.left, y - box.top, box.left + box.width - 1 - x,
                                  box.top + box.height - 1 - y);
        if (fromEdge < line)
            yield [x, y];
    }
}

// The part of a box that lies on the image.
export function clipped({ left, top, width, height }, image) {
    const right = Math.min(left + width, image.width);
    const bottom = Math.min(top + height, image.height);
    const x = Math.max(left, 0);
    const y = Math.max(top, 0);
    return { left: x, top: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) };
}

// Where a label's text has left ink: the pixels of its box, less any taken by others, within
// `near` of its colour in every channel. Null where there are none.
export function inkOf(image, box, colour, { near, taken = () => false }) {
    let ink = null;
    for (const [x, y] of pixelsOf(clipped(box, image))) {
        if (taken(x, y) || distance(pixel(image, x, y), colour) > near)
            continue;
        ink ??= { left: x, top: y, right: x, bottom: y, pixels: 0 };
        ink.left = Math.min(ink.left, x);
        ink.right = Math.max(ink.right, x);
        ink.top = Math.min(ink.top, y);
        ink.bottom = Math.max(ink.bottom, y);
        ++ink.pixels;
    }
    return ink;
}

// The device pixels of a box of CSS pixels { x, y, width, height } at a device pixel ratio, cut
// from a rendering of the whole page, from the device pixel nearest to each of its edges.
export function cut(image, box, ratio) {
    const left = Math.round(box.x * ratio);
    const top = Math.round(box.y * ratio);
    const width = Math.round((box.x + box.width) * ratio) - left;
    const height = Math.round((box.y + box.height) * ratio) - top;
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y)
        image.data.copy(data, y * width * 4, ((top + y) * image.width + left) * 4,
                        ((top + y) * image.width + left + width) * 4);
    return { width, height, data };
}

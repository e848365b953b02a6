// The game's pictures on the page: a window shows each in the drawing for the scale it stands at
// on the screen (the screen's device pixel ratio times the window's own scale), or the next
// sharper.

import { drawnFor, ratioFor, ratiosOf } from './drawings.js';

const folder = new URL('../pictures/', import.meta.url).href;

function sources(file) {
    return ratiosOf(file).map((ratio) => `url("${pictureUrl(drawnFor(file, ratio))}") ${ratio}x`);
}

export function pictureUrl(file) {
    return folder + file;
}

// The scale the windows stand at, until the desk lays them out.
let drawnAt = devicePixelRatio;

function drawingOf(file) {
    return pictureUrl(drawnFor(file, ratioFor(file, drawnAt)));
}

export function showPicture(img, file) {
    if (file === null) {
        delete img.dataset.picture;
        img.removeAttribute('src');
        return;
    }
    img.dataset.picture = file;
    img.src = drawingOf(file);
}

// The picture's size in logical pixels, from the drawing the windows show first: the one that
// the page's HTML has asked for already.
const sizes = new Map();

export async function loadPictures(files) {
    await Promise.all(files.map(async (file) => {
        // Its load, not its decoding, which an engine may put off to a later frame: the size is
        // all that is wanted here.
        const img = new Image();
        const ratio = ratioFor(file, drawnAt);
        await new Promise((resolve, reject) => {
            img.addEventListener('load', resolve, { once: true });
            img.addEventListener('error', () => reject(new Error(`no picture ${file}`)), { once: true });
            img.src = pictureUrl(drawnFor(file, ratio));
        });
        sizes.set(file, { width: img.naturalWidth / ratio, height: img.naturalHeight / ratio });
    }));
}

export function pictureSize(file) {
    const size = sizes.get(file);
    if (!size)
        throw new Error(`the picture ${file} was not loaded`);
    return size;
}

// A cursor from a picture, with its hot spot at its centre. The sharper drawings are offered
// where the engine takes image-set() in a cursor; an engine that does not keeps the plain one.
export function applyCursor(element, file) {
    const { width, height } = pictureSize(file);
    const hotSpot = `${Math.floor(width / 2)} ${Math.floor(height / 2)}`;
    element.style.cursor = `url("${pictureUrl(file)}") ${hotSpot}, crosshair`;
    element.style.cursor = `image-set(${sources(file).join(', ')}) ${hotSpot}, crosshair`;
}

// The windows under root now stand at that scale: every picture shows the drawing for it.
export function drawPicturesAt(root, scale) {
    if (scale === drawnAt)
        return;
    drawnAt = scale;
    for (const img of root.querySelectorAll('img[data-picture]'))
        img.src = drawingOf(img.dataset.picture);
}

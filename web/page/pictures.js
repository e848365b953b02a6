// The game's pictures, each drawn for several device pixel ratios: the browser takes the one
// drawn for the screen. The drawings (PNG) come at one, two and three times their size; the
// photograph (JPEG) at one and two, as three would more than double what a first visit loads.

const folder = new URL('../pictures/', import.meta.url).href;

function drawnFor(file, ratio) {
    const dot = file.lastIndexOf('.');
    return ratio === 1 ? file : `${file.slice(0, dot)}@${ratio}x${file.slice(dot)}`;
}

function ratiosOf(file) {
    return file.endsWith('.png') ? [1, 2, 3] : [1, 2];
}

function sources(file) {
    return ratiosOf(file).map((ratio) => `url("${pictureUrl(drawnFor(file, ratio))}") ${ratio}x`);
}

export function pictureUrl(file) {
    return folder + file;
}

export function showPicture(img, file) {
    if (file === null) {
        img.removeAttribute('srcset');
        img.removeAttribute('src');
        return;
    }
    img.src = pictureUrl(file);
    img.srcset = ratiosOf(file).map((ratio) => `${pictureUrl(drawnFor(file, ratio))} ${ratio}x`)
        .join(', ');
}

// The picture's size in logical pixels, from its one-to-one drawing.
const sizes = new Map();

export async function loadPictures(files) {
    await Promise.all(files.map(async (file) => {
        // Its load, not its decoding, which an engine may put off to a later frame: the size is
        // all that is wanted here.
        const img = new Image();
        await new Promise((resolve, reject) => {
            img.addEventListener('load', resolve, { once: true });
            img.addEventListener('error', () => reject(new Error(`no picture ${file}`)), { once: true });
            img.src = pictureUrl(file);
        });
        sizes.set(file, { width: img.naturalWidth, height: img.naturalHeight });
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

// An engine picks a drawing from srcset when it is set, and need not pick again when the
// screen's ratio changes under the picture: set anew, it chooses for the ratio it now has.
export function choosePicturesAgain(root) {
    for (const img of root.querySelectorAll('img[srcset]')) {
        const sources = img.srcset;
        img.srcset = '';
        img.srcset = sources;
    }
}

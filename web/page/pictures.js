// The game's pictures, each drawn at two sizes: the browser takes the one drawn for the screen.

const folder = 'pictures/';

function sharpName(file) {
    const dot = file.lastIndexOf('.');
    return `${file.slice(0, dot)}@2x${file.slice(dot)}`;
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
    img.srcset = `${pictureUrl(file)} 1x, ${pictureUrl(sharpName(file))} 2x`;
}

// The picture's size in logical pixels, from its one-to-one drawing.
const sizes = new Map();

export async function loadPictures(files) {
    await Promise.all(files.map(async (file) => {
        const img = new Image();
        img.src = pictureUrl(file);
        await img.decode();
        sizes.set(file, { width: img.naturalWidth, height: img.naturalHeight });
    }));
}

export function pictureSize(file) {
    const size = sizes.get(file);
    if (!size)
        throw new Error(`the picture ${file} was not loaded`);
    return size;
}

// A cursor from a picture, with its hot spot at its centre. The sharp drawing is offered where
// the engine takes image-set() in a cursor; an engine that does not keeps the plain one.
export function applyCursor(element, file) {
    const { width, height } = pictureSize(file);
    const hotSpot = `${Math.floor(width / 2)} ${Math.floor(height / 2)}`;
    const plain = `url("${pictureUrl(file)}")`;
    const sharp = `url("${pictureUrl(sharpName(file))}")`;
    element.style.cursor = `${plain} ${hotSpot}, crosshair`;
    element.style.cursor = `image-set(${plain} 1x, ${sharp} 2x) ${hotSpot}, crosshair`;
}

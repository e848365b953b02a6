// The game's pictures as files: the drawings made of each for several scales, and which pictures
// a run's windows draw. Nothing here needs a page, so that the site's build reads it too (its
// HTML asks for the first frame's pictures before any script runs).

// The picture the windows' title bars show.
export const icon = 'smiley16.png';

// The drawings (PNG) come at one, two and three times their size; the photograph (JPEG) at one
// and two, as three would more than double what a first visit loads.
export function ratiosOf(file) {
    return file.endsWith('.png') ? [1, 2, 3] : [1, 2];
}

export function drawnFor(file, ratio) {
    const dot = file.lastIndexOf('.');
    return ratio === 1 ? file : `${file.slice(0, dot)}@${ratio}x${file.slice(dot)}`;
}

// The drawing for a scale: the one made for it, or the next sharper. A scale a hair above a
// drawing's, from a ratio such as 1.0000001, is that drawing's.
export function ratioFor(file, scale) {
    const ratios = ratiosOf(file);
    return ratios.find((each) => each >= scale - 1e-3) ?? ratios.at(-1);
}

// Every picture the designs name, which a run loads before its first frame.
export function picturesOf({ design, about }) {
    return [...new Set([
        icon, design.look.background, design.look.cursor,
        ...design.pictures.map((picture) => picture.look.picture),
        ...about.pictures.map((picture) => picture.picture),
    ].filter((file) => file !== null))];
}

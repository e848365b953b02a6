// Whether a framed label's frame stands whole and sharp in a screenshot: every device pixel of
// each edge, as thick as the frame should be, is the frame's colour exactly, and the lines just
// outside and just inside are not, so the frame is neither blurred into its neighbours nor
// thicker or thinner than it should be.
import { PNG } from 'pngjs';

// The device pixels of a box given in CSS pixels, which must fall on whole device pixels.
function devicePixels(rect, ratio) {
    const edges = { left: rect.x, top: rect.y, right: rect.x + rect.width, bottom: rect.y + rect.height };
    const device = {};
    for (const [edge, css] of Object.entries(edges)) {
        const value = css * ratio;
        if (Math.abs(value - Math.round(value)) > 0.01)
            return { error: `its ${edge} edge falls at ${value} device pixels, between two` };
        device[edge] = Math.round(value);
    }
    return { box: device };
}

// The lines of the box's edges: the frame's own, `thickness` deep, and the one beside it on
// either side, each as a list of pixel positions.
function edgeLines({ left, top, right, bottom }, thickness) {
    const row = (y) => Array.from({ length: right - left }, (_, i) => [left + i, y]);
    const column = (x) => Array.from({ length: bottom - top }, (_, i) => [x, top + i]);
    const depth = Array.from({ length: thickness }, (_, i) => i);
    return [
        { edge: 'top', frame: depth.map((d) => row(top + d)), outside: row(top - 1), inside: row(top + thickness) },
        { edge: 'bottom', frame: depth.map((d) => row(bottom - 1 - d)), outside: row(bottom), inside: row(bottom - 1 - thickness) },
        { edge: 'left', frame: depth.map((d) => column(left + d)), outside: column(left - 1), inside: column(left + thickness) },
        { edge: 'right', frame: depth.map((d) => column(right - 1 - d)), outside: column(right), inside: column(right - 1 - thickness) },
    ];
}

// The faults found in the frame of the box (CSS pixels) in the PNG, at that device pixel ratio;
// none when the frame is whole and sharp.
export function frameFaults(png, rect, ratio, [red, green, blue]) {
    const image = PNG.sync.read(png);
    const { box, error } = devicePixels(rect, ratio);
    if (error)
        return [error];
    const thickness = Math.max(1, Math.round(ratio));
    const exact = ([x, y]) => {
        const at = (y * image.width + x) * 4;
        return image.data[at] === red && image.data[at + 1] === green && image.data[at + 2] === blue;
    };
    const show = ([x, y]) => {
        const at = (y * image.width + x) * 4;
        return `(${x}, ${y}) is ${[...image.data.subarray(at, at + 3)].join(', ')}`;
    };
    const faults = [];
    for (const { edge, frame, outside, inside } of edgeLines(box, thickness)) {
        frame.forEach((line, depth) => {
            const wrong = line.filter((pixel) => !exact(pixel));
            if (wrong.length > 0)
                faults.push(`the ${edge} edge's line ${depth + 1} of ${thickness} has ${wrong.length} `
                            + `of ${line.length} pixels off the frame's colour, ${show(wrong[0])}`);
        });
        // A line the frame bled into is mostly the frame's colour; the photograph and the text
        // beside a sharp frame hardly are.
        for (const [side, line] of [['outside', outside], ['inside', inside]]) {
            if (line.filter(exact).length * 2 > line.length)
                faults.push(`the line ${side} the ${edge} edge is the frame's colour too: the frame is thicker than ${thickness}`);
        }
    }
    return faults;
}

export function pngSize(png) {
    const { width, height } = PNG.sync.read(png);
    return { width, height };
}

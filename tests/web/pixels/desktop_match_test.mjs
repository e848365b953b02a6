// The page draws the game window's client area where and as the desktop does: each scripted state
// drawn by the desktop program and by the page in Chromium at a device pixel ratio of one, read
// against each other pixel by pixel.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { desktopRendering, readPicture, startPage } from './renderings.mjs';
import { clipped, distance, frameOf, inkOf, inside, pixel, pixelsOf } from './pixels.mjs';
import { states } from './states.mjs';

// A label's text is set by two renderers of the same Tahoma: Qt's FreeType with Qt's own
// emboldening, and Chromium's Skia with its synthetic bold. Measured over every label of these
// states, the edges of the ink's box stand at most 1 px apart and the ink itself (pixels within
// inkNear of the label's colour in every channel) is 11 % less to 15 % more; a regular face for
// the bold would leave about a third less.
const inkEdge = 1;
const inkAmount = { least: 0.85, most: 1.2 };
// Near enough to tell the red caption from its dark red (192, 0, 0) shadow.
const inkNear = 40;
// The photograph is a JPEG that Qt and Chromium decode each with their own decoder: measured, they
// give the same pixels, so it is compared exactly, as are the pictures and the lines over it.

let page;
before(async () => { page = await startPage(1); });
after(async () => { await page?.close(); });

for (const state of states) {
    test(state.name, async (t) => {
        const [desktop, web] = await Promise.all([desktopRendering(state), page.render(state)]);
        assert.deepEqual([web.image.width, web.image.height],
                         [desktop.image.width, desktop.image.height]);
        const { labels, pictures, lines } = desktop.layout;
        const underPicture = (x, y) => pictures.some(({ box }) => inside(box, x, y));
        const onLine = (x, y) => lines.some(({ box }) => inside(box, x, y));
        const colourAt = (image, x, y) => pixel(image, x, y).slice(0, 3);

        await t.test('the labels\' frames', () => {
            const wrong = [];
            for (const label of labels.filter(({ framed }) => framed)) {
                for (const [x, y] of frameOf(label.box, 1)) {
                    if (underPicture(x, y))
                        continue;
                    const seen = [colourAt(desktop.image, x, y), colourAt(web.image, x, y)];
                    if (seen.some((colour) => distance(colour, label.colour) !== 0))
                        wrong.push(`${label.name} at (${x}, ${y}): desktop ${seen[0]}, page ${seen[1]}`);
                }
            }
            assert.deepEqual(wrong.slice(0, 12), [], `${wrong.length} frame pixels differ`);
        });

        await t.test('the labels\' texts', () => {
            const wrong = [];
            for (const label of labels) {
                const frame = label.framed ? 1 : 0;
                const inner = {
                    left: label.box.left + frame, top: label.box.top + frame,
                    width: label.box.width - 2 * frame, height: label.box.height - 2 * frame,
                };
                const taken = (x, y) => underPicture(x, y) || onLine(x, y);
                const [mine, its] = [desktop.image, web.image].map(
                    (image) => inkOf(image, inner, label.colour, { near: inkNear, taken }));
                if (!mine || !its) {
                    wrong.push(`${label.name}: ink on the desktop ${!!mine}, on the page ${!!its}`);
                    continue;
                }
                const edges = ['left', 'top', 'right', 'bottom']
                    .filter((edge) => Math.abs(its[edge] - mine[edge]) > inkEdge)
                    .map((edge) => `${edge} ${its[edge] - mine[edge]} px`);
                const amount = its.pixels / mine.pixels;
                if (edges.length > 0 || amount < inkAmount.least || amount > inkAmount.most)
                    wrong.push(`${label.name} "${label.text}": the page's ink ${edges.join(', ')}`
                               + ` ${Math.round(amount * 100)} % of the desktop's`);
            }
            assert.deepEqual(wrong, []);
        });

        await t.test('the pictures', async () => {
            assert.deepEqual(Object.keys(web.pictures).sort(),
                             pictures.map(({ name }) => name).sort());
            const wrong = [];
            for (const { name, box } of pictures) {
                const drawing = await readPicture(web.pictures[name]);
                for (const [x, y] of pixelsOf(clipped(box, desktop.image))) {
                    if (labels.some((label) => inside(label.box, x, y)))
                        continue;
                    const mine = colourAt(desktop.image, x, y);
                    const its = colourAt(web.image, x, y);
                    const [dx, dy] = [x - box.left, y - box.top];
                    const opaque = dx < drawing.width && dy < drawing.height
                        && pixel(drawing, dx, dy)[3] === 255;
                    if (distance(mine, its) !== 0
                        || opaque && distance(mine, pixel(drawing, dx, dy)) !== 0)
                        wrong.push(`${name} at (${x}, ${y}): desktop ${mine}, page ${its}`);
                }
            }
            assert.deepEqual(wrong.slice(0, 12), [], `${wrong.length} pixels differ`);
        });

        await t.test('the photograph and the lines of the bottom strip', () => {
            const wrong = [];
            const all = { left: 0, top: 0, width: desktop.image.width, height: desktop.image.height };
            for (const [x, y] of pixelsOf(all)) {
                const covered = underPicture(x, y) || labels.some(({ box }) => inside(box, x, y));
                if (covered && !onLine(x, y))
                    continue;
                const mine = colourAt(desktop.image, x, y);
                const its = colourAt(web.image, x, y);
                if (distance(mine, its) !== 0)
                    wrong.push(`(${x}, ${y}): desktop ${mine}, page ${its}`);
            }
            assert.deepEqual(wrong.slice(0, 12), [], `${wrong.length} pixels differ`);
        });
    });
}

// At every device pixel ratio the page draws the game window's client area on whole device
// pixels: each framed label's frame as thick as the ratio makes one pixel (never thinner than one
// device pixel), of exactly its colour on all four edges, in the box where the desktop puts it at
// that ratio; and the face and a cloud unblurred: at ratios of one, two and three their own
// drawings pixel for pixel, in between the next sharper drawing resampled once for the ratio.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { desktopRendering, readPicture, startPage } from './renderings.mjs';
import { distance, frameOf, inside, onDevicePixels, pixel, pixelsOf } from './pixels.mjs';
import { faceShown } from './states.mjs';
import { design } from '../../support/expected_design.mjs';

const ratios = [1, 1.25, 1.5, 2, 3];
// The drawings made for a ratio; other ratios are drawn from the sharper one.
const drawingFor = {
    1: (file) => file,
    2: (file) => file.replace(/\.png$/, '@2x.png'),
    3: (file) => file.replace(/\.png$/, '@3x.png'),
};
// Resampled once from the sharper drawing, the face keeps 52 % to 58 % of the pure black pixels
// that drawing has for the area (measured at 1.25, 1.5 and 3), the cloud 51 % to 56 %; the plain
// drawing scaled up instead keeps at most 39 %, and the cloud none at 1.25 and 1.5.
const leastBlackKept = 0.45;
// Where the layout puts the playfield, in device pixels: in 64ths of a CSS pixel.
const placeTolerance = 3 / 64;

const isBlack = ([red, green, blue]) => red === 0 && green === 0 && blue === 0;

let layout;
before(async () => { ({ layout } = await desktopRendering(faceShown)); });

for (const ratio of ratios) {
    test(`at a device pixel ratio of ${ratio}`, async (t) => {
        const page = await startPage(ratio);
        let web;
        try {
            web = await page.render(faceShown);
        } finally {
            await page.close();
        }
        const pictures = layout.pictures.map(({ name, box }) =>
            ({ name, box: onDevicePixels(box, ratio) }));

        await t.test('the playfield stands on whole device pixels', () => {
            for (const axis of ['x', 'y'])
                assert.ok(Math.abs(web.place[axis] - Math.round(web.place[axis])) <= placeTolerance,
                          `${axis} at ${web.place[axis]} device pixels`);
            assert.deepEqual([web.image.width, web.image.height],
                             design.window.clientSize.map((size) => Math.round(size * ratio)));
        });

        await t.test('the frames are whole', () => {
            const line = Math.max(1, Math.round(ratio));
            const wrong = [];
            for (const label of layout.labels.filter(({ framed }) => framed)) {
                const box = onDevicePixels(label.box, ratio);
                for (const [x, y] of frameOf(box, line)) {
                    if (pictures.some((picture) => inside(picture.box, x, y)))
                        continue;
                    const seen = pixel(web.image, x, y);
                    if (distance(seen, label.colour) !== 0)
                        wrong.push(`${label.name} at (${x}, ${y}): ${seen.slice(0, 3)}`);
                }
            }
            assert.deepEqual(wrong.slice(0, 12), [], `${wrong.length} frame pixels differ`);
        });

        for (const name of ['bafo', 'oblak1']) {
            await t.test(`${name} is not blurred`, async () => {
                const { box } = pictures.find((picture) => picture.name === name);
                const file = web.pictures[name];
                if (drawingFor[ratio]) {
                    const drawing = await readPicture(drawingFor[ratio](file));
                    const wrong = [];
                    for (const [x, y] of pixelsOf({ left: 0, top: 0, ...drawing })) {
                        const drawn = pixel(drawing, x, y);
                        const seen = pixel(web.image, box.left + x, box.top + y);
                        if (drawn[3] === 255 && distance(drawn, seen) !== 0)
                            wrong.push(`(${x}, ${y}): ${seen.slice(0, 3)}, drawn ${drawn.slice(0, 3)}`);
                    }
                    assert.deepEqual(wrong.slice(0, 12), [], `${wrong.length} pixels differ`);
                    return;
                }
                const sharp = await readPicture(drawingFor[2](file));
                const drawnBlack = [...pixelsOf({ left: 0, top: 0, ...sharp })]
                    .filter(([x, y]) => isBlack(pixel(sharp, x, y)) && pixel(sharp, x, y)[3] === 255)
                    .length;
                const seenBlack = [...pixelsOf(box)]
                    .filter(([x, y]) => isBlack(pixel(web.image, x, y))).length;
                const kept = seenBlack / (drawnBlack * (ratio / 2) ** 2);
                assert.ok(kept >= leastBlackKept,
                          `${seenBlack} pure black pixels, ${Math.round(kept * 100)} % of the drawing's`);
            });
        }
    });
}

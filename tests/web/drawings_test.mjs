// Which drawing of a picture a window shows at a scale: the one made for that scale, or the next
// sharper, so that nothing is upscaled and nothing is shrunk that need not be. Browsers give
// scales a hair above a whole one (2.0000000298 from a zoom of 200 % on some screens): the
// drawing for the whole scale, pixel for pixel, is what shows there.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { drawnFor, ratioFor } from '../../web/page/drawings.js';

const rows = [
    // picture, scale, drawing shown
    ['cloud.png', 1, 'cloud.png'],
    ['cloud.png', 1.0000001, 'cloud.png'],
    ['cloud.png', 1.25, 'cloud@2x.png'],
    ['cloud.png', 2, 'cloud@2x.png'],
    ['cloud.png', 2.0000000298, 'cloud@2x.png'],
    ['cloud.png', 2.5, 'cloud@3x.png'],
    ['cloud.png', 4, 'cloud@3x.png'],
    ['landscape.jpg', 1.0000001, 'landscape.jpg'],
    ['landscape.jpg', 1.5, 'landscape@2x.jpg'],
    ['landscape.jpg', 3, 'landscape@2x.jpg'],
];

for (const [file, scale, shown] of rows) {
    test(`${file} at ${scale} shows ${shown}`, () => {
        assert.equal(drawnFor(file, ratioFor(file, scale)), shown);
    });
}

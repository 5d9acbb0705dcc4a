// Two screenshots of the same moment, the page's and the desktop build's: the same size, and every channel
// within 2 levels on all but at most 0.5% of the pixels. Where more differ, each difference must still be
// one of sampling at an edge: the page's pixel lies within the range (±2 levels) of the desktop's pixel
// and its eight neighbours, as it does where two rasterisers place a scaled, rotated or faded picture's
// edge a fraction of a pixel apart or filter its edge texels with different precision; at most 0.05% of
// the pixels may lie outside it. A picture of the differences is written beside them (red: beyond 2 levels).
import fs from 'node:fs';
import { PNG } from 'pngjs';

export const kLevels = 2;
export const kShare = 0.005;
export const kOffEdgeShare = 0.0005;

// Whether channel value v lies within kLevels of the range of the picture's 3×3 block around (x, y).
function withinNeighbourhood(picture, x, y, channel, v) {
    let low = 255;
    let high = 0;
    for (let dy = -1; dy <= 1; ++dy) {
        const row = Math.min(picture.height - 1, Math.max(0, y + dy));
        for (let dx = -1; dx <= 1; ++dx) {
            const column = Math.min(picture.width - 1, Math.max(0, x + dx));
            const value = picture.data[(row * picture.width + column) * 4 + channel];
            low = Math.min(low, value);
            high = Math.max(high, value);
        }
    }
    return v >= low - kLevels && v <= high + kLevels;
}

export function comparePictures(actualFile, expectedFile, diffFile) {
    if (!fs.existsSync(expectedFile))
        return { ok: false, description: `no desktop screenshot ${expectedFile}` };
    const actual = PNG.sync.read(fs.readFileSync(actualFile));
    const expected = PNG.sync.read(fs.readFileSync(expectedFile));
    if (actual.width !== expected.width || actual.height !== expected.height)
        return { ok: false, description: `${actual.width}x${actual.height}, the desktop's ${expected.width}x${expected.height}` };
    const diff = diffFile ? new PNG({ width: actual.width, height: actual.height }) : null;
    let beyond = 0;
    let offEdge = 0;
    let largest = 0;
    for (let y = 0; y < actual.height; ++y) {
        for (let x = 0; x < actual.width; ++x) {
            const i = (y * actual.width + x) * 4;
            let worst = 0;
            let outside = false;
            for (let c = 0; c < 4; ++c) {
                const difference = Math.abs(actual.data[i + c] - expected.data[i + c]);
                worst = Math.max(worst, difference);
                if (difference > kLevels && !withinNeighbourhood(expected, x, y, c, actual.data[i + c]))
                    outside = true;
            }
            largest = Math.max(largest, worst);
            beyond += worst > kLevels ? 1 : 0;
            offEdge += outside ? 1 : 0;
            if (diff) {
                const grey = (expected.data[i] * 0.3 + expected.data[i + 1] * 0.59 + expected.data[i + 2] * 0.11) * 0.4;
                diff.data.set(worst > kLevels ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
            }
        }
    }
    if (diff)
        fs.writeFileSync(diffFile, PNG.sync.write(diff));
    const pixels = actual.width * actual.height;
    const percent = (n) => `${(n / pixels * 100).toFixed(3)}%`;
    const strict = beyond / pixels <= kShare;
    const edges = offEdge / pixels <= kOffEdgeShare;
    return {
        ok: strict || edges,
        strict,
        description: `${percent(beyond)} of the pixels beyond ${kLevels} levels (at most ${kShare * 100}%), the ` +
                     `largest difference ${largest}` +
                     (strict ? '' : `; ${percent(offEdge)} not explained by edge sampling (at most ${kOffEdgeShare * 100}%)`),
    };
}

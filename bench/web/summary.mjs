// What the web benchmark reports of a set of measurements: as bafik_bench does, the p95 is the
// value at 95 % of the way through the sorted set.

export function summarise(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (fraction) => sorted[Math.floor(fraction * (sorted.length - 1))];
    return { p50: at(0.5), p95: at(0.95), max: sorted.at(-1), min: sorted[0], count: sorted.length };
}

export function median(values) {
    return summarise(values).p50;
}

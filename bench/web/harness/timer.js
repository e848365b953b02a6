// The bare timer the countdown is measured beside: a setTimeout, timed with performance.now().
const later = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

window.bareTimer = async (limit, wait) => {
    await later(wait);
    const startedAt = performance.now();
    await later(limit);
    return performance.now() - startedAt;
};

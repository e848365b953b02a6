// The page's clock: milliseconds for the timers, and the time and date as the browser's own
// locale and time zone write them (the long time with seconds, the short date).

export function browserClock() {
    const time = new Intl.DateTimeFormat(undefined, { timeStyle: 'medium' });
    const date = new Intl.DateTimeFormat(undefined, { dateStyle: 'short' });
    return {
        now: () => performance.now(),
        timeText: () => time.format(new Date()),
        dateText: () => date.format(new Date()),
    };
}

export const browserRandom = { next: () => Math.random() };

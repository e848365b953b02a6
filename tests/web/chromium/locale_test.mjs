// The clock and the date in the browser's own language and time zone, as its Intl writes them now,
// in the labels and their tooltips.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { control, startBrowser, waitForText, withGame } from './support.mjs';
import { dateToolTip, timeToolTip } from '../../support/expected_design.mjs';

let session;
before(async () => { session = await startBrowser(); });
after(() => session?.close());

// Each place's forms, whatever the hour (a space in a time may be a narrow no-break one), and a
// moment when its date is another than in UTC.
const places = [
    {
        locale: 'sk-SK', timezoneId: 'Europe/Bratislava',
        time: /^\d{1,2}:\d{2}:\d{2}$/, date: /^\d{1,2}\. ?\d{1,2}\. ?\d{4}$/,
        moment: '2025-12-26T23:30:00Z',
    },
    {
        locale: 'en-US', timezoneId: 'America/New_York',
        time: /^\d{1,2}:\d{2}:\d{2}[\s\u202f](AM|PM)$/, date: /^\d{1,2}\/\d{1,2}\/\d{2}$/,
        moment: '2025-12-27T02:30:00Z',
    },
    {
        locale: 'ja-JP', timezoneId: 'Asia/Tokyo',
        time: /^\d{1,2}:\d{2}:\d{2}$/, date: /^\d{4}\/\d{2}\/\d{2}$/,
        moment: '2025-12-26T20:00:00Z',
    },
];

// The texts Intl gives in the page for every half second from a little before the labels were
// read until just after: the clock label is rewritten a little under every second.
const readClock = () => {
    const time = new Intl.DateTimeFormat(undefined, { timeStyle: 'medium' });
    const date = new Intl.DateTimeFormat(undefined, { dateStyle: 'short' });
    const from = Date.now() - 1500;
    const shown = (name) => {
        const label = document.querySelector(`section.window.game [data-control=${name}]`);
        return { text: label.textContent, toolTip: label.title };
    };
    const read = { time: shown('Label3'), date: shown('Label4') };
    const times = new Set();
    const dates = new Set();
    for (let at = from; at <= Date.now() + 500; at += 500) {
        times.add(time.format(at));
        dates.add(date.format(at));
    }
    return {
        read, times: [...times], dates: [...dates],
        locale: navigator.language, zone: Intl.DateTimeFormat().resolvedOptions().timeZone,
    };
};

for (const place of places) {
    test(`the clock and date in ${place.locale}, ${place.timezoneId}`, () => withGame(session, place, async (page) => {
        // The label is written again within the second: read it after it has been.
        const first = await control(page, 'Label3').textContent();
        await page.waitForFunction((text) =>
            document.querySelector('[data-control=Label3]').textContent !== text, first);
        const { read, times, dates, locale, zone } = await page.evaluate(readClock);
        assert.equal(locale, place.locale);
        assert.equal(zone, place.timezoneId);
        assert.ok(times.includes(read.time.text), `${read.time.text} is none of ${times.join(', ')}`);
        assert.ok(dates.includes(read.date.text), `${read.date.text} is none of ${dates.join(', ')}`);
        assert.match(read.time.text, place.time);
        assert.match(read.date.text, place.date);
        // A tooltip reads the clock on its own: it may be a second on.
        assert.ok(times.map(timeToolTip).includes(read.time.toolTip), read.time.toolTip);
        assert.ok(dates.map(dateToolTip).includes(read.date.toolTip), read.date.toolTip);
    }));
}

// The moment's texts as the page's Intl writes them, and its date in UTC.
const textsAt = (moment) => ({
    time: new Intl.DateTimeFormat(undefined, { timeStyle: 'medium' }).format(moment),
    date: new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(moment),
    utcDate: new Intl.DateTimeFormat(undefined, { dateStyle: 'short', timeZone: 'UTC' }).format(moment),
});

for (const place of places) {
    test(`the clock and date in ${place.timezoneId} when its date is not UTC's`, () => withGame(session, place, async (page) => {
        const moment = new Date(place.moment);
        await page.clock.setFixedTime(moment);
        const expected = await page.evaluate(textsAt, moment.getTime());
        assert.notEqual(expected.date, expected.utcDate, 'the moment tells no zone from UTC');
        // The labels take the moment at the clock's next tick.
        await waitForText(page, 'Label4', expected.date);
        await waitForText(page, 'Label3', expected.time);
        assert.equal(await control(page, 'Label3').getAttribute('title'), timeToolTip(expected.time));
        assert.equal(await control(page, 'Label4').getAttribute('title'), dateToolTip(expected.date));
    }));
}

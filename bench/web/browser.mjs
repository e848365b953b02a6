// The browser the web benchmark measures in, and the waits it shares.
import { chromium } from 'playwright-core';

export const launch = () => chromium.launch({ executablePath: '/usr/bin/chromium' });

export const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Until the server has had no new request for a while: what a load fetches late (the service
// worker's precache, a picture the stylesheet names) has then come.
export async function quiet(log, milliseconds = 500) {
    let seen = -1;
    while (seen !== log.length) {
        seen = log.length;
        await pause(milliseconds);
    }
}

// The game window: the one the page's HTML carries until the core runs, or the scripts' own.
export const gameWindow = 'section.window.game';
// Only the scripts' window, in which the game runs.
export const runningGameWindow = 'section.window.game:not([data-first-frame])';
// The window's photograph: the first frame the benchmark times has it drawn, as the bare page's
// has its one picture.
export const gameWindowPhotograph = `${gameWindow} img.photograph`;

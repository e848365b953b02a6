// The play test in WebKit: WebKitGTK's MiniBrowser on an X server of the test's own, at device
// pixel ratios 1 and 2. No touch: WebKitGTK's WebDriver turns touch actions into mouse events.
import { locale, localePath, playTests, timeZone } from './play.mjs';
import { launchWebKit } from './webkit.mjs';

playTests({
    engine: 'WebKit',
    start: () => launchWebKit({ locale, timeZone, localePath: localePath() }),
    ratios: [1, 2],
    touch: false,
});

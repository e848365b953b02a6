// The play test in Gecko: Firefox ESR, headless, at device pixel ratios 1 and 2 and on a touch
// screen.
import { launchFirefox } from './firefox.mjs';
import { locale, playTests, timeZone } from './play.mjs';

playTests({
    engine: 'Firefox',
    start: () => launchFirefox({ locale, timeZone }),
    ratios: [1, 2],
    touch: true,
});

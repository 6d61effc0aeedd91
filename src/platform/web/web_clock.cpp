/*
 * Serves the clock from the browser, converting between its milliseconds and the game's seconds; a
 * sleep of zero or less returns without calling the page.
 */
#include "platform/web/web_clock.h"

#include <emscripten.h>

#include "platform/web/page_imports.h"

namespace platform::web {

constexpr double millisecondsPerSecond = 1000;

double WebClock::steadySeconds() { return emscripten_get_now() / millisecondsPerSecond; }

double WebClock::secondsSinceMidnight() { return chortleon_page_seconds_since_midnight(); }

void WebClock::sleepSeconds(double seconds) {
    if (seconds > 0) chortleon_page_sleep(seconds * millisecondsPerSecond);
}

}  // namespace platform::web

// The clock's texts and the random draws, taken from the page's JS objects.
#pragma once

#include "clock_texts.h"
#include "random_source.h"

#include <emscripten/val.h>

#include <string>
#include <utility>

namespace web {

// In a browser the texts come from Intl.DateTimeFormat: emscripten's libc has no wcsftime.
class PageClock final : public game::ClockTexts {
public:
    explicit PageClock(emscripten::val clock) : clock_(std::move(clock)) {}
    std::string timeText() override { return clock_.call<std::string>("timeText"); }
    std::string dateText() override { return clock_.call<std::string>("dateText"); }

private:
    emscripten::val clock_;
};

class PageRandom final : public game::RandomSource {
public:
    explicit PageRandom(emscripten::val random) : random_(std::move(random)) {}
    // A draw of Math.random() just below 1 rounds up to 1 in single precision, which would carry
    // a draw past its range: it is kept at the largest float below 1.
    float next() override;

private:
    emscripten::val random_;
};

} // namespace web

// The game window over a page's JS object: the window model keeps what the game reads back and
// the page draws, and the core keeps the timers and the notices waiting for their answers.
#pragma once

#include "controls.h"
#include "timer_schedule.h"
#include "window_events.h"
#include "window_model.h"
#include "window_operations.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

namespace web {

// The timers are kept in the core rather than in the page, beside the state the game asks about
// (isTimerEnabled), and the page only wakes the core when the earliest tick falls due: after
// every call into the core it is told that moment through scheduleTimers(at), on the page
// clock's now() in milliseconds, or null when no timer counts, and it answers with runTimers()
// once that moment has come.
class PageWindowOperations final : public game::WindowOperations {
public:
    // page: the window's operations; clock: now() for the timers.
    PageWindowOperations(const emscripten::val& page, const emscripten::val& clock);
    ~PageWindowOperations() override;
    PageWindowOperations(const PageWindowOperations&) = delete;
    PageWindowOperations& operator=(const PageWindowOperations&) = delete;

    void setEvents(game::WindowEvents& events) { events_ = &events; }
    // What the page draws, and asks before a click counts.
    const game::WindowModel& model() const { return model_; }

    // Every tick due by the clock's now, in the order they fall due, each keeping its timer's
    // cadence. A timer that missed whole intervals (a page asleep in a background tab) ticks once
    // and counts afresh from now, so that the clouds do not race to catch up.
    void runTimers();
    std::optional<double> nextTick() const;
    // Tells the page when to call runTimers next; after every call into the core.
    void scheduleTimers();
    // For the page's tools and the tests: {enabled, interval, due}, due null while not counting.
    emscripten::val timerState(game::Timer timer) const;

    // The answer to notice id, from the function the page was handed with it.
    static void answerNotice(int id, const std::string& button);

    void setCaption(game::Control control, const std::string& text) override;
    void setToolTip(game::Control control, const std::string& text) override;
    void setVisible(game::Control control, bool visible) override;
    bool isVisible(game::Control control) const override;
    void setEnabled(game::Control control, bool enabled) override;
    bool isEnabled(game::Control control) const override;
    void setLeft(game::Control control, int twips) override;
    void setTop(game::Control control, int twips) override;
    int left(game::Control control) const override;
    void copyPicture(game::Control from, game::Control to) override;
    void setTimerEnabled(game::Timer timer, bool enabled) override;
    bool isTimerEnabled(game::Timer timer) const override;
    void setTimerInterval(game::Timer timer, int milliseconds) override;
    void showNotice(const game::Notice& notice, const game::NoticeAnswered& answered) override;
    void refuseClose() override;
    void endProgram() override;
    void showAbout() override;

private:
    // Now on the page's clock: a new interval set inside a tick that came late counts from when
    // it was set, as the rule says.
    double now() const;

    emscripten::val page_;
    emscripten::val clock_;
    game::WindowEvents* events_ = nullptr;
    game::WindowModel model_;
    game::TimerSchedule timers_;
};

} // namespace web

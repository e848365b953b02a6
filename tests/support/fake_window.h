// A recording fake of the game window: the window model keeps the last value set for every
// control, the fake logs each operation, runs the timers on a virtual clock, and answers notices
// from a script.
#pragma once

#include "controls.h"
#include "timer_schedule.h"
#include "window_events.h"
#include "window_model.h"
#include "window_operations.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class FakeWindow : public game::WindowOperations {
public:
    // Every control and timer as the design creates it; the virtual clock stands at 0.
    FakeWindow() = default;

    void setEvents(game::WindowEvents& events) { events_ = &events; }

    // Moves the virtual clock on, firing every tick that falls due on the way, in time order.
    void advance(int milliseconds);
    int now() const { return now_; }
    // When the timer ticks next, if it is counting at all.
    std::optional<int> nextTick(game::Timer timer) const;

    const game::WindowModel& model() const { return model_; }
    std::string caption(game::Control control) const { return model_.caption(control); }
    std::string toolTip(game::Control control) const { return model_.toolTip(control); }
    int top(game::Control control) const { return model_.top(control); }
    std::optional<game::Control> pictureOf(game::Control control) const
    {
        return model_.pictureOf(control);
    }
    int timerInterval(game::Timer timer) const;

    // Every operation in the order it was called, one line each, e.g. "caption Label1 Skóre: 0".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Long runs keep no log, or it would grow without end.
    bool keepsLog = true;

    std::vector<game::Notice> notices;
    // Answers for the questions, first in first out; information notices need none.
    std::deque<game::NoticeButton> answers;
    // Runs while a notice is open, as if the player were still thinking.
    std::function<void()> whileNoticeOpen;
    // Each notice stays open, its answer held back, until the test answers it, as in a front
    // end that cannot wait inside a handler; otherwise the answer comes before showNotice ends.
    bool holdsNotices = false;
    // Answers the notice that has been open longest, from the script; false when none is open.
    bool answerHeldNotice();
    std::size_t heldNotices() const { return held_.size(); }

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

    bool closeRefused = false;
    int programEnds = 0;
    int aboutShown = 0;

private:
    // The player's answer: OK to information, the next scripted answer to a question.
    game::NoticeButton answerTo(const game::Notice& notice);
    void record(const std::string& line);

    game::WindowEvents* events_ = nullptr;
    int now_ = 0;
    game::TimerSchedule timers_{0};
    game::WindowModel model_;
    std::vector<std::string> log_;
    std::deque<std::pair<game::Notice, game::NoticeAnswered>> held_;
};

} // namespace testing_support

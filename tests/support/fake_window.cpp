/*
 * Stands in for the real window in tests: state lives in a window model, timers run on a
 * millisecond clock that moves only when a test advances it, and notices are answered from a
 * script. The setters write a line to the log before passing the change on, so the log keeps the
 * order of calls, repeated values included. A notice is either answered inside the call that shows
 * it or queued until the test releases it.
 */
#include "fake_window.h"

#include <gtest/gtest.h>

namespace testing_support {

using game::Control;
using game::Timer;

void FakeWindow::advance(int milliseconds)
{
    const int until = now_ + milliseconds;
    // The next due tick is looked up afresh each round, so a timer that a handler starts or
    // changes can still fire within the same advance.
    while (const auto tick = timers_.takeDue(until, game::MissedTicks::CatchUp)) {
        // The clock stands at the tick's own time while its handler runs: advancing from 0 to 100
        // with a tick at 40, a timer the handler enables counts from 40, not 100.
        now_ = static_cast<int>(tick->at);
        if (events_)
            events_->timer(tick->timer);
    }
    // Time after the last tick, or without one, still passes.
    now_ = until;
}

std::optional<int> FakeWindow::nextTick(Timer timer) const
{
    const auto due = timers_.due(timer);
    if (!due)
        return std::nullopt;
    return static_cast<int>(*due);
}

int FakeWindow::timerInterval(Timer timer) const { return timers_.interval(timer); }

void FakeWindow::record(const std::string& line)
{
    // Calls made before keepsLog is turned on are not added later.
    if (keepsLog)
        log_.push_back(line);
}

void FakeWindow::setCaption(Control control, const std::string& text)
{
    record(std::string("caption ") + game::name(control) + " " + text);
    model_.setCaption(control, text);
}

void FakeWindow::setToolTip(Control control, const std::string& text)
{
    record(std::string("tooltip ") + game::name(control) + " " + text);
    model_.setToolTip(control, text);
}

void FakeWindow::setVisible(Control control, bool visible)
{
    record(std::string(visible ? "show " : "hide ") + game::name(control));
    model_.setVisible(control, visible);
}

bool FakeWindow::isVisible(Control control) const { return model_.isVisible(control); }

void FakeWindow::setEnabled(Control control, bool enabled)
{
    record(std::string(enabled ? "enable " : "disable ") + game::name(control));
    model_.setEnabled(control, enabled);
}

bool FakeWindow::isEnabled(Control control) const { return model_.isEnabled(control); }

void FakeWindow::setLeft(Control control, int twips)
{
    record(std::string("left ") + game::name(control) + " " + std::to_string(twips));
    model_.setLeft(control, twips);
}

void FakeWindow::setTop(Control control, int twips)
{
    record(std::string("top ") + game::name(control) + " " + std::to_string(twips));
    model_.setTop(control, twips);
}

int FakeWindow::left(Control control) const { return model_.left(control); }

void FakeWindow::copyPicture(Control from, Control to)
{
    // The target is logged first, the reverse of the parameters: copying from bafo to oblak2 logs
    // "picture oblak2 bafo".
    record(std::string("picture ") + game::name(to) + " " + game::name(from));
    model_.copyPicture(from, to);
}

void FakeWindow::setTimerEnabled(Timer timer, bool enabled)
{
    record(std::string(enabled ? "enable " : "disable ") + game::name(timer));
    timers_.setEnabled(timer, enabled, now_);
}

bool FakeWindow::isTimerEnabled(Timer timer) const { return timers_.isEnabled(timer); }

void FakeWindow::setTimerInterval(Timer timer, int milliseconds)
{
    record(std::string("interval ") + game::name(timer) + " " + std::to_string(milliseconds));
    timers_.setInterval(timer, milliseconds, now_);
}

void FakeWindow::showNotice(const game::Notice& notice, const game::NoticeAnswered& answered)
{
    record("notice " + notice.title);
    notices.push_back(notice);
    // Runs after the notice is listed but before its answer, so a test can act while it is open.
    if (whileNoticeOpen)
        whileNoticeOpen();
    if (holdsNotices) {
        // The callback waits with its notice, and the caller goes on unanswered until
        // answerHeldNotice.
        held_.emplace_back(notice, answered);
        return;
    }
    const game::NoticeButton answer = answerTo(notice);
    if (answered)
        answered(answer);
}

bool FakeWindow::answerHeldNotice()
{
    if (held_.empty())
        return false;
    // Taken out of the queue before the callback runs, as the callback may show a further notice
    // that is queued in turn. The oldest notice goes first.
    auto [notice, answered] = std::move(held_.front());
    held_.pop_front();
    record("answer " + notice.title);
    const game::NoticeButton answer = answerTo(notice);
    if (answered)
        answered(answer);
    return true;
}

game::NoticeButton FakeWindow::answerTo(const game::Notice& notice)
{
    // Only questions use up a scripted answer, and a held one takes it when released, not when
    // shown.
    if (notice.kind != game::NoticeKind::Question)
        return game::NoticeButton::Ok;
    if (answers.empty()) {
        // Fails the test but still returns No, so the game's callback gets an answer and the run
        // can finish.
        ADD_FAILURE() << "a question nobody scripted an answer for: " << notice.text;
        return game::NoticeButton::No;
    }
    const game::NoticeButton answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeWindow::refuseClose()
{
    record("refuse close");
    closeRefused = true;
}

void FakeWindow::endProgram()
{
    record("end program");
    // Only counted; control returns to the caller, so a test can check what follows.
    ++programEnds;
}

void FakeWindow::showAbout()
{
    record("show about");
    ++aboutShown;
}

} // namespace testing_support

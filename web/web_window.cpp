// The page's window operations, the timers' rules on the page's clock, and the notices' answers.

#include "web_window.h"

#include "design_objects.h"
#include "js_error.h"
#include "names.h"
#include "window_design.h"

#include <iterator>
#include <utility>

namespace web {

using emscripten::val;
using game::Control;
using game::Timer;

namespace {

struct PendingNotice {
    WebWindow* owner;
    game::NoticeKind kind;
    game::NoticeAnswered answered;
};

// Keyed by a number the page's answer function carries, so that the page holds a plain function
// and no C++ object it would have to delete.
std::map<int, PendingNotice>& pendingNotices()
{
    static std::map<int, PendingNotice> pending;
    return pending;
}

int nextNoticeId = 1;

template <typename Map> auto stateOf(const Map& map, Control control)
{
    const auto found = map.find(control);
    if (found == map.end())
        throwJs("Error", std::string("the design has no such state for ") + game::name(control));
    return found->second;
}

} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the page, then its clock
WebWindow::WebWindow(const val& page, const val& clock) : page_(page), clock_(clock)
{
    for (const game::LabelDesign& row : game::design::labels()) {
        visible_[row.name] = row.visible;
        lefts_[row.name] = row.left;
    }
    for (const game::PictureDesign& row : game::design::pictures()) {
        visible_[row.name] = row.visible;
        enabled_[row.name] = row.enabled;
        lefts_[row.name] = row.left;
    }
    for (const game::MenuDesign& row : game::design::menus())
        if (row.control)
            enabled_[*row.control] = row.enabled;
    const double now = moment();
    for (const game::TimerDesign& row : game::design::timers()) {
        TimerState state{row.enabled, row.interval};
        schedule(state, now);
        timers_[row.name] = state;
    }
}

WebWindow::~WebWindow()
{
    auto& pending = pendingNotices();
    for (auto it = pending.begin(); it != pending.end();)
        it = it->second.owner == this ? pending.erase(it) : std::next(it);
}

double WebWindow::moment() const { return clock_.call<double>("now"); }

void WebWindow::schedule(TimerState& timer, double from)
{
    timer.due = from + timer.interval;
    timer.scheduled = schedules_++;
}

void WebWindow::runTimers()
{
    const double now = clock_.call<double>("now");
    for (;;) {
        TimerState* next = nullptr;
        Timer nextName{};
        for (auto& [name, timer] : timers_) {
            if (!timer.enabled || timer.interval <= 0 || timer.due > now)
                continue;
            if (!next || timer.due < next->due
                || (timer.due == next->due && timer.scheduled < next->scheduled)) {
                next = &timer;
                nextName = name;
            }
        }
        if (!next)
            break;
        const double at = next->due;
        // Rescheduled before the tick, so that a new interval set inside the tick counts from then.
        schedule(*next, at + next->interval <= now ? now : at);
        if (events_)
            events_->timer(nextName);
    }
}

std::optional<double> WebWindow::nextTick() const
{
    std::optional<double> earliest;
    for (const auto& [name, timer] : timers_)
        if (timer.enabled && timer.interval > 0 && (!earliest || timer.due < *earliest))
            earliest = timer.due;
    return earliest;
}

void WebWindow::settle()
{
    const auto next = nextTick();
    page_.call<void>("scheduleTimers", next ? val(*next) : val::null());
}

val WebWindow::timerState(Timer timer) const
{
    const TimerState& state = timers_.at(timer);
    val result = val::object();
    result.set("enabled", state.enabled);
    result.set("interval", state.interval);
    result.set("due", state.enabled && state.interval > 0 ? val(state.due) : val::null());
    return result;
}

void WebWindow::setCaption(Control control, const std::string& text)
{
    page_.call<void>("setCaption", std::string(game::name(control)), text);
}

void WebWindow::setToolTip(Control control, const std::string& text)
{
    page_.call<void>("setToolTip", std::string(game::name(control)), text);
}

void WebWindow::setVisible(Control control, bool visible)
{
    visible_[control] = visible;
    page_.call<void>("setVisible", std::string(game::name(control)), visible);
}

bool WebWindow::isVisible(Control control) const { return stateOf(visible_, control); }

void WebWindow::setEnabled(Control control, bool enabled)
{
    enabled_[control] = enabled;
    page_.call<void>("setEnabled", std::string(game::name(control)), enabled);
}

bool WebWindow::isEnabled(Control control) const { return stateOf(enabled_, control); }

void WebWindow::setLeft(Control control, int twips)
{
    lefts_[control] = twips;
    page_.call<void>("setLeft", std::string(game::name(control)), twips);
}

void WebWindow::setTop(Control control, int twips)
{
    page_.call<void>("setTop", std::string(game::name(control)), twips);
}

int WebWindow::left(Control control) const { return stateOf(lefts_, control); }

void WebWindow::copyPicture(Control from, Control to)
{
    page_.call<void>("copyPicture", std::string(game::name(from)), std::string(game::name(to)));
}

void WebWindow::setTimerEnabled(Timer timer, bool enabled)
{
    TimerState& state = timers_.at(timer);
    if (enabled && !state.enabled)
        schedule(state, moment());
    state.enabled = enabled;
}

bool WebWindow::isTimerEnabled(Timer timer) const { return timers_.at(timer).enabled; }

void WebWindow::setTimerInterval(Timer timer, int milliseconds)
{
    TimerState& state = timers_.at(timer);
    state.interval = milliseconds;
    schedule(state, moment());
}

void WebWindow::showNotice(const game::Notice& notice, const game::NoticeAnswered& answered)
{
    const int id = nextNoticeId++;
    pendingNotices()[id] = PendingNotice{this, notice.kind, answered};
    const val shown = noticeObject(notice);
    const val answer = val::module_property("answerNotice").call<val>("bind", val::null(), id);
    page_.call<void>("showNotice", shown, answer);
}

void WebWindow::answerNotice(int id, const std::string& button)
{
    auto& pending = pendingNotices();
    const auto found = pending.find(id);
    if (found == pending.end())
        throwJs("Error", "this notice has been answered already, or its game is gone");
    const auto chosen = buttonNamed(found->second.kind, button);
    if (!chosen)
        throwJs("RangeError", "the notice shows no button " + button);
    PendingNotice notice = std::move(found->second);
    pending.erase(found);
    if (notice.answered)
        notice.answered(*chosen);
    notice.owner->settle();
}

void WebWindow::refuseClose() { page_.call<void>("refuseClose"); }

void WebWindow::endProgram() { page_.call<void>("endProgram"); }

void WebWindow::showAbout() { page_.call<void>("showAbout"); }

} // namespace web

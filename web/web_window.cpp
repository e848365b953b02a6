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

// Passes the game's window calls on to the page's JS object and keeps copies of the states the
// game reads back: visible, enabled and left. The constructor fills these from the design tables,
// the setters update them, and the getters read them through stateOf. Ticks come from a schedule
// run on the page's clock, and settle tells the page when the next one is due. Notices wait in a
// map common to the windows of this class until answerNotice, which has only an id to go by, finds
// the window and callback again.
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

// Looks up with find, so that a control without an entry throws a JS error naming it rather than
// reading as false or 0. The value is returned as a copy.
template <typename Map> auto stateOf(const Map& map, Control control)
{
    const auto found = map.find(control);
    if (found == map.end())
        throwJs("Error", std::string("the design has no such state for ") + game::name(control));
    return found->second;
}

} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the page, then its clock
WebWindow::WebWindow(const val& page, const val& clock)
    : page_(page), clock_(clock), timers_(moment())
{
    // Labels bring no enabled state, so isEnabled on a label throws unless setEnabled has added an
    // entry or another table supplies one.
    for (const game::LabelDesign& row : game::design::labels()) {
        visible_[row.name] = row.visible;
        lefts_[row.name] = row.left;
    }
    for (const game::PictureDesign& row : game::design::pictures()) {
        visible_[row.name] = row.visible;
        enabled_[row.name] = row.enabled;
        lefts_[row.name] = row.left;
    }
    // Menus bring only an enabled state, and a row whose name holds no control is passed over,
    // since there is no key to store it under.
    for (const game::MenuDesign& row : game::design::menus())
        if (row.name.control)
            enabled_[*row.name.control] = row.enabled;
}

WebWindow::~WebWindow()
{
    // Entries point back to their window, so those of this one must go before it does. erase hands
    // back the following iterator, which keeps the walk valid.
    auto& pending = pendingNotices();
    for (auto it = pending.begin(); it != pending.end();)
        it = it->second.owner == this ? pending.erase(it) : std::next(it);
}

// Used in the constructor's initializer for timers_, so clock_ has to be initialized before it.
double WebWindow::moment() const { return clock_.call<double>("now"); }

void WebWindow::runTimers()
{
    // One reading serves the whole loop, so time spent in the handlers does not bring further
    // ticks into this run.
    const double now = moment();
    while (const auto tick = timers_.takeDue(now, game::MissedTicks::SkipToNow))
        if (events_)
            events_->timer(tick->timer);
}

std::optional<double> WebWindow::nextTick() const { return timers_.nextTick(); }

void WebWindow::settle()
{
    // No value means no tick is waiting and becomes null; a moment of 0 is still a value and is
    // sent as one.
    const auto next = nextTick();
    page_.call<void>("scheduleTimers", next ? val(*next) : val::null());
}

val WebWindow::timerState(Timer timer) const
{
    const auto due = timers_.due(timer);
    val result = val::object();
    result.set("enabled", timers_.isEnabled(timer));
    result.set("interval", timers_.interval(timer));
    result.set("due", due ? val(*due) : val::null());
    return result;
}

void WebWindow::setCaption(Control control, const std::string& text)
{
    // Captions, tool tips, tops and pictures go straight to the page with no copy kept here, as no
    // getter in this class returns them.
    page_.call<void>("setCaption", std::string(game::name(control)), text);
}

void WebWindow::setToolTip(Control control, const std::string& text)
{
    page_.call<void>("setToolTip", std::string(game::name(control)), text);
}

void WebWindow::setVisible(Control control, bool visible)
{
    // Assigning through the index also adds an entry for a control the design gave none, after
    // which the getter no longer throws for it.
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
    // The schedule is given the time of this call, not that of the tick being handled.
    timers_.setEnabled(timer, enabled, moment());
}

bool WebWindow::isTimerEnabled(Timer timer) const { return timers_.isEnabled(timer); }

void WebWindow::setTimerInterval(Timer timer, int milliseconds)
{
    timers_.setInterval(timer, milliseconds, moment());
}

void WebWindow::showNotice(const game::Notice& notice, const game::NoticeAnswered& answered)
{
    const int id = nextNoticeId++;
    // The entry must exist before the page hears of the notice, as an answer may come during that
    // very call. The kind is kept to check the button against.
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
    // An unknown button throws while the entry is still in the map, so the notice can be answered
    // again.
    const auto chosen = buttonNamed(found->second.kind, button);
    if (!chosen)
        throwJs("RangeError", "the notice shows no button " + button);
    // The callback needs the entry after its erase, hence the move. With the id gone first, a
    // repeated answer is refused even while the callback runs.
    PendingNotice notice = std::move(found->second);
    pending.erase(found);
    if (notice.answered)
        notice.answered(*chosen);
    // The callback may have started, stopped or changed timers, so the page needs the next moment
    // again.
    notice.owner->settle();
}

void WebWindow::refuseClose() { page_.call<void>("refuseClose"); }

void WebWindow::endProgram() { page_.call<void>("endProgram"); }

void WebWindow::showAbout() { page_.call<void>("showAbout"); }

} // namespace web

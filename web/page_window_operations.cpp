// The page's window operations, the timers' rules on the page's clock, and the notices' answers.

#include "page_window_operations.h"

#include "design_objects.h"
#include "js_error.h"
#include "names.h"

#include <iterator>
#include <utility>

namespace web {

using emscripten::val;
using game::Control;
using game::Timer;

namespace {

// Carries the game's window calls to the page's JS object and answers the game's questions from
// the C++ model, without asking the page. Timers live in a schedule fed with the page clock's
// time: runTimers passes due ticks to the events object, and scheduleTimers tells the page when
// the next one falls. A notice waits in one map shared by the windows of this class, from
// showNotice until answerNotice takes it out and runs its callback, or until its window is
// destroyed.
struct PendingNotice {
    PageWindowOperations* owner;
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

} // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the page, then its clock
PageWindowOperations::PageWindowOperations(const val& page, const val& clock)
    : page_(page), clock_(clock), timers_(now())
{}

// Drops this window's waiting notices, so that no entry keeps a pointer to a destroyed owner.
// Those of other windows stay, and a late answer to a dropped one finds no id and throws.
PageWindowOperations::~PageWindowOperations()
{
    auto& pending = pendingNotices();
    for (auto it = pending.begin(); it != pending.end();)
        it = it->second.owner == this ? pending.erase(it) : std::next(it);
}

// The constructor already calls this to start timers_, so clock_ must stay declared before timers_
// in the class.
double PageWindowOperations::now() const { return clock_.call<double>("now"); }

void PageWindowOperations::runTimers()
{
    // Read once, so that the loop works towards a fixed moment however long the handlers take.
    // While events_ is null, due ticks are still taken and then dropped.
    const double until = now();
    while (const auto tick = timers_.takeDue(until, game::MissedTicks::SkipToNow))
        if (events_)
            events_->timer(tick->timer);
}

std::optional<double> PageWindowOperations::nextTick() const { return timers_.nextTick(); }

void PageWindowOperations::scheduleTimers()
{
    const auto next = nextTick();
    // The optional is tested for presence, not for its value: a moment of 0 still goes out as a
    // number.
    page_.call<void>("scheduleTimers", next ? val(*next) : val::null());
}

val PageWindowOperations::timerState(Timer timer) const
{
    const auto due = timers_.due(timer);
    val result = val::object();
    result.set("enabled", timers_.isEnabled(timer));
    result.set("interval", timers_.interval(timer));
    result.set("due", due ? val(*due) : val::null());
    return result;
}

void PageWindowOperations::setCaption(Control control, const std::string& text)
{
    // The model changes before the page is called, so that whatever the page reads back during
    // that call is already the new state. The other setters backed by the model keep this order.
    model_.setCaption(control, text);
    page_.call<void>("setCaption", std::string(game::name(control)), text);
}

void PageWindowOperations::setToolTip(Control control, const std::string& text)
{
    model_.setToolTip(control, text);
    page_.call<void>("setToolTip", std::string(game::name(control)), text);
}

void PageWindowOperations::setVisible(Control control, bool visible)
{
    model_.setVisible(control, visible);
    page_.call<void>("setVisible", std::string(game::name(control)), visible);
}

bool PageWindowOperations::isVisible(Control control) const { return model_.isVisible(control); }

void PageWindowOperations::setEnabled(Control control, bool enabled)
{
    model_.setEnabled(control, enabled);
    page_.call<void>("setEnabled", std::string(game::name(control)), enabled);
}

bool PageWindowOperations::isEnabled(Control control) const { return model_.isEnabled(control); }

void PageWindowOperations::setLeft(Control control, int twips)
{
    model_.setLeft(control, twips);
    page_.call<void>("setLeft", std::string(game::name(control)), twips);
}

void PageWindowOperations::setTop(Control control, int twips)
{
    model_.setTop(control, twips);
    page_.call<void>("setTop", std::string(game::name(control)), twips);
}

int PageWindowOperations::left(Control control) const { return model_.left(control); }

void PageWindowOperations::copyPicture(Control from, Control to)
{
    model_.copyPicture(from, to);
    page_.call<void>("copyPicture", std::string(game::name(from)), std::string(game::name(to)));
}

void PageWindowOperations::setTimerEnabled(Timer timer, bool enabled)
{
    timers_.setEnabled(timer, enabled, now());
}

bool PageWindowOperations::isTimerEnabled(Timer timer) const { return timers_.isEnabled(timer); }

void PageWindowOperations::setTimerInterval(Timer timer, int milliseconds)
{
    timers_.setInterval(timer, milliseconds, now());
}

void PageWindowOperations::showNotice(const game::Notice& notice,
                                      const game::NoticeAnswered& answered)
{
    const int id = nextNoticeId++;
    // Stored before the page is called, since the page may answer from within showNotice itself.
    pendingNotices()[id] = PendingNotice{this, notice.kind, answered};
    const val shown = noticeObject(notice);
    // bind fixes the id as the first argument: for id 3, the page's answer("Yes") arrives as
    // answerNotice(3, "Yes").
    const val answer = val::module_property("answerNotice").call<val>("bind", val::null(), id);
    page_.call<void>("showNotice", shown, answer);
}

void PageWindowOperations::answerNotice(int id, const std::string& button)
{
    auto& pending = pendingNotices();
    const auto found = pending.find(id);
    if (found == pending.end())
        throwJs("Error", "this notice has been answered already, or its game is gone");
    // Checked before the erase: a wrong button throws and leaves the notice waiting for a proper
    // answer.
    const auto chosen = buttonNamed(found->second.kind, button);
    if (!chosen)
        throwJs("RangeError", "the notice shows no button " + button);
    // Moved out and erased before the callback runs, so that a second answer to the same id throws
    // instead of running it twice.
    PendingNotice notice = std::move(found->second);
    pending.erase(found);
    if (notice.answered)
        notice.answered(*chosen);
    notice.owner->scheduleTimers();
}

void PageWindowOperations::refuseClose() { page_.call<void>("refuseClose"); }

void PageWindowOperations::endProgram() { page_.call<void>("endProgram"); }

void PageWindowOperations::showAbout() { page_.call<void>("showAbout"); }

} // namespace web

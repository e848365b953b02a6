// The core's JS face: a game over the page's window, clock and random source, and the designs.
#include "design_objects.h"
#include "game.h"
#include "js_error.h"
#include "names.h"
#include "page_sources.h"
#include "page_window_operations.h"

#include <emscripten/bind.h>

#include <string>
#include <utility>

namespace {

using emscripten::val;

game::Control namedControl(const std::string& name)
{
    const auto found = game::controlNamed(name);
    if (!found)
        web::throwJs("RangeError", "the game window has no control " + name);
    return *found;
}

game::Timer namedTimer(const std::string& name)
{
    const auto found = game::timerNamed(name);
    if (!found)
        web::throwJs("RangeError", "the game window has no timer " + name);
    return *found;
}

// Every event ends by telling the page when the timers want it next, so that no page can forget
// to re-arm its timeout after a click that started the countdown.
class WebGame {
public:
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the page's three objects, in order
    WebGame(const val& page, const val& clock, val random)
        : window_(page, clock),
          clock_(clock),
          random_(std::move(random)),
          game_(window_, random_, clock_)
    {
        window_.setEvents(game_);
    }

    void load()
    {
        game_.load();
        window_.scheduleTimers();
    }
    void click(const std::string& name)
    {
        game_.click(namedControl(name));
        window_.scheduleTimers();
    }
    void mouseMove(const std::string& name)
    {
        game_.mouseMove(namedControl(name));
        window_.scheduleTimers();
    }
    void unload()
    {
        game_.unload();
        window_.scheduleTimers();
    }
    void runTimers()
    {
        window_.runTimers();
        window_.scheduleTimers();
    }
    val nextTick() const
    {
        const auto next = window_.nextTick();
        return next ? val(*next) : val::null();
    }
    val timerState(const std::string& name) const { return window_.timerState(namedTimer(name)); }
    // What the page asks of the window model: what a control shows, to draw it again, whether a
    // click or a mouse move on it counts, and whether a game is on when the tab goes.
    val control(const std::string& name) const
    {
        return web::controlState(window_.model(), namedControl(name));
    }
    bool reachable(const std::string& name) const
    {
        return window_.model().reachable(namedControl(name));
    }
    bool gameOn() const { return window_.model().gameOn(); }

private:
    web::PageWindowOperations window_;
    web::PageClock clock_;
    web::PageRandom random_;
    game::Game game_;
};

} // namespace

EMSCRIPTEN_BINDINGS(bafik_core)
{
    emscripten::class_<WebGame>("Game")
        .constructor<val, val, val>()
        .function("load", &WebGame::load)
        .function("click", &WebGame::click)
        .function("mouseMove", &WebGame::mouseMove)
        .function("unload", &WebGame::unload)
        .function("runTimers", &WebGame::runTimers)
        .function("nextTick", &WebGame::nextTick)
        .function("timerState", &WebGame::timerState)
        .function("control", &WebGame::control)
        .function("reachable", &WebGame::reachable)
        .function("gameOn", &WebGame::gameOn);
    // Called only through the function each notice is shown with.
    emscripten::function("answerNotice", &web::PageWindowOperations::answerNotice);
    emscripten::function("windowDesign", &web::windowDesign);
    emscripten::function("aboutDesign", &web::aboutDesign);
    emscripten::function("systemInfoMissingNotice", &web::systemInfoMissingNotice);
}

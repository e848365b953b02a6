// The core's JS face: a game over the page's window, clock and random source, and the designs.
#include "design_objects.h"
#include "game.h"
#include "js_error.h"
#include "names.h"
#include "page_sources.h"
#include "web_window.h"

#include <emscripten/bind.h>

#include <string>
#include <utility>

namespace {

using emscripten::val;

game::Control control(const std::string& name)
{
    const auto found = web::controlNamed(name);
    if (!found)
        web::throwJs("RangeError", "the game window has no control " + name);
    return *found;
}

game::Timer timer(const std::string& name)
{
    const auto found = web::timerNamed(name);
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
        window_.settle();
    }
    void click(const std::string& name)
    {
        game_.click(control(name));
        window_.settle();
    }
    void mouseMove(const std::string& name)
    {
        game_.mouseMove(control(name));
        window_.settle();
    }
    void unload()
    {
        game_.unload();
        window_.settle();
    }
    void runTimers()
    {
        window_.runTimers();
        window_.settle();
    }
    val nextTick() const
    {
        const auto next = window_.nextTick();
        return next ? val(*next) : val::null();
    }
    val timerState(const std::string& name) const { return window_.timerState(timer(name)); }

private:
    web::WebWindow window_;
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
        .function("timerState", &WebGame::timerState);
    // Called only through the function each notice is shown with.
    emscripten::function("answerNotice", &web::WebWindow::answerNotice);
    emscripten::function("windowDesign", &web::windowDesign);
    emscripten::function("aboutDesign", &web::aboutDesign);
    emscripten::function("systemInfoMissingNotice", &web::systemInfoMissingNotice);
}

// The designs of the game window and of the About dialog as plain JS objects, for the page to
// draw everything from.
#pragma once

#include <emscripten/val.h>

namespace web {

emscripten::val windowDesign();
emscripten::val aboutDesign();

} // namespace web

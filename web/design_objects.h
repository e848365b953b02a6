// The game window's and the About dialog's designs as plain JS objects, for the page to draw.
#pragma once

#include <emscripten/val.h>

namespace web {

emscripten::val windowDesign();
emscripten::val aboutDesign();

} // namespace web

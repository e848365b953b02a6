// The game window's and the About dialog's designs and the notices as plain JS objects, for the
// page to draw.
#pragma once

#include "notice.h"

#include <emscripten/val.h>

namespace web {

emscripten::val windowDesign();
emscripten::val aboutDesign();
// {text, title, kind, buttons: [{answer, caption}], escape}: the default button first, and the
// answer Escape gives.
emscripten::val noticeObject(const game::Notice& notice);
emscripten::val systemInfoMissingNotice();

} // namespace web

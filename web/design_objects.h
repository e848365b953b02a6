// The game window's and the About dialog's designs, a control as the window model has it, and the
// notices as plain JS objects, for the page to draw.
#pragma once

#include "controls.h"
#include "notice.h"
#include "window_model.h"

#include <emscripten/val.h>

namespace web {

emscripten::val windowDesign();
emscripten::val aboutDesign();
// {text, title, kind, buttons: [{answer, caption}], escape}: the default button first, and the
// answer Escape gives.
emscripten::val noticeObject(const game::Notice& notice);
// {visible, enabled, caption, toolTip, picture, left, top}: picture null until one is copied to
// it, left and top null for a control without a place.
emscripten::val controlState(const game::WindowModel& model, game::Control control);
emscripten::val systemInfoMissingNotice();

} // namespace web

// The program's pictures and fonts, all built into it as resources.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

QIcon gameIcon();
// Tahoma ships with Windows; where the system has none (Linux, Wine), the program brings its own.
void loadBundledFonts();
// Sizes are pixels at 96 dpi, so that the layouts hold at any screen resolution.
QFont tahoma(int pixels, bool bold);

} // namespace ui

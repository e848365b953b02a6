// The program's pictures and fonts, all built into it as resources.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// The @2x drawing on a high-resolution screen, so that nothing is upscaled.
QPixmap picture(const QString& fileName);
QIcon gameIcon();
// Tahoma ships with Windows; where the system has none (Linux, Wine), the program brings its own.
void loadBundledFonts();

} // namespace ui

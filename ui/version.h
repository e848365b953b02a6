// The program's version as the About dialog shows it, from the one version of the build.
#pragma once

#include <QString>

namespace ui {

// The release as players and packages see it: major, minor and revision (the fourth field).
QString aboutVersionText();

} // namespace ui

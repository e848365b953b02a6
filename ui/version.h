// The program's version as the About dialog shows it, from the one version of the build.
#pragma once

#include <QString>

namespace ui {

// Major, minor and revision (the fourth field): 1.0.0.2 shows as 1.0.2.
QString aboutVersionText();

} // namespace ui

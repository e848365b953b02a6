// What the toolkit must be told before it starts.
#pragma once

#include <optional>
#include <string>

namespace app {

// Call before the QApplication is made.
void prepareToolkit();

// Call once the QApplication is made, before any window: what every window of the program is
// given and the fonts and pictures it is drawn with.
void prepareApplication();

// Where the toolkit would find no desktop to show the game on, the one line to tell the player
// instead; nothing where it will find one, or where it is told to show the game elsewhere.
std::optional<std::string> missingDesktop();

} // namespace app

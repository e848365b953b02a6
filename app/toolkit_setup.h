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

// Made just before the QApplication and released once it is made: where the toolkit finds no
// desktop to start on, which it would end the program for with an abort and a core, the program
// ends with the line missingDesktop() gives and a plain failure, and what the toolkit said on the
// way is not said; where it starts, what it said is said then. A desktop is looked for only
// where the toolkit finds none, so that a start on one waits for nothing more.
class NoDesktopLine {
public:
    NoDesktopLine();
    NoDesktopLine(const NoDesktopLine&) = delete;
    NoDesktopLine& operator=(const NoDesktopLine&) = delete;
    ~NoDesktopLine();

    void release();

private:
    bool held_ = false;
};

} // namespace app

// The names by which the game logic addresses the game window's controls and timers.
#pragma once

namespace game {

// The design's own names, so that the code reads like the window it drives.
enum class Control {
    Label1,    // the score, "Skóre: "
    Label2,    // the best score of this run, "Naj skóre: "
    Label3,    // the clock's time
    Label4,    // the clock's date
    Label5,    // the difficulty the best score was made at, "Na obt: "
    Label6,    // the maker's line in the bottom strip, "© Kvak 2004"
    Label7,    // the web address in the bottom strip
    Label8,    // the difficulty of the game, "Obtiažnosť: "
    lblPauza,  // the red "Pauza" caption over a paused game, which resumes it when clicked
    lblPauza2, // its dark red shadow
    lblInfo,   // the info line of remarks in the bottom strip
    oblak1,    // the three drifting clouds
    oblak2,
    oblak3,
    bafo,   // the face to hit
    Image1, // the face's two pictures, which it copies: the neutral face
    Image2, // and the smiley
    Line1,  // the lines that frame the bottom strip
    Line2,
    Line3,
    mnuStart, // the "Nová hra" submenu of the three difficulties
    mnuLahka, // a new game at Ľahká, Stredná or Ťažká
    mnuStredna,
    mnuTazka,
    mnuPauza,    // pause and resume
    mnuKoniec,   // the quit question
    mnuPravidla, // the rules
    mnuAbout,    // the About dialog
};

enum class Timer {
    Timer1, // places the hidden face: at a game start and after each hit
    Timer2, // the countdown, from the first hit of a game on
    Timer3, // the clock's time and date
    Timer4, // the wind: a new direction and new speeds for the clouds
    Timer5, // the movers of the three clouds
    Timer6,
    Timer7,
};

} // namespace game

#include <optional>
#include <string_view>

namespace game {

// The design name, for messages, object names and the web page.
const char* name(Control control);
const char* name(Timer timer);
// Nothing for a name the design does not give to a control or timer.
std::optional<Control> controlNamed(std::string_view name);
std::optional<Timer> timerNamed(std::string_view name);

} // namespace game

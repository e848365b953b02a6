// The names by which the game logic addresses the game window's controls and timers.
#pragma once

namespace game {

// The design's own names, so that the code reads like the window it drives.
enum class Control {
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    lblPauza,
    lblPauza2,
    lblInfo,
    oblak1,
    oblak2,
    oblak3,
    bafo,
    Image1,
    Image2,
    Line1,
    Line2,
    Line3,
    mnuStart,
    mnuLahka,
    mnuStredna,
    mnuTazka,
    mnuPauza,
    mnuKoniec,
    mnuPravidla,
    mnuAbout,
};

enum class Timer {
    Timer1,
    Timer2,
    Timer3,
    Timer4,
    Timer5,
    Timer6,
    Timer7,
};

} // namespace game

namespace game {

// The design name, for messages and for finding a control by name.
const char* name(Control control);
const char* name(Timer timer);

} // namespace game

/*
 * Gives each control and timer its text name, spelled exactly like its enumerator. The two
 * overloads are told apart by enum type alone, and both return string literals, so a caller may
 * keep the pointer and never frees it. Neither switch has a default, which lets a compiler that
 * checks enum switches report an enumerator left without a case.
 */
#include "controls.h"

namespace game {

const char* name(Control control)
{
    switch (control) {
    case Control::Label1: return "Label1";
    case Control::Label2: return "Label2";
    case Control::Label3: return "Label3";
    case Control::Label4: return "Label4";
    case Control::Label5: return "Label5";
    case Control::Label6: return "Label6";
    case Control::Label7: return "Label7";
    case Control::Label8: return "Label8";
    case Control::lblPauza: return "lblPauza";
    case Control::lblPauza2: return "lblPauza2";
    case Control::lblInfo: return "lblInfo";
    case Control::oblak1: return "oblak1";
    case Control::oblak2: return "oblak2";
    case Control::oblak3: return "oblak3";
    case Control::bafo: return "bafo";
    case Control::Image1: return "Image1";
    case Control::Image2: return "Image2";
    case Control::Line1: return "Line1";
    case Control::Line2: return "Line2";
    case Control::Line3: return "Line3";
    case Control::mnuStart: return "mnuStart";
    case Control::mnuLahka: return "mnuLahka";
    case Control::mnuStredna: return "mnuStredna";
    case Control::mnuTazka: return "mnuTazka";
    case Control::mnuPauza: return "mnuPauza";
    case Control::mnuKoniec: return "mnuKoniec";
    case Control::mnuPravidla: return "mnuPravidla";
    case Control::mnuAbout: return "mnuAbout";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer, so
    // the result is never null.
    return "?";
}

// A new timer needs its case here as well as its enumerator.
const char* name(Timer timer)
{
    switch (timer) {
    case Timer::Timer1: return "Timer1";
    case Timer::Timer2: return "Timer2";
    case Timer::Timer3: return "Timer3";
    case Timer::Timer4: return "Timer4";
    case Timer::Timer5: return "Timer5";
    case Timer::Timer6: return "Timer6";
    case Timer::Timer7: return "Timer7";
    }
    return "?";
}

} // namespace game

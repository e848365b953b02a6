/*
 * Holds the About dialog's layout as constant tables and hands each out as a read-only span, so a
 * front end can build the dialog by walking the rows. The tables have static storage, so the spans
 * stay valid for the whole run. A label names its font only by role, and fontLook turns that role
 * into a size and a weight.
 */
#include "about_design.h"

#include <array>

namespace game::about {

namespace {

constexpr Colour orange{255, 128, 0};
constexpr Colour black{0, 0, 0};
// A label with none follows the dialog's own text colour, while one with black stays black
// whatever that colour is.
constexpr auto none = std::nullopt;

// Renaming Label9 or Label4 here means changing versionLabel or webAddressLabel in the header too,
// since those constants repeat the names as plain strings.
const std::array labelRows{
    // name, left, top, width, height, text, font, colour, centred, wraps
    AboutLabelDesign{"lblTitle", 600, 0, 3885, 480, "Bafík", AboutFont::Title, orange, true, false},
    AboutLabelDesign{"lblVersion", 720, 480, 2325, 225, "© 2004 Ján Vzorový, Kvak", AboutFont::Bold,
                     none, false, false},
    AboutLabelDesign{"Label8", 3349, 480, 615, 255, "Verzia:", AboutFont::Bold, none, false, false},
    AboutLabelDesign{"Label9", 3960, 480, 495, 255, nullptr, AboutFont::Regular, none, false,
                     false},
    AboutLabelDesign{"lblDescription", 120, 720, 3285, 210, "Naprogramované vo Visual Basicu 6.0",
                     AboutFont::Bold, black, false, false},
    AboutLabelDesign{"Label1", 120, 1080, 615, 255, "Web:", AboutFont::Bold, none, false, false},
    AboutLabelDesign{"Label4", 720, 1080, 1935, 255, "example.org", AboutFont::DialogDefault, none,
                     false, false},
    AboutLabelDesign{"Label2", 120, 1320, 615, 255, "E-mail:", AboutFont::Bold, none, false, false},
    AboutLabelDesign{"Label3", 720, 1320, 2055, 255, "vzorovy@example.org", AboutFont::Regular,
                     none, false, false},
    AboutLabelDesign{"Label7", 120, 1680, 615, 255, "Vývoj:", AboutFont::Bold, none, false, false},
    AboutLabelDesign{"Label6", 720, 1680, 4095, 255,
                     "Hra bola spravená behom šiestich hodín dňa 28.3. 2004.", AboutFont::Regular,
                     none, false, false},
    AboutLabelDesign{"lblDisclaimer", 120, 2040, 3255, 345, "Hra bola skompilovaná pod Windows ME.",
                     AboutFont::DialogDefault, black, false, false},
    AboutLabelDesign{"Label5", 120, 2400, 3375, 855,
                     "Hra funguje pod Windows 9x/ME, no pod Windows 2000/XP beží príliš rýchlo, "
                     "lebo tie narábajú s časovačmi Visual Basicu inak.",
                     AboutFont::DialogDefault, none, false, true},
};

const std::array pictureRows{
    AboutPictureDesign{"picIcon", 120, 120, 540, 540, "building.png"},
    AboutPictureDesign{"Picture1", 4440, 120, 540, 540, "smiley.png"},
};

// The closing button must stay first to get the opening focus. The "&" makes S the shortcut letter
// of the other one.
const std::array buttonRows{
    AboutButtonDesign{"cmdOK", AboutButtonRole::Close, 3720, 2040, 1260, 345, "OKej"},
    AboutButtonDesign{"cmdSysInfo", AboutButtonRole::ShowSystemInfo, 3720, 2640, 1245, 345,
                      "&System Info"},
};

// The lighter row comes first, so drawing in order puts the dark line on top. At 15 twips a pixel
// the light line lies at 1920 / 15 = 128 and the dark one at about 127.
const std::array lineRows{
    AboutLineDesign{120, 1920, 4920, 1920, 2, Colour{224, 224, 224}},
    AboutLineDesign{120, 1906, 4920, 1907, 1, Colour{128, 128, 128}},
};

} // namespace

std::span<const AboutLabelDesign> labels() { return labelRows; }
std::span<const AboutPictureDesign> pictures() { return pictureRows; }
std::span<const AboutButtonDesign> buttons() { return buttonRows; }
std::span<const AboutLineDesign> lines() { return lineRows; }

AboutFontLook fontLook(AboutFont font)
{
    switch (font) {
    case AboutFont::Title: return {29, true};
    case AboutFont::Bold: return {11, true};
    case AboutFont::Regular:
    case AboutFont::DialogDefault: return {11, false};
    }
    // Reached only by a value outside the enum, which gets the regular look.
    return {11, false};
}

} // namespace game::about

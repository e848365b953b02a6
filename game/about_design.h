// The About dialog as designed: one row a control, in twips, for every front end.
#pragma once

#include "colour.h"

#include <optional>
#include <span>

namespace game {

enum class AboutFont {
    Title,
    Bold,
    Regular,
    DialogDefault // the dialog's own font, which is Regular
};

// Tahoma at a size in pixels at 96 dpi.
struct AboutFontLook {
    int pixels;
    bool bold;
};

struct AboutLabelDesign {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* text; // nullptr: filled when the dialog loads
    AboutFont font;
    std::optional<Colour> colour; // nothing: the dialog's own text colour
    bool centred;
    bool wraps;
};

struct AboutPictureDesign {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* picture;
};

// What pressing the button does, which every front end ties to the button by this, not its name.
enum class AboutButtonRole {
    Close,          // closes the dialog
    ShowSystemInfo, // starts the system-information tool, or says it cannot
};

struct AboutButtonDesign {
    const char* name;
    AboutButtonRole role;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
};

struct AboutLineDesign {
    int x1;
    int y1;
    int x2;
    int y2;
    int widthPixels;
    Colour colour;
};

namespace about {

inline constexpr const char* caption = "About Bafík";
inline constexpr int clientWidth = 5085;
inline constexpr int clientHeight = 3240;
inline constexpr const char* versionLabel = "Label9";
// The label that writes the maker's web address: where a front end can, it opens the address.
inline constexpr const char* webAddressLabel = "Label4";

AboutFontLook fontLook(AboutFont font);

std::span<const AboutLabelDesign> labels();
std::span<const AboutPictureDesign> pictures();
// In tab order: the first has the focus when the dialog opens.
std::span<const AboutButtonDesign> buttons();
// The etched separator: the darker line just above the lighter one.
std::span<const AboutLineDesign> lines();

} // namespace about

} // namespace game

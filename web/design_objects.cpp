// The designs and the look copied row by row into JS objects and arrays.

#include "design_objects.h"

#include "about_design.h"
#include "names.h"
#include "notices.h"
#include "window_design.h"
#include "window_look.h"

#include <string>

namespace web {

using emscripten::val;

namespace {

// Absent texts are null, so that the page tells "none" from an empty caption.
val text(const char* value) { return value ? val(std::string(value)) : val::null(); }

// The three channels go over as separate numbers rather than as a CSS string, so the page builds
// whatever notation it needs. The parameter hides this function's own name inside the body.
val colour(game::Colour colour)
{
    val result = val::object();
    result.set("red", colour.red);
    result.set("green", colour.green);
    result.set("blue", colour.blue);
    return result;
}

// Any design row's place and size, in twips.
template <typename Row> val box(const Row& row)
{
    // The numbers pass unconverted: a left of 150 twips arrives as 150, which at fifteen twips to
    // the pixel is pixel 10. The callers go on to add their own keys to the object returned here,
    // so a row's place and its other properties lie side by side in one object.
    val result = val::object();
    result.set("left", row.left);
    result.set("top", row.top);
    result.set("width", row.width);
    result.set("height", row.height);
    return result;
}

// Turns a range of design rows into a JS array by calling the given function on each row and
// pushing the val it returns. The range's order is kept, which the stacking order and a notice's
// buttons rely on; an empty range gives an empty array, not null.
template <typename Rows, typename Row> val array(const Rows& rows, Row row)
{
    val result = val::array();
    // The new length that push returns is dropped by asking for void.
    for (const auto& each : rows)
        result.call<void>("push", row(each));
    return result;
}

val labelLook(const game::LabelLook& look)
{
    val result = val::object();
    result.set("colour", colour(look.colour));
    result.set("fontPixels", look.fontPixels);
    result.set("border", look.border);
    // Alignment crosses as a word, and any value other than Centre is sent as "Left"; a further
    // alignment would need its own case here.
    result.set("alignment",
               std::string(look.alignment == game::Alignment::Centre ? "Centre" : "Left"));
    result.set("reportsMouseMoves", look.reportsMouseMoves);
    return result;
}

// A look without a picture or an accessible name has null there, through text(), while drifts is
// always set.
val pictureLook(game::PictureLook look)
{
    val result = val::object();
    result.set("picture", text(look.picture));
    result.set("accessibleName", text(look.accessibleName));
    result.set("drifts", look.drifts);
    return result;
}

// A line is given by its two end points instead of a box, since it may run in either direction.
// Both windows' lines start from this object, and the callers add what differs.
val line(int x1, int y1, int x2, int y2)
{
    val result = val::object();
    result.set("x1", x1);
    result.set("y1", y1);
    result.set("x2", x2);
    result.set("y2", y2);
    return result;
}

// The page gets a word and not the enumerator's number, so reordering the enum changes nothing for
// it, while renaming a word here does. The switch has no default, which lets a compiler warn when
// an enumerator is added without a name.
const char* aboutFontName(game::AboutFont font)
{
    switch (font) {
    case game::AboutFont::Title: return "Title";
    case game::AboutFont::Bold: return "Bold";
    case game::AboutFont::Regular: return "Regular";
    case game::AboutFont::DialogDefault: return "DialogDefault";
    }
    // Reached only by a value outside the cases above; it keeps the function from running off its
    // end.
    return "?";
}

const char* aboutButtonRoleName(game::AboutButtonRole role)
{
    switch (role) {
    case game::AboutButtonRole::Close: return "Close";
    case game::AboutButtonRole::ShowSystemInfo: return "ShowSystemInfo";
    }
    return "?";
}

} // namespace

// Each label and picture carries its look, so that nothing the page draws has a second source.
val windowDesign()
{
    namespace design = game::design;
    val result = val::object();
    result.set("caption", std::string(design::caption));
    result.set("clientWidth", design::clientWidth);
    result.set("clientHeight", design::clientHeight);
    result.set("labels", array(design::labels(), [](const game::LabelDesign& row) {
                   val label = box(row);
                   label.set("name", std::string(game::name(row.name)));
                   label.set("caption", text(row.caption));
                   label.set("visible", row.visible);
                   // Looked up by the same row.name that is sent as the name, so a label cannot be
                   // paired with another label's look.
                   label.set("look", labelLook(game::look::label(row.name)));
                   return label;
               }));
    result.set("pictures", array(design::pictures(), [](const game::PictureDesign& row) {
                   val picture = box(row);
                   picture.set("name", std::string(game::name(row.name)));
                   picture.set("visible", row.visible);
                   picture.set("enabled", row.enabled);
                   picture.set("look", pictureLook(game::look::picture(row.name)));
                   return picture;
               }));
    result.set("lines", array(design::lines(), [](const game::LineDesign& row) {
                   val each = line(row.x1, row.y1, row.x2, row.y2);
                   each.set("name", std::string(game::name(row.name)));
                   return each;
               }));
    result.set("timers", array(design::timers(), [](game::TimerDesign row) {
                   val timer = val::object();
                   timer.set("name", std::string(game::name(row.name)));
                   timer.set("interval", row.interval);
                   timer.set("enabled", row.enabled);
                   return timer;
               }));
    // Unlike the labels above, a menu's name and parent go through text(), so a missing one
    // reaches the page as null.
    result.set("menus", array(design::menus(), [](const game::MenuDesign& row) {
                   val menu = val::object();
                   menu.set("name", text(row.name.text()));
                   menu.set("caption", text(row.caption));
                   menu.set("parent", text(row.parent.text()));
                   menu.set("enabled", row.enabled);
                   menu.set("shortcut", text(row.shortcut));
                   // Repeats the menu's name where the row's name refers to a control, and is null
                   // otherwise, so the page can tell the two kinds of menu apart without a list of
                   // control names.
                   menu.set("control", row.name.control ? text(row.name.text()) : val::null());
                   return menu;
               }));
    // Plain names instead of objects: the position in the array is the information, so the page
    // must not sort it.
    result.set("stackingOrder", array(design::stackingOrder(), [](game::Control control) {
                   return val(std::string(game::name(control)));
               }));
    // What belongs to the window as a whole, its line style, background and cursor, is kept apart
    // from the look that each label and picture carries.
    val look = val::object();
    look.set("lineWidthPixels", game::look::lineWidthPixels);
    look.set("lineColour", colour(game::look::lineColour));
    look.set("background", text(game::look::background));
    look.set("cursor", text(game::look::cursor));
    result.set("look", look);
    return result;
}

// Same shape as windowDesign() where the two agree, but built from the dialog's own tables, which
// hold text, font and colour in the rows themselves.
val aboutDesign()
{
    namespace about = game::about;
    val result = val::object();
    result.set("caption", std::string(about::caption));
    result.set("clientWidth", about::clientWidth);
    result.set("clientHeight", about::clientHeight);
    result.set("versionLabel", std::string(about::versionLabel));
    result.set("webAddressLabel", std::string(about::webAddressLabel));
    // The text the version label is filled with when the dialog loads.
    result.set("version", std::string(BAFIK_RELEASE));
    result.set("labels", array(about::labels(), [](const game::AboutLabelDesign& row) {
                   val label = box(row);
                   label.set("name", text(row.name));
                   label.set("text", text(row.text));
                   label.set("font", std::string(aboutFontName(row.font)));
                   // The font is resolved to a size and weight here and sent along with its name,
                   // so the page needs no font table of its own.
                   const game::AboutFontLook font = about::fontLook(row.font);
                   label.set("fontPixels", font.pixels);
                   label.set("bold", font.bold);
                   // The row's colour is optional and is read only when present; null tells the
                   // page that the label sets none, which is different from black, an object of
                   // three zeros.
                   label.set("colour", row.colour ? colour(*row.colour) : val::null());
                   label.set("centred", row.centred);
                   label.set("wraps", row.wraps);
                   return label;
               }));
    result.set("pictures", array(about::pictures(), [](const game::AboutPictureDesign& row) {
                   val picture = box(row);
                   picture.set("name", text(row.name));
                   picture.set("picture", text(row.picture));
                   return picture;
               }));
    // The buttons share the Regular font's size, so it is sent once beside them and not in each
    // button.
    const game::AboutFontLook buttonFont = about::fontLook(game::AboutFont::Regular);
    result.set("buttonFontPixels", buttonFont.pixels);
    result.set("buttons", array(about::buttons(), [](const game::AboutButtonDesign& row) {
                   val button = box(row);
                   button.set("name", text(row.name));
                   button.set("role", std::string(aboutButtonRoleName(row.role)));
                   button.set("caption", text(row.caption));
                   return button;
               }));
    // These lines have a width and colour per row, whereas the game window's lines share one style
    // in its look object.
    result.set("lines", array(about::lines(), [](const game::AboutLineDesign& row) {
                   val each = line(row.x1, row.y1, row.x2, row.y2);
                   each.set("widthPixels", row.widthPixels);
                   each.set("colour", colour(row.colour));
                   return each;
               }));
    return result;
}

val noticeObject(const game::Notice& notice)
{
    val result = val::object();
    result.set("text", notice.text);
    result.set("title", notice.title);
    result.set("kind", std::string(kindName(notice.kind)));
    // The answer is the fixed word that identifies a button, and the caption is what the player
    // reads; the page should tell buttons apart by the first.
    result.set("buttons", array(game::buttons(notice.kind), [](game::NoticeButton button) {
                   val each = val::object();
                   each.set("answer", std::string(buttonName(button)));
                   each.set("caption", std::string(game::caption(button)));
                   return each;
               }));
    // Named by the same buttonName() as the answers above, so the page can compare the two strings
    // directly.
    result.set("escape", std::string(buttonName(game::escapeButton(notice.kind))));
    return result;
}

// A snapshot taken at the call: later changes in the model do not reach the returned object, so
// the page has to ask again to redraw the control.
val controlState(const game::WindowModel& model, game::Control control)
{
    val result = val::object();
    result.set("visible", model.isVisible(control));
    result.set("enabled", model.isEnabled(control));
    result.set("caption", model.caption(control));
    result.set("toolTip", model.toolTip(control));
    // The picture is sent as the name of what was copied to the control, not as image data.
    const auto picture = model.pictureOf(control);
    result.set("picture", picture ? text(game::name(*picture)) : val::null());
    // The model is asked for left and top only when the control has a place. Null therefore means
    // no place, while a control at the window's edge has the number 0, so the page must test for
    // null and not for falsehood.
    const bool placed = model.hasPlace(control);
    result.set("left", placed ? val(model.left(control)) : val::null());
    result.set("top", placed ? val(model.top(control)) : val::null());
    return result;
}

// Needs no game object, so the page can call it on its own, and it has the same shape as any other
// notice.
val systemInfoMissingNotice() { return noticeObject(game::systemInfoMissingNotice()); }

} // namespace web

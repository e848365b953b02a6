/*
 * Carries out the game's changes on the window's widgets and menu items. Places live in a map of
 * twips filled from the design, and widget positions are derived from it, so what the game reads
 * back is its own figure and not a rounded pixel. A change to a label's text, or to a control's
 * visibility, place or picture, has the playfield repaint the area concerned. Notices hold the
 * window's input gate while they wait.
 */
#include "game_window_operations.h"

#include "about_dialog.h"
#include "caption_label.h"
#include "every_window.h"
#include "game_timer.h"
#include "game_window.h"
#include "notice_box.h"
#include "picture_box.h"
#include "playfield.h"
#include "twips.h"

#include "window_design.h"

#include <QAction>
#include <QCoreApplication>

namespace ui {

namespace {

using game::Control;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Only labels and pictures have a place of their own; a line or a menu item has none.
template <typename Places> auto& placeIn(Places& places, Control control)
{
    const auto found = places.find(control);
    if (found == places.end())
        qFatal("the game window has no movable control %s", game::name(control));
    // A reference into the map, const when the map is: left() reads through it and moveTo()
    // assigns through it.
    return found->second;
}

} // namespace

GameWindowOperations::GameWindowOperations(GameWindow& window, platform::Registry& registry,
                                           platform::ProgramFiles& files)
    : window_(window), registry_(registry), files_(files)
{
    // Both coordinates start from the design, so a first setLeft() keeps the designed top, and a
    // first setTop() the designed left.
    for (const game::LabelDesign& row : game::design::labels())
        placesInTwips_[row.name] = {row.left, row.top};
    for (const game::PictureDesign& row : game::design::pictures())
        placesInTwips_[row.name] = {row.left, row.top};
}

// The About dialog has no owner, so nothing else deletes it when the program ends.
GameWindowOperations::~GameWindowOperations() { delete about_; }

void GameWindowOperations::setCaption(Control control, const std::string& caption)
{
    // Menu items are asked for first, because label() ends the program for a control that is not a
    // label.
    if (QAction* item = window_.menuItem(control)) {
        item->setText(text(caption));
        return;
    }
    CaptionLabel& changed = window_.label(control);
    if (changed.text() != text(caption)) {
        changed.setText(text(caption));
        window_.playfield().repaintAround(changed.geometry());
    }
}

void GameWindowOperations::setToolTip(Control control, const std::string& tip)
{
    window_.control(control).setToolTip(text(tip));
}

void GameWindowOperations::setVisible(Control control, bool visible)
{
    QWidget& shown = window_.control(control);
    // isHidden() is the control's own flag, while QWidget's isVisible() is also false as long as
    // the window is off the screen. The two being equal means a change: hidden and to be shown, or
    // shown and to be hidden.
    if (shown.isHidden() == visible) {
        shown.setVisible(visible);
        window_.playfield().repaintAround(shown.geometry());
    }
}

bool GameWindowOperations::isVisible(Control control) const { return window_.isVisible(control); }

void GameWindowOperations::setEnabled(Control control, bool enabled)
{
    if (QAction* item = window_.menuItem(control))
        item->setEnabled(enabled);
    else
        window_.control(control).setEnabled(enabled);
}

bool GameWindowOperations::isEnabled(Control control) const { return window_.isEnabled(control); }

void GameWindowOperations::setLeft(Control control, int twips)
{
    moveTo(control, {twips, placeIn(placesInTwips_, control).y()});
}

void GameWindowOperations::setTop(Control control, int twips)
{
    moveTo(control, {placeIn(placesInTwips_, control).x(), twips});
}

int GameWindowOperations::left(Control control) const
{
    return placeIn(placesInTwips_, control).x();
}

void GameWindowOperations::moveTo(Control control, QPoint twips)
{
    // Stored before the conversion to pixels: a step too small to move the widget still counts
    // towards the next one.
    placeIn(placesInTwips_, control) = twips;
    QWidget& moved = window_.control(control);
    const QRect before = moved.geometry();
    moved.move(toPixels(twips));
    // The old area has to show what lay beneath the control, and the new one the control itself.
    if (moved.geometry() != before) {
        window_.playfield().repaintAround(before);
        window_.playfield().repaintAround(moved.geometry());
    }
}

void GameWindowOperations::copyPicture(Control from, Control to)
{
    PictureBox& box = window_.pictureBox(to);
    box.setPicture(window_.pictureBox(from).picture());
    window_.playfield().repaintAround(box.geometry());
}

void GameWindowOperations::setTimerEnabled(game::Timer timer, bool enabled)
{
    window_.timer(timer).setEnabled(enabled);
}

bool GameWindowOperations::isTimerEnabled(game::Timer timer) const
{
    return window_.timer(timer).isEnabled();
}

void GameWindowOperations::setTimerInterval(game::Timer timer, int milliseconds)
{
    window_.timer(timer).setInterval(milliseconds);
}

// The message box waits in its own event loop, so the handler goes on as soon as it returns.
void GameWindowOperations::showNotice(const game::Notice& notice,
                                      const game::NoticeAnswered& answered)
{
    game::NoticeButton answer{};
    {
        // The block ends the wait before the game's handler gets the answer. The callback ends it
        // earlier still, so input arriving while the box closes is no longer dropped; the
        // destructor then changes nothing.
        InputGate::WaitingNotice waiting(window_.input());
        answer = ui::showNotice(&window_, notice, [&waiting] { waiting.answered(); });
    }
    if (answered)
        answered(answer);
}

void GameWindowOperations::refuseClose() { window_.refuseClose(); }

// Unlike quit(), exit() sends no close events, so no window asks its question again; the
// windows are then destroyed with the program.
void GameWindowOperations::endProgram() { QCoreApplication::exit(0); }

void GameWindowOperations::showAbout()
{
    // The pointer turns null when the dialog is deleted, and the next request builds a new one.
    if (!about_) {
        about_ = new AboutDialog(registry_, files_);
        openOver(*about_, window_);
        about_->show();
    }
    bringToFront(*about_);
}

} // namespace ui

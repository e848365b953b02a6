// The game window on Qt: its controls built from the design, and the player's input handed on to
// the game's handlers through the input gate.
#pragma once

#include "controls.h"
#include "input_gate.h"
#include "reach.h"
#include "window_events.h"

#include <QMainWindow>

#include <map>

class QAction;

namespace ui {

class CaptionLabel;
class GameTimer;
class PictureBox;
class Playfield;

// What it shows is read back from its widgets, and what the player reaches follows the game's rule.
class GameWindow : public QMainWindow, public game::ShownControls {
    Q_OBJECT

public:
    GameWindow();

    // Of a control: the last value set, also while the window itself is not on the screen.
    using QMainWindow::isEnabled;
    using QMainWindow::isVisible;
    bool isVisible(game::Control control) const override;
    bool isEnabled(game::Control control) const override;

    // The handlers that the window's events go to; until then, events go nowhere.
    void setEvents(game::WindowEvents& events);
    InputGate& input() { return input_; }
    // Said by the unload handler: the close request that runs it is refused.
    void refuseClose() { closeRefused_ = true; }

    // The controls by their design names. Asking for one the window does not have is a
    // programming error, and ends the program with its name.
    QWidget& control(game::Control name) const;
    CaptionLabel& label(game::Control name) const;
    PictureBox& pictureBox(game::Control name) const;
    // The menu item, if the control is one.
    QAction* menuItem(game::Control name) const;
    GameTimer& timer(game::Timer name) const;
    Playfield& playfield() const { return *playfield_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLabels();
    void buildPictures();
    void buildLines();
    void buildTimers();
    void buildMenus();
    void addControl(game::Control name, QWidget* control);
    void applyStackingOrder();
    void clicked(game::Control control);
    void mouseMoved(game::Control control);
    void ticked(game::Timer timer);
    void openFirstMenu();

    game::WindowEvents* events_ = nullptr;
    Playfield* playfield_ = nullptr;
    bool closeRefused_ = false;
    InputGate input_;
    std::map<game::Control, QWidget*> controls_;
    std::map<game::Control, QAction*> menuItems_;
    std::map<game::Timer, GameTimer*> timers_;
};

} // namespace ui

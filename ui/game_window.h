// The game window on Qt: built from its design, changed only through the window operations.
#pragma once

#include "game/controls.h"
#include "game/window_events.h"
#include "game/window_operations.h"
#include "ui/input_gate.h"

#include <QMainWindow>
#include <QPointer>

#include <map>

class QAction;
class QLabel;

namespace platform {
class ProgramFiles;
class Registry;
} // namespace platform

namespace ui {

class AboutDialog;
class GameTimer;
class PictureBox;
class Playfield;

class GameWindow : public QMainWindow, public game::WindowOperations {
    Q_OBJECT

public:
    // The registry and the files are those the About dialog's launcher looks the tool up in.
    GameWindow(platform::Registry& registry, platform::ProgramFiles& files);
    ~GameWindow() override;

    // The handlers that the window's events go to; until then, events go nowhere.
    void setEvents(game::WindowEvents& events);

    void setCaption(game::Control control, const std::string& text) override;
    void setToolTip(game::Control control, const std::string& text) override;
    void setVisible(game::Control control, bool visible) override;
    bool isVisible(game::Control control) const override;
    void setEnabled(game::Control control, bool enabled) override;
    bool isEnabled(game::Control control) const override;
    void setLeft(game::Control control, int twips) override;
    void setTop(game::Control control, int twips) override;
    int left(game::Control control) const override;
    void copyPicture(game::Control from, game::Control to) override;
    void setTimerEnabled(game::Timer timer, bool enabled) override;
    bool isTimerEnabled(game::Timer timer) const override;
    void setTimerInterval(game::Timer timer, int milliseconds) override;
    game::NoticeButton showNotice(const game::Notice& notice) override;
    void refuseClose() override;
    void endProgram() override;
    void showAbout() override;

    using QMainWindow::isEnabled;
    using QMainWindow::isVisible;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLabels(QWidget* playfield);
    void buildPictures(QWidget* playfield);
    void buildLines(QWidget* playfield);
    void buildTimers();
    void buildMenus();
    void addControl(game::Control name, QWidget* control);
    void applyStackingOrder();
    void moveTo(game::Control control, QPoint twips);
    void clicked(game::Control control);
    void mouseMoved(game::Control control);
    void ticked(game::Timer timer);
    void openFirstMenu();
    // Whether the player could reach the control now: shown and enabled, or an item of
    // unlocked menus.
    bool reachable(game::Control control) const;

    QWidget* widget(game::Control control) const;
    QLabel* label(game::Control control) const;
    PictureBox* pictureBox(game::Control control) const;
    QAction* action(game::Control control) const;
    GameTimer* gameTimer(game::Timer timer) const;

    platform::Registry& registry_;
    platform::ProgramFiles& files_;
    game::WindowEvents* events_ = nullptr;
    Playfield* playfield_ = nullptr;
    bool closeRefused_ = false;
    InputGate input_;
    QPointer<AboutDialog> about_;
    std::map<game::Control, QWidget*> widgets_;
    std::map<game::Control, QAction*> actions_;
    // Places are kept in twips, finer than pixels, so that moves of less than a pixel add up.
    std::map<game::Control, QPoint> placesInTwips_;
    std::map<game::Timer, GameTimer*> timers_;
};

} // namespace ui

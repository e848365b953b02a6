// The window operations of the game on the Qt game window: what the game's handlers change, in
// the design's units, made into changes of its controls.
#pragma once

#include "window_operations.h"

#include <QPoint>
#include <QPointer>

#include <map>

namespace platform {
class ProgramFiles;
class Registry;
} // namespace platform

namespace ui {

class AboutDialog;
class GameWindow;

class GameWindowOperations : public game::WindowOperations {
public:
    // The registry and the files are those the About dialog's launcher looks the tool up in.
    GameWindowOperations(GameWindow& window, platform::Registry& registry,
                         platform::ProgramFiles& files);
    ~GameWindowOperations() override;

    GameWindowOperations(const GameWindowOperations&) = delete;
    GameWindowOperations& operator=(const GameWindowOperations&) = delete;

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
    void showNotice(const game::Notice& notice, const game::NoticeAnswered& answered) override;
    void refuseClose() override;
    void endProgram() override;
    void showAbout() override;

private:
    void moveTo(game::Control control, QPoint twips);

    GameWindow& window_;
    platform::Registry& registry_;
    platform::ProgramFiles& files_;
    QPointer<AboutDialog> about_;
    // Places are kept in twips, finer than pixels, so that moves of less than a pixel add up.
    std::map<game::Control, QPoint> placesInTwips_;
};

} // namespace ui

// The About dialog: the program's name, version and credits, and the system-information launcher.
#pragma once

#include <QDialog>

namespace platform {
class ProgramFiles;
class Registry;
} // namespace platform

namespace ui {

// Modeless and without an owner, so both windows can be used in any order; closing it deletes
// it, and the next showing builds it anew.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(platform::Registry& registry, platform::ProgramFiles& files);

protected:
    // The etched separator, under the labels.
    void paintEvent(QPaintEvent* event) override;

private:
    void load();
    void cmdSysInfoClick();

    platform::Registry& registry_;
    platform::ProgramFiles& files_;
};

} // namespace ui

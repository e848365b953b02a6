// The baseline: a bare Qt window of the game window's size with the same menu bar, and nothing
// else on it.
#pragma once

#include <QMainWindow>

namespace bench {

class BareWindow : public QMainWindow {
    Q_OBJECT

public:
    BareWindow();
};

} // namespace bench

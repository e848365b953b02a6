// The least a window with a drifting cloud does: a cloud-sized square on a bare window, moved a
// pixel by a precise 100 ms timer, each move one paint. Its CPU time is what any Qt window that
// animates at ten frames a second costs, the floor under the game's idle.
#pragma once

#include <QTimer>
#include <QWidget>

namespace bench {

class DriftingSquare : public QWidget {
    Q_OBJECT

public:
    explicit DriftingSquare(QWidget* playfield);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer drift_;
};

} // namespace bench

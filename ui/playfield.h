// The game window's client area: the photograph at its natural size from the top-left corner,
// and over it its controls, drawn in their stacking order on whole screen pixels.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

class Playfield : public QWidget {
public:
    explicit Playfield(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QPixmap& background(qreal ratio);
    // Screen pixels may reach a little past a control's box: a change repaints a pixel around it.
    void repaintAround(const QRect& box);

    QPixmap picture_;
    QPixmap background_;
};

} // namespace ui

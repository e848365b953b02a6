// A label of the game window: a caption that can report clicks and mouse moves.
#pragma once

#include "click_gesture.h"

#include <QLabel>

namespace ui {

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ClickGesture click_;
};

} // namespace ui

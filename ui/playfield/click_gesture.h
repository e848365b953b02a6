// A click as buttons know it: a left press and a release over the same control.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace ui {

class ClickGesture {
public:
    void press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // True when this release completes a click inside the control's rectangle.
    bool release(const QMouseEvent& event, QRect control)
    {
        const bool click = pressed_ && event.button() == Qt::LeftButton
            && control.contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace ui

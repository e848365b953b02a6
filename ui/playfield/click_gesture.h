// A click as buttons know it: a left press and a release over the same control. The other
// buttons, pressed or released meanwhile, neither arm nor end it, as on a push button.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace ui {

class ClickGesture {
public:
    void press(const QMouseEvent& event) { pressed_ = pressed_ || isLeft(event); }

    // True when this release completes a click inside the control's rectangle.
    bool release(const QMouseEvent& event, QRect control)
    {
        if (!isLeft(event))
            return false;
        const bool click = pressed_ && control.contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    static bool isLeft(const QMouseEvent& event) { return event.button() == Qt::LeftButton; }

    bool pressed_ = false;
};

} // namespace ui

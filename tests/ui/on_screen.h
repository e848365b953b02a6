// What the player sees, read from the screen itself: on the offscreen platform a window's screen
// is its backing store, in device pixels, painted bit by bit as things changed, so a repaint that
// never came shows as the old pixels. A control's box there is compared, pixel for pixel, with
// what it should show, made in the test: what lies behind the control (its window drawn afresh
// without it), and over it a stock QLabel with the control's own font, colours, frame and
// alignment showing the expected text or picture, or nothing at all.
#pragma once

#include "picture.h"

#include <QWidget>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <initializer_list>
#include <variant>

namespace on_screen {

// Nothing: the control is not to be seen at all.
struct Nothing {};

// What one control is to show: a text, a picture at its natural size, or nothing.
struct Look {
    Look(const QWidget* shownBy, const QString& text) : control(shownBy), shows(text) {}
    Look(const QWidget* shownBy, const char* text)
        : control(shownBy), shows(QString::fromUtf8(text))
    {}
    Look(const QWidget* shownBy, const QPixmap& picture) : control(shownBy), shows(picture) {}
    // One of the program's pictures, in the drawing for the control's scale.
    Look(const QWidget* shownBy, const ui::Picture& picture)
        : control(shownBy), shows(picture.drawing(shownBy->devicePixelRatioF()))
    {}
    Look(const QWidget* shownBy, Nothing) : control(shownBy), shows(Nothing{}) {}

    const QWidget* control;
    std::variant<QString, QPixmap, Nothing> shows;
};

// The window's screen as it stands, in device pixels, once every repaint that is due has come.
QImage screenOf(const QWidget* window);

// The controls, all children of one parent and given from the bottom up, show these looks on
// the screen, every pixel of their boxes (less any box of another control above them that
// overlaps, which is not theirs to show). Empty when they do; otherwise says what differs, and
// leaves the screen and the expected pixels as PNG files in the temporary folder.
QString differences(std::initializer_list<Look> looks);

// One control's look on its own.
inline QString differences(const Look& look) { return differences({look}); }

// The area of the window (in its own coordinates) shows nothing but the window's own
// background, drawn afresh without any of its controls. Empty when it does, as above.
QString backgroundOnly(const QWidget* window, QRect area);

// The smallest rectangle holding every pixel that differs between two pictures of one size.
QRect changedArea(const QImage& before, const QImage& after);

} // namespace on_screen

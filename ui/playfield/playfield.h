// The game window's client area: the photograph at its natural size from the top-left corner,
// and over it its controls, drawn in their stacking order on whole screen pixels.
#pragma once

#include "picture.h"

#include <QSize>
#include <QString>
#include <QWidget>

namespace ui {

// The pictures are the program's by their files' names (picture.h); the size is the client
// area's, in pixels.
struct PlayfieldLook {
    QSize size;
    QString background;
    QString cursor;
};

class Playfield : public QWidget {
    Q_OBJECT

public:
    Playfield(const PlayfieldLook& look, QWidget* parent);

    // At a fractional scale a control's screen pixels may reach a little past its box: a control
    // that moves, shows or hides has a pixel around its box repainted too.
    void repaintAround(QRect box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the first paint would make: the photograph and the shown controls' looks at the
    // playfield's scale.
    void prepareLooks();
    // How far past a box its control's pixels may reach: 1 at a fractional scale, else 0.
    int reach() const;
    static QRect withReach(QRect box, int reach);
    // The cursor drawn for the scale the playfield is shown at.
    void fitCursor(qreal ratio);

    Picture background_;
    Picture cursor_;
    qreal cursorRatio_ = 0;
};

} // namespace ui

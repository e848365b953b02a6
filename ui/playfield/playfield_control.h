// A control of the game window's playfield: a widget for its place, its clicks, its tooltip and
// the screen reader, whose look the playfield draws, so that everything lands on whole screen
// pixels at any display scale.
#pragma once

#include "pixel_grid.h"

#include <QtGlobal>

class QPainter;

namespace ui {

class PlayfieldControl {
public:
    PlayfieldControl() = default;
    // A control is used through references; copying one would slice its widget.
    Q_DISABLE_COPY_MOVE(PlayfieldControl)
    virtual ~PlayfieldControl() = default;

    // The painter counts in screen pixels from the playfield's top-left corner.
    virtual void draw(QPainter& painter, const PixelGrid& grid) = 0;
    // Makes ahead what draw() will draw at this grid, where making it costs; nothing by default.
    virtual void prepare(PixelGrid /*grid*/) {}
};

} // namespace ui

// The designs' colours and alignments in Qt's terms.
#pragma once

#include "colour.h"
#include "window_look.h"

#include <QColor>

namespace ui {

inline QColor qtColour(game::Colour colour) { return {colour.red, colour.green, colour.blue}; }

inline Qt::Alignment qtAlignment(game::Alignment alignment)
{
    return (alignment == game::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
}

} // namespace ui

#include "playfield.h"

#include "game_window_look.h"
#include "pictures.h"
#include "pixel_grid.h"
#include "playfield_control.h"
#include "twips.h"

#include "game/window_design.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

Playfield::Playfield(QWidget* parent) : QWidget(parent), picture_(picture(look::background))
{
    setFixedSize(toPixels(game::design::clientWidth), toPixels(game::design::clientHeight));
    setCursor(QCursor(picture(look::cursor), 16, 16));
    // The photograph covers it all: nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// At a scale of one and two the photograph is shown pixel for pixel; in between it is scaled
// once, smoothly, from its sharper drawing.
const QPixmap& Playfield::background(qreal ratio)
{
    const QSize size = PixelGrid(ratio).pixels(picture_.deviceIndependentSize().toSize());
    if (background_.size() != size) {
        background_ = picture_.size() == size
            ? picture_
            : picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        background_.setDevicePixelRatio(1.0);
    }
    return background_;
}

void Playfield::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const PixelGrid grid(devicePixelRatioF());
    // From here on the painter counts in screen pixels, from the screen pixel nearest to the
    // playfield's corner, which under a menu bar may lie between two.
    const QTransform toScreen = painter.deviceTransform();
    const QPointF corner = toScreen.map(QPointF(0, 0));
    painter.setWorldTransform(QTransform::fromTranslate(qRound(corner.x()), qRound(corner.y()))
                              * toScreen.inverted());

    const QPixmap& photograph = background(grid.ratio());
    const QRect dirty = grid.pixels(event->rect().adjusted(-1, -1, 1, 1)).intersected(photograph.rect());
    painter.drawPixmap(dirty.topLeft(), photograph, dirty);
    // Children stand from the bottom up.
    for (QObject* child : children()) {
        auto* control = dynamic_cast<PlayfieldControl*>(child);
        auto* widget = qobject_cast<QWidget*>(child);
        if (control && widget && !widget->isHidden()
            && event->region().intersects(widget->geometry().adjusted(-1, -1, 1, 1)))
            control->draw(painter, grid);
    }
}

void Playfield::repaintAround(QRect box)
{
    update(box.adjusted(-1, -1, 1, 1));
}

} // namespace ui

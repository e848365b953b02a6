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

#include <cmath>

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
    // The photograph under each rectangle of the repaint, not under their bounding box: clipped
    // to the clouds of one tick, a box over all three has more than 96 runs of pixels, which
    // Qt's raster engine hands to its thread pool and waits for, costlier than the copy itself.
    // The rectangles do not overlap and the photograph is opaque: the same pixels, each once.
    const int reach = this->reach();
    const auto around = [reach](QRect rect) { return rect.adjusted(-reach, -reach, reach, reach); };
    QRegion dirty;
    for (const QRect& rect : event->region())
        dirty += grid.pixels(around(rect)).intersected(photograph.rect());
    for (const QRect& rect : dirty)
        painter.drawPixmap(rect.topLeft(), photograph, rect);
    // Children stand from the bottom up. Most lie outside a cloud's small repaint: the cheap
    // tests come first, the cross-cast (costlier than the rest of the test) only for the few left.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden()
            || !event->region().intersects(around(widget->geometry())))
            continue;
        if (auto* control = dynamic_cast<PlayfieldControl*>(child))
            control->draw(painter, grid);
    }
}

// At a whole scale every control's pixels lie within its box, and the box alone changes.
int Playfield::reach() const
{
    const qreal ratio = devicePixelRatioF();
    return qFuzzyCompare(ratio, std::round(ratio)) ? 0 : 1;
}

void Playfield::repaintAround(QRect box)
{
    const int reach = this->reach();
    update(box.adjusted(-reach, -reach, reach, reach));
}

} // namespace ui

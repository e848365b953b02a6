#include "playfield.h"

#include "pixel_grid.h"
#include "playfield_control.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace ui {

Playfield::Playfield(const PlayfieldLook& look, QWidget* parent)
    : QWidget(parent), background_(look.background), cursor_(look.cursor)
{
    setFixedSize(look.size);
    fitCursor(devicePixelRatioF());
    // The photograph covers it all: nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Playfield::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The scale of the pixels painted into, which is what reaches the screen: a window can be
    // told of a new scale before it paints at it.
    const QTransform toScreen = painter.deviceTransform();
    const PixelGrid grid(toScreen.m11());
    fitCursor(grid.ratio());
    // From here on the painter counts in screen pixels, from the screen pixel nearest to the
    // playfield's corner, which under a menu bar may lie between two.
    const QPointF corner = toScreen.map(QPointF(0, 0));
    painter.setWorldTransform(QTransform::fromTranslate(qRound(corner.x()), qRound(corner.y()))
                              * toScreen.inverted());

    const QPixmap& photograph = background_.onScreen(grid);
    // The photograph under each rectangle of the repaint, not under their bounding box: clipped
    // to the clouds of one tick, a box over all three has more than 96 runs of pixels, which
    // Qt's raster engine hands to its thread pool and waits for, costlier than the copy itself.
    // The rectangles do not overlap and the photograph is opaque: the same pixels, each once.
    const int reach = this->reach();
    const auto around = [reach](QRect box) { return withReach(box, reach); };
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

// A new window reaches the screen only once the window manager has put it there, some
// milliseconds in which the program waits: the looks are made then, and the first paint only
// copies them. Where the paint comes first, or at another scale, it makes what it needs itself.
void Playfield::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QMetaObject::invokeMethod(this, &Playfield::prepareLooks, Qt::QueuedConnection);
}

void Playfield::prepareLooks()
{
    const PixelGrid grid(devicePixelRatioF());
    background_.onScreen(grid);
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden())
            continue;
        if (auto* control = dynamic_cast<PlayfieldControl*>(child))
            control->prepare(grid);
    }
}

// At a whole scale every control's pixels lie within its box, and the box alone changes.
int Playfield::reach() const
{
    const qreal ratio = devicePixelRatioF();
    return qFuzzyCompare(ratio, std::round(ratio)) ? 0 : 1;
}

QRect Playfield::withReach(QRect box, int reach)
{
    return box.adjusted(-reach, -reach, reach, reach);
}

void Playfield::fitCursor(qreal ratio)
{
    if (ratio == cursorRatio_)
        return;
    cursorRatio_ = ratio;
    setCursor(QCursor(cursor_.drawing(ratio), 16, 16));
}

void Playfield::repaintAround(QRect box) { update(withReach(box, reach())); }

} // namespace ui

#include "picture_label.h"

#include <QPainter>

namespace ui {

PictureLabel::PictureLabel(const Picture& picture, QWidget* parent)
    : QLabel(parent), picture_(picture)
{
    setPixmap(picture_.drawing(devicePixelRatioF()));
}

// The display's scale can change under a shown window (a new monitor, a new setting): the
// drawing is chosen again where it is painted.
void PictureLabel::paintEvent(QPaintEvent* event)
{
    const qreal ratio = QPainter(this).deviceTransform().m11();
    if (const QPixmap& drawing = picture_.drawing(ratio); pixmap().cacheKey() != drawing.cacheKey())
        setPixmap(drawing);
    QLabel::paintEvent(event);
}

} // namespace ui

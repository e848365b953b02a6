/*
 * Renders a label's frame and text into an image and paints that image when the playfield asks for
 * it. The widget's own paint event stays empty, so draw is the one way onto the screen. The mouse
 * handlers turn presses, releases and moves into signals.
 */
#include "caption_label.h"

#include "pixel_grid.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace ui {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent)
{
    // Captions are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::draw(QPainter& painter, const PixelGrid& grid)
{
    const QRect box = grid.pixels(geometry());
    // The image is kept until the box's size in screen pixels, the text or the scale differs from
    // what it was made for.
    if (look_.size() != box.size() || lookText_ != text() || lookRatio_ != grid.ratio()) {
        look_ = render(grid, box.size());
        lookText_ = text();
        lookRatio_ = grid.ratio();
    }
    painter.drawImage(box.topLeft(), look_);
}

// The playfield draws it.
void CaptionLabel::paintEvent(QPaintEvent*) {}

// The frame on whole pixels, as thick as the scale makes one pixel; the text as a QLabel sets it.
QImage CaptionLabel::render(PixelGrid grid, QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (frameShape() == QFrame::Box) {
        // At least one pixel, so that rounding cannot make a thin frame vanish.
        const int line = std::max(1, grid.pixels(lineWidth()));
        const QColor colour = palette().color(QPalette::WindowText);
        const int width = pixels.width();
        const int height = pixels.height();
        painter.fillRect(0, 0, width, line, colour);
        painter.fillRect(0, height - line, width, line, colour);
        // The sides run between the top and bottom strips: in a box 10 pixels high with a 1-pixel
        // line they are 8 high.
        painter.fillRect(0, line, line, height - 2 * line, colour);
        painter.fillRect(width - line, line, line, height - 2 * line, colour);
    }
    // The frame above is measured in screen pixels; only the text, laid out in the label's own
    // units, is scaled, so this must follow the frame.
    painter.scale(grid.ratio(), grid.ratio());
    painter.setFont(font());
    style()->drawItemText(&painter, textRect(), int(alignment()) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text(), foregroundRole());
    return image;
}

QRect CaptionLabel::textRect() const
{
    QRect inside = contentsRect();
    const int room = indent();
    // An indent of 0, or QLabel's default of -1, leaves the contents rectangle whole. With an
    // indent of 4, top-left text moves 4 right and 4 down, and a centred direction does not shift.
    if (room > 0) {
        if (alignment() & Qt::AlignLeft)
            inside.setLeft(inside.left() + room);
        if (alignment() & Qt::AlignRight)
            inside.setRight(inside.right() - room);
        if (alignment() & Qt::AlignTop)
            inside.setTop(inside.top() + room);
        if (alignment() & Qt::AlignBottom)
            inside.setBottom(inside.bottom() - room);
    }
    return inside;
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(*event, rect()))
        emit clicked();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

} // namespace ui

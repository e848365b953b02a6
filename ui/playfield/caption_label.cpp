#include "caption_label.h"

#include "pixel_grid.h"

#include <QPainter>
#include <QtMath>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

// The smallest rectangle that holds every pixel the painting touched.
QRect inkOf(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent)
{
    // Captions are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::draw(QPainter& painter, const PixelGrid& grid)
{
    const QRect box = grid.pixels(geometry());
    if (look_.size() != box.size() || lookText_ != text() || lookRatio_ != grid.ratio()) {
        look_ = render(grid, box.size());
        lookText_ = text();
        lookRatio_ = grid.ratio();
    }
    painter.drawImage(box.topLeft(), look_);
}

// The playfield draws it.
void CaptionLabel::paintEvent(QPaintEvent*) {}

// The frame on whole pixels; the text as a QLabel sets it, whole.
QImage CaptionLabel::render(PixelGrid grid, QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (const int line = frameLine(grid); line > 0) {
        const QColor colour = palette().color(QPalette::WindowText);
        const int width = pixels.width();
        const int height = pixels.height();
        painter.fillRect(0, 0, width, line, colour);
        painter.fillRect(0, height - line, width, line, colour);
        painter.fillRect(0, line, line, height - 2 * line, colour);
        painter.fillRect(width - line, line, line, height - 2 * line, colour);
    }
    drawText(painter, grid, fittingScale(grid, pixels), Cut::AtTheRoom);
    return image;
}

// The frame's line, as thick as the scale makes one pixel; none where there is no frame.
int CaptionLabel::frameLine(PixelGrid grid) const
{
    return frameShape() == QFrame::Box ? std::max(1, grid.pixels(lineWidth())) : 0;
}

// A text that the label's font sets wider or taller than the room inside the frame (a clock in
// another language's formats, or in a script whose fallback font runs larger) would be cut: it
// is set only as much smaller as it must be to stand whole, read from the pixels it inks at this
// scale; a text that fits keeps the font's own size. Whole is what a QLabel shows whole: the
// toolkit cuts ink past the room only where the text's lines do not fit it, and nothing may
// lie on the frame; an accent that rises a pixel above an unframed label, as the design's
// captions do, is the design's own look.
qreal CaptionLabel::fittingScale(PixelGrid grid, QSize pixels) const
{
    if (text().isEmpty())
        return 1;
    const int line = frameLine(grid);
    // A text cut at a side ends at the frame: one that fits keeps a pixel clear of it.
    const QRect inner = line > 0
        ? QRect(QPoint(), pixels).adjusted(line + 1, line, -line - 1, -line)
        : QRect(0, -pixels.height(), pixels.width(), 3 * pixels.height());
    const QRect inside = textRect();
    const QRect room(
        QPoint(qCeil(inside.left() * grid.ratio()), qCeil(inside.top() * grid.ratio())),
        QPoint(qFloor((inside.right() + 1) * grid.ratio()) - 1,
               qFloor((inside.bottom() + 1) * grid.ratio()) - 1));
    // Room around the label for what runs past it.
    const QPoint margin(pixels.width(), pixels.height());
    const auto drawn = [&](qreal fit, Cut cut) {
        QImage scratch(pixels + QSize(2 * margin.x(), 2 * margin.y()),
                       QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        QPainter painter(&scratch);
        painter.translate(margin);
        drawText(painter, grid, fit, cut);
        return scratch;
    };
    qreal fit = 1;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QImage free = drawn(fit, Cut::Never);
        const bool clipped = drawn(fit, Cut::AtTheRoom) != free;
        const QRect ink = inkOf(free).translated(-margin);
        const QRect bound = clipped ? room & inner : inner;
        if (ink.isNull() || (!clipped && inner.contains(ink)))
            return fit;
        // Rounding may leave a text that is small enough a pixel off its place.
        fit *= std::min(
            {qreal(bound.width()) / ink.width(), qreal(bound.height()) / ink.height(), 0.99});
    }
    return fit;
}

// The text as a QLabel sets it, in the font scaled by the fit about the room's top left.
void CaptionLabel::drawText(QPainter& painter, PixelGrid grid, qreal fit, Cut cut) const
{
    const QRect inside = textRect();
    painter.scale(grid.ratio(), grid.ratio());
    painter.translate(inside.topLeft());
    painter.scale(fit, fit);
    painter.setFont(font());
    const QRect room = QRectF(QPointF(), QSizeF(inside.size()) / fit).toAlignedRect();
    const int never = cut == Cut::Never ? Qt::TextDontClip : 0;
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextForceLeftToRight | never,
                          palette(), isEnabled(), text(), foregroundRole());
}

QRect CaptionLabel::textRect() const
{
    QRect inside = contentsRect();
    const int room = indent();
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

#include "caption_label.h"

#include "pixel_grid.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <QtMath>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// The smallest rectangle that holds every pixel the painting touched.
QRect inkOf(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    const auto inked = [](QRgb pixel) { return qAlpha(pixel) != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* end = row + image.width();
        const auto* first = std::find_if(row, end, inked);
        if (first == end)
            continue;
        const auto last = std::find_if(std::make_reverse_iterator(end),
                                       std::make_reverse_iterator(first + 1), inked);
        left = std::min(left, int(first - row));
        right = std::max(right, int(last.base() - 1 - row));
        top = std::min(top, y);
        bottom = y;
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
    painter.drawImage(grid.pixels(geometry()).topLeft(), look(grid));
}

void CaptionLabel::prepare(PixelGrid grid) { look(grid); }

const QImage& CaptionLabel::look(PixelGrid grid)
{
    const QSize pixels = grid.pixels(geometry()).size();
    if (look_.size() != pixels || lookText_ != text() || lookRatio_ != grid.ratio()) {
        look_ = render(grid, pixels);
        lookText_ = text();
        lookRatio_ = grid.ratio();
    }
    return look_;
}

// The playfield draws it.
void CaptionLabel::paintEvent(QPaintEvent*) {}

// The frame on whole pixels; the text as a QLabel sets it, whole.
QImage CaptionLabel::render(PixelGrid grid, QSize pixels) const
{
    const Fit fit = fitting(grid, pixels);
    if (!fit.asDrawn.isNull()) {
        // The text's ink lies clear of the frame: the frame drawn after it makes the same picture.
        QImage image = fit.asDrawn;
        QPainter painter(&image);
        drawFrame(painter, grid, pixels);
        return image;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawFrame(painter, grid, pixels);
    drawText(painter, grid, fit.scale, Cut::AtTheRoom);
    return image;
}

void CaptionLabel::drawFrame(QPainter& painter, PixelGrid grid, QSize pixels) const
{
    const int line = frameLine(grid);
    if (line == 0)
        return;
    const QColor colour = palette().color(QPalette::WindowText);
    const int width = pixels.width();
    const int height = pixels.height();
    painter.fillRect(0, 0, width, line, colour);
    painter.fillRect(0, height - line, width, line, colour);
    painter.fillRect(0, line, line, height - 2 * line, colour);
    painter.fillRect(width - line, line, line, height - 2 * line, colour);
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
CaptionLabel::Fit CaptionLabel::fitting(PixelGrid grid, QSize pixels) const
{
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
    // Room around the label for what runs past it: a little, and where the ink reaches the edge
    // of that, as much again as the label on every side.
    const int near = std::max(2, pixels.height() / 4);
    const QPoint far(pixels.width(), pixels.height());
    const auto drawn = [&](qreal fit, Cut cut, QPoint margin) {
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
        QPoint margin(near, near);
        QImage free = drawn(fit, Cut::Never, margin);
        QRect ink = inkOf(free);
        if (!ink.isNull() && !free.rect().adjusted(1, 1, -1, -1).contains(ink)) {
            margin = far;
            free = drawn(fit, Cut::Never, margin);
            ink = inkOf(free);
        }
        ink.translate(-margin);
        const bool clipped = !ink.isNull() && !standsUncut(grid, fit, ink)
            && drawn(fit, Cut::AtTheRoom, margin) != free;
        const QRect bound = clipped ? room & inner : inner;
        // Uncut, the text is drawn as it is shown.
        if (ink.isNull() || (!clipped && inner.contains(ink)))
            return {fit, free.copy(QRect(margin, pixels))};
        // Rounding may leave a text that is small enough a pixel off its place.
        fit *= std::min(
            {qreal(bound.width()) / ink.width(), qreal(bound.height()) / ink.height(), 0.99});
    }
    return {fit, {}};
}

// Whether the text in the font scaled by the fit is drawn the same cut at the room as not, known
// without drawing it cut; false where only the drawing tells. The toolkit cuts a line's ink only
// where the line's box leaves the room, and then at the room mapped to whole pixels. Text of
// more lines may be laid out otherwise when cut.
bool CaptionLabel::standsUncut(PixelGrid grid, qreal fit, QRect ink) const
{
    if (text().contains(u'\n') || text().contains(QChar::LineSeparator))
        return false;
    const QRect inside = textRect();
    const QRectF room(roomAt(fit));
    if (room.contains(QFontMetricsF(font()).boundingRect(room, flags(Cut::AtTheRoom), text())))
        return true;
    QTransform toLabel;
    toLabel.scale(grid.ratio(), grid.ratio());
    toLabel.translate(inside.left(), inside.top());
    toLabel.scale(fit, fit);
    const QRect cut = QRect::span(toLabel.map(room.topLeft()).toPoint(),
                                  toLabel.map(room.bottomRight()).toPoint())
                          .adjusted(0, 0, -1, -1);
    return cut.contains(ink);
}

// The text as a QLabel sets it, in the font scaled by the fit about the room's top left.
void CaptionLabel::drawText(QPainter& painter, PixelGrid grid, qreal fit, Cut cut) const
{
    const QRect inside = textRect();
    painter.scale(grid.ratio(), grid.ratio());
    painter.translate(inside.topLeft());
    painter.scale(fit, fit);
    painter.setFont(font());
    style()->drawItemText(&painter, roomAt(fit), flags(cut), palette(), isEnabled(), text(),
                          foregroundRole());
}

// The room inside the label in the font's own units when it is scaled by the fit.
QRect CaptionLabel::roomAt(qreal fit) const
{
    return QRectF(QPointF(), QSizeF(textRect().size()) / fit).toAlignedRect();
}

int CaptionLabel::flags(Cut cut) const
{
    return int(alignment()) | Qt::TextForceLeftToRight | (cut == Cut::Never ? Qt::TextDontClip : 0);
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

#include "on_screen.h"

#include "pixel_grid.h"
#include "playfield_control.h"

#include <QBackingStore>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace on_screen {

namespace {

qreal ratioOf(const QWidget* widget) { return widget->window()->devicePixelRatioF(); }

// The game window's controls are drawn by their playfield, on its pixel grid; any other widget
// draws itself.
bool drawnByItsParent(const QWidget* control)
{
    return dynamic_cast<const ui::PlayfieldControl*>(control) != nullptr;
}

// The parent's corner in the window's screen pixels, as the parent's painter places it.
QPoint parentCorner(const QWidget* parent)
{
    const qreal ratio = ratioOf(parent);
    const QPoint corner = parent->mapTo(parent->window(), QPoint(0, 0));
    return {qRound(corner.x() * ratio), qRound(corner.y() * ratio)};
}

// The control's box in its parent's screen pixels: place and size each rounded on its own.
QRect boxInParent(const QWidget* control)
{
    return ui::PixelGrid(ratioOf(control)).pixels(control->geometry());
}

QImage transparentImage(QSize pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// A stock QLabel dressed as the control, showing what the control is to show, drawn into the
// expected pixels as the control reaches the screen: a playfield control as a picture of itself
// laid over what is behind it, any other straight over what is behind it.
void drawReference(const Look& look, QImage& expected)
{
    const QWidget* control = look.control;
    const qreal ratio = ratioOf(control);
    QLabel label;
    label.setAttribute(Qt::WA_DontShowOnScreen);
    label.setFont(control->font());
    label.setPalette(control->palette());
    if (const auto* shown = qobject_cast<const QLabel*>(control)) {
        label.setFrameStyle(shown->frameStyle());
        label.setLineWidth(shown->lineWidth());
        label.setMidLineWidth(shown->midLineWidth());
        label.setAlignment(shown->alignment());
        label.setIndent(shown->indent());
        label.setMargin(shown->margin());
        label.setWordWrap(shown->wordWrap());
    } else {
        // A picture control: its picture unscaled from the top-left corner.
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    label.setTextFormat(Qt::PlainText);
    if (const auto* text = std::get_if<QString>(&look.shows))
        label.setText(*text);
    else if (const auto* picture = std::get_if<QPixmap>(&look.shows))
        label.setPixmap(*picture);
    label.resize(control->size());
    if (drawnByItsParent(control)) {
        QImage image = transparentImage(boxInParent(control).size(), ratio);
        label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QPainter painter(&expected);
        painter.drawImage(QPointF(boxInParent(control).topLeft()) / ratio, image);
    } else {
        label.render(&expected, control->pos(), QRegion(), QWidget::RenderFlags());
    }
}

// What lies behind the controls: their parent drawn afresh without them. A playfield draws its
// controls itself, so they are hidden for it (which, with their updates off, repaints nothing);
// any other parent is drawn without its children.
QImage backdrop(const QWidget* parent, std::initializer_list<Look> looks)
{
    const qreal ratio = ratioOf(parent);
    const QSize size = ui::PixelGrid(ratio).pixels(parent->size());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    auto* drawn = const_cast<QWidget*>(parent);
    if (drawnByItsParent(looks.begin()->control)) {
        std::vector<QWidget*> hidden;
        for (const Look& look : looks) {
            auto* control = const_cast<QWidget*>(look.control);
            if (!control->isHidden()) {
                control->setVisible(false);
                hidden.push_back(control);
            }
        }
        drawn->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        for (QWidget* control : hidden)
            control->setVisible(true);
    } else {
        drawn->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    opaque.setDevicePixelRatio(ratio);
    return opaque;
}

// Leaves the two sides of a difference where the one who reads the failure can look at them,
// and says where.
QString save(const QImage& screen, const QImage& expected)
{
    static int saved = 0;
    const QString stem = QDir::temp().filePath(QStringLiteral("on_screen-%1-").arg(++saved));
    screen.save(stem + QStringLiteral("screen.png"));
    expected.save(stem + QStringLiteral("expected.png"));
    return stem + u'*';
}

QString describe(const Look& look)
{
    QString what = look.control->objectName() + QStringLiteral(" showing ");
    if (const auto* text = std::get_if<QString>(&look.shows))
        return what + u'"' + *text + u'"';
    if (std::holds_alternative<QPixmap>(look.shows))
        return what + QStringLiteral("its picture");
    return what + QStringLiteral("nothing");
}

} // namespace

// A repaint that is due comes with the window's next frame, a few milliseconds on, or later on
// a busy machine: the screen is read once it has stood still for a while.
QImage screenOf(const QWidget* window)
{
    // The backing store may make its image anew as it goes: it is asked for it at each look.
    const auto look = [window] {
        QBackingStore* store = window->backingStore();
        const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
        if (!image)
            qFatal("the window %s has no backing store image: not on the offscreen platform?",
                   qPrintable(window->objectName()));
        return image->convertToFormat(QImage::Format_RGB32);
    };
    QTest::qWait(40);
    QImage shot = look();
    for (int looks = 0; looks < 20; ++looks) {
        QTest::qWait(20);
        QImage again = look();
        if (again == shot)
            break;
        shot = std::move(again);
    }
    shot.setDevicePixelRatio(1.0);
    return shot;
}

QString differences(std::initializer_list<Look> looks)
{
    if (looks.size() == 0)
        qFatal("on_screen::differences: no looks");
    const QWidget* parent = looks.begin()->control->parentWidget();
    for (const Look& look : looks)
        if (look.control->parentWidget() != parent)
            qFatal("on_screen::differences: %s is not a sibling",
                   qPrintable(look.control->objectName()));
    const QImage screen = screenOf(parent->window());

    // The expected pixels, in the parent's screen pixels.
    QImage expected = backdrop(parent, looks);
    for (const Look& look : looks)
        if (!std::holds_alternative<Nothing>(look.shows))
            drawReference(look, expected);

    // Which pixels are the looks' to show: their boxes, less those of other controls that stand
    // over them (or, where the parent does not draw its children, any other control there).
    QRegion theirs;
    qsizetype lowest = parent->children().size();
    for (const Look& look : looks) {
        theirs += boxInParent(look.control);
        lowest = std::min(lowest, parent->children().indexOf(const_cast<QWidget*>(look.control)));
    }
    const bool byParent = drawnByItsParent(looks.begin()->control);
    const QObjectList siblings = parent->children();
    for (qsizetype at = 0; at < siblings.size(); ++at) {
        auto* sibling = qobject_cast<QWidget*>(siblings.at(at));
        if (!sibling || sibling->isHidden() || sibling->isWindow() || (byParent && at < lowest))
            continue;
        bool looked = false;
        for (const Look& look : looks)
            looked = looked || look.control == sibling;
        if (!looked)
            theirs -= boxInParent(sibling);
    }

    const QPoint corner = parentCorner(parent);
    int unlike = 0;
    int compared = 0;
    QRect where;
    for (const QRect& part : theirs)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                if (!expected.valid(x, y))
                    continue;
                ++compared;
                const QPoint on = QPoint(x, y) + corner;
                if (!screen.valid(on)
                    || (screen.pixel(on) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK)) {
                    ++unlike;
                    where |= QRect(x, y, 1, 1);
                }
            }
    if (compared == 0)
        return QStringLiteral("no pixel of theirs to compare");
    if (unlike == 0)
        return {};
    QStringList what;
    for (const Look& look : looks)
        what.append(describe(look));
    const QRect box = theirs.boundingRect();
    const QString files = save(screen.copy(box.translated(corner)), expected.copy(box));
    return QStringLiteral(
               "%1 of %2 pixels differ from %3, within (%4, %5) to (%6, %7) of %8 (see %9)")
        .arg(unlike)
        .arg(compared)
        .arg(what.join(QStringLiteral(" under ")))
        .arg(where.left())
        .arg(where.top())
        .arg(where.right())
        .arg(where.bottom())
        .arg(parent->objectName(), files);
}

QString backgroundOnly(const QWidget* window, QRect area)
{
    const QImage screen = screenOf(window);
    const qreal ratio = ratioOf(window);
    QImage expected(ui::PixelGrid(ratio).pixels(window->size()), QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::black);
    const_cast<QWidget*>(window)->render(&expected, QPoint(), QRegion(),
                                         QWidget::DrawWindowBackground);
    const QRect box = ui::PixelGrid(ratio).pixels(area).intersected(expected.rect());
    if (box.isEmpty())
        return QStringLiteral("no pixel to compare");
    int unlike = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((screen.pixel(x, y) & RGB_MASK) != (expected.pixel(x, y) & RGB_MASK))
                ++unlike;
    if (unlike == 0)
        return {};
    const QString files = save(screen.copy(box), expected.copy(box));
    return QStringLiteral("%1 of %2 pixels of the %3 window are not its background (see %4)")
        .arg(unlike)
        .arg(box.width() * box.height())
        .arg(window->metaObject()->className(), files);
}

QRect changedArea(const QImage& before, const QImage& after)
{
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

} // namespace on_screen

// At every scale a desktop offers (run with QT_SCALE_FACTOR at 1, 1.1, 1.25, 1.5, 1.75 and 2),
// the playfield is clean where it counts, on the screen itself: every framed label shows its
// whole frame, the clock's and the date's texts of every locale stand whole inside theirs, and
// where a drifting cloud has been the photograph shows again, streak-free.
#include "expected_design.h"
#include "on_screen.h"

#include "controls.h"

#include "game_assembly.h"
#include "picture.h"
#include "pictures.h"
#include "pixel_grid.h"
#include "window_look.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <string>

using game::Control;

class Scales : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void framesAreWhole_data();
    void framesAreWhole();
    void clockTextsStandWholeInTheirFrames_data();
    void clockTextsStandWholeInTheirFrames();
    void aDriftingCloudLeavesNoTrail_data();
    void aDriftingCloudLeavesNoTrail();
    void changesLeaveWhatAWholeRepaintShows();
    void thePhotographIsItsSharperDrawingAveraged();

private:
    // A control's box in the window's screen pixels, as exactly as the scale gives it.
    QRectF screenBox(const QWidget* control) const;
    void clearTheSky();

    std::unique_ptr<app::GameAssembly> assembly_;
    // What the assembly holds.
    ui::GameWindow* window_ = nullptr;
    ui::GameWindowOperations* operations_ = nullptr;
};

void Scales::initTestCase()
{
    ui::loadBundledFonts();
    assembly_ = std::make_unique<app::GameAssembly>();
    window_ = &assembly_->window();
    operations_ = &assembly_->operations();
    assembly_->start();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    qInfo("scale %.2f", window_->devicePixelRatioF());
}

QRectF Scales::screenBox(const QWidget* control) const
{
    const qreal ratio = window_->devicePixelRatioF();
    const QPoint corner = control->mapTo(window_, QPoint(0, 0));
    return {corner.x() * ratio, corner.y() * ratio, control->width() * ratio,
            control->height() * ratio};
}

void Scales::clearTheSky()
{
    for (Control cloud : {Control::oblak1, Control::oblak2, Control::oblak3})
        operations_->setLeft(cloud, -20000);
    QTest::qWait(50);
}

void Scales::framesAreWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label3", "Label4", "Label8", "Label1", "Label2", "Label5"})
        QTest::newRow(name) << name;
}

// Each edge is a whole line of the frame's colour within a pixel of where the scale puts it.
void Scales::framesAreWhole()
{
    QFETCH(QString, name);
    clearTheSky();
    auto* label = window_->centralWidget()->findChild<QLabel*>(name);
    QVERIFY(label);
    const QRgb colour = label->palette().color(QPalette::WindowText).rgb() | 0xFF000000;
    const QImage shot = on_screen::screenOf(window_);
    const QRect box = screenBox(label).toRect();
    const auto rowIsFrame = [&](int y) {
        for (int x = box.left() + 3; x <= box.right() - 3; ++x)
            if (shot.pixel(x, y) != colour)
                return false;
        return true;
    };
    const auto columnIsFrame = [&](int x) {
        for (int y = box.top() + 3; y <= box.bottom() - 3; ++y)
            if (shot.pixel(x, y) != colour)
                return false;
        return true;
    };
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a range, from its first to its last
    const auto anyOf = [](int from, int to, const auto& isFrame) {
        for (int at = from; at <= to; ++at)
            if (isFrame(at))
                return true;
        return false;
    };
    QVERIFY2(anyOf(box.top() - 1, box.top() + 1, rowIsFrame), "top edge");
    QVERIFY2(anyOf(box.bottom() - 1, box.bottom() + 1, rowIsFrame), "bottom edge");
    QVERIFY2(anyOf(box.left() - 1, box.left() + 1, columnIsFrame), "left edge");
    QVERIFY2(anyOf(box.right() - 1, box.right() + 1, columnIsFrame), "right edge");
}

void Scales::clockTextsStandWholeInTheirFrames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // What the C library's and Windows' formats of these locales give (de_DE's are sk_SK's).
    const std::initializer_list<std::tuple<const char*, const char*, const char*>> rows{
        {"sk_SK time", "Label3", "20:36:19"},
        {"sk_SK date", "Label4", "03.01.2027"},
        {"en_US time", "Label3", "08:36:19 PM"},
        {"en_US date", "Label4", "01/03/2027"},
        {"en-US time on Windows", "Label3", "12:34:52 PM"},
        {"en-US date on Windows", "Label4", "12/30/2027"},
        {"ja_JP time", "Label3", "20時36分19秒"},
        {"ja_JP date", "Label4", "2027年01月03日"},
        {"ar_EG time", "Label3", "CEST 08:36:19 م"},
        {"ar_EG date", "Label4", "03 ينا, 2027"},
    };
    for (const auto& [row, name, text] : rows)
        QTest::newRow(row) << name << QString::fromUtf8(text);
}

// Where the label's font sets the text wider than the room inside the frame, it is set smaller,
// but no more than it must: what shows is no narrower than the whole text or the room, and
// stays clear of the frame on both sides, where a text cut short would end.
void Scales::clockTextsStandWholeInTheirFrames()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    clearTheSky();
    auto* label = window_->centralWidget()->findChild<QLabel*>(name);
    QVERIFY(label);
    const Control control = name == QLatin1String("Label3") ? Control::Label3 : Control::Label4;
    operations_->setCaption(control, "");
    const QImage empty = on_screen::screenOf(window_);
    operations_->setCaption(control, text.toStdString());
    const QImage shown = on_screen::screenOf(window_);
    const qreal ratio = window_->devicePixelRatioF();
    const QRect box = screenBox(label).toRect();
    // The frame's line, as thick as the scale makes a pixel, and a pixel clear of it.
    const int frame = std::max(1, qRound(ratio)) + 1;
    const QRect inner = box.adjusted(frame, frame, -frame, -frame);
    int left = box.right();
    int right = box.left();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shown.pixel(x, y) != empty.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(left <= right, "no text in the label");

    // The text at the label's own size, as wide as it likes.
    QImage free(box.size() * 3, QImage::Format_ARGB32_Premultiplied);
    free.fill(Qt::transparent);
    {
        QPainter painter(&free);
        painter.scale(ratio, ratio);
        painter.setFont(label->font());
        painter.drawText(QRectF(QPointF(), QSizeF(free.size()) / ratio), Qt::AlignCenter, text);
    }
    int freeLeft = free.width();
    int freeRight = -1;
    for (int y = 0; y < free.height(); ++y)
        for (int x = 0; x < free.width(); ++x)
            if (qAlpha(free.pixel(x, y)) != 0) {
                freeLeft = std::min(freeLeft, x);
                freeRight = std::max(freeRight, x);
            }
    const int whole = freeRight - freeLeft + 1;
    qInfo("%s: ink %d..%d inside %d..%d; %d px wide at its own size", qPrintable(text), left, right,
          inner.left(), inner.right(), whole);
    QVERIFY2(left >= inner.left() && right <= inner.right(), "the text reaches the frame");
    QVERIFY2(right - left + 1 >= std::min(whole - 2, int(0.95 * inner.width())),
             "the text is set smaller than it needs");
}

void Scales::aDriftingCloudLeavesNoTrail_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("step");
    QTest::newRow("to the right") << 1500 << 7;
    QTest::newRow("to the left") << 3600 << -7;
}

// A cloud drifts over open sky by the movers' small steps, each painted as it comes; everywhere
// it passed but no longer stands, the screen must show what it showed before.
void Scales::aDriftingCloudLeavesNoTrail()
{
    QFETCH(int, start);
    QFETCH(int, step);
    clearTheSky();
    const QImage before = on_screen::screenOf(window_);
    operations_->setLeft(Control::oblak3, start);
    QTest::qWait(20);
    const QRectF from =
        screenBox(window_->centralWidget()->findChild<QWidget*>(QStringLiteral("oblak3")));
    for (int moves = 0; moves < 300; ++moves) {
        operations_->setLeft(Control::oblak3, operations_->left(Control::oblak3) + step);
        QTest::qWait(1);
    }
    QTest::qWait(50);
    const QImage after = on_screen::screenOf(window_);
    const QRectF now =
        screenBox(window_->centralWidget()->findChild<QWidget*>(QStringLiteral("oblak3")));
    const QRect swept = from.united(now).toAlignedRect();
    const QRect standing = now.toAlignedRect().adjusted(-2, -2, 2, 2);
    int streaks = 0;
    for (int y = swept.top() - 2; y <= swept.bottom() + 2; ++y)
        for (int x = swept.left() - 2; x <= swept.right() + 2; ++x)
            if (!standing.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                ++streaks;
    QVERIFY2(streaks == 0, qPrintable(QStringLiteral("%1 pixels left behind").arg(streaks)));
    QVERIFY(after.pixel(now.center().toPoint()) != before.pixel(now.center().toPoint()));
}

// Whatever the game changes (a face moved, a caption rewritten, a caption shown and hidden, a
// cloud moved, a face given the other picture where it stands), the screen then shows what a
// repaint of the whole window shows: no pixel of an old place, an old text or an old picture
// stays behind, at any scale.
void Scales::changesLeaveWhatAWholeRepaintShows()
{
    clearTheSky();
    operations_->copyPicture(Control::Image1, Control::bafo);
    operations_->setVisible(Control::bafo, true);
    for (int step = 0; step < 40; ++step) {
        operations_->setLeft(Control::bafo, 1500 + step * 97);
        operations_->setTop(Control::bafo, 1800 + step * 31);
        operations_->setCaption(Control::Label1, expected::score(step * 37));
        operations_->setVisible(Control::lblPauza, step % 2 == 0);
        operations_->setLeft(Control::oblak2, 300 + step * 53);
        QTest::qWait(1);
    }
    // Once the moves are on the screen, so that no repaint of theirs covers the face.
    on_screen::screenOf(window_);
    operations_->copyPicture(Control::Image2, Control::bafo);
    const QImage painted = on_screen::screenOf(window_);
    window_->centralWidget()->repaint();
    const QImage whole = on_screen::screenOf(window_);
    QCOMPARE(painted.size(), whole.size());
    int stale = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            stale += painted.pixel(x, y) != whole.pixel(x, y);
    QVERIFY2(stale == 0,
             qPrintable(QStringLiteral("%1 pixels differ from a whole repaint").arg(stale)));
}

// Between the scales it is drawn for, the photograph on the screen is its next sharper drawing
// with each screen pixel the mean of the drawing's pixels that it covers, as a camera would take
// it: the scene's fine lines thinner, none of them lost or doubled.
void Scales::thePhotographIsItsSharperDrawingAveraged()
{
    clearTheSky();
    const qreal ratio = window_->devicePixelRatioF();
    const QWidget* playfield = window_->centralWidget();
    const ui::Picture photograph(QString::fromUtf8(game::look::background));
    const QImage drawing =
        photograph.drawing(ratio).toImage().convertToFormat(QImage::Format_RGB32);
    const QSize pixels = ui::PixelGrid(ratio).pixels(photograph.size());
    const qreal across = qreal(drawing.width()) / pixels.width();
    const qreal down = qreal(drawing.height()) / pixels.height();
    // Where the drawing's pixel from..from+1 and a screen pixel's span start..end share.
    const auto share = [](int from, qreal start, qreal end) {
        return std::max(0.0, std::min(from + 1.0, end) - std::max(qreal(from), start));
    };
    const QImage screen = on_screen::screenOf(window_);
    const QPointF corner = QPointF(playfield->mapTo(window_, QPoint(0, 0))) * ratio;
    const QPoint origin(qRound(corner.x()), qRound(corner.y()));
    // The sky and the hills between the clock and the face, clear of every control.
    const QRect area = ui::PixelGrid(ratio).pixels(QRect(20, 60, 220, 80));
    double worst = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            std::array<double, 3> mean{};
            double weights = 0;
            for (int sy = int(y * down); sy < std::ceil((y + 1) * down); ++sy)
                for (int sx = int(x * across); sx < std::ceil((x + 1) * across); ++sx) {
                    const double weight = share(sx, x * across, (x + 1) * across)
                        * share(sy, y * down, (y + 1) * down);
                    const QRgb pixel = drawing.pixel(sx, sy);
                    mean.at(0) += weight * qRed(pixel);
                    mean.at(1) += weight * qGreen(pixel);
                    mean.at(2) += weight * qBlue(pixel);
                    weights += weight;
                }
            const QRgb shown = screen.pixel(origin + QPoint(x, y));
            const std::array channels{qRed(shown), qGreen(shown), qBlue(shown)};
            for (std::size_t channel = 0; channel < channels.size(); ++channel)
                worst =
                    std::max(worst, std::abs(channels.at(channel) - mean.at(channel) / weights));
        }
    // Qt's smooth scaling comes within one or two levels of the exact mean.
    QVERIFY2(worst <= 3, qPrintable(QStringLiteral("%1 levels from the mean").arg(worst)));
}

QTEST_MAIN(Scales)
#include "scales_test.moc"

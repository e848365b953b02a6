// At a screen scale of two the window is twice the size, and every picture is drawn from its own
// 2x drawing, pixel for pixel: nothing is upscaled; read from the screen, where the captions
// too show at twice the size. Runs with QT_SCALE_FACTOR=2.
#include "expected_on_qt.h"
#include "on_screen.h"

#include "game_window.h"
#include "pictures.h"

#include <QTest>

#include <utility>

class HighDpi : public QObject {
    Q_OBJECT

private slots:
    void picturesAreDrawnFromTheirSharpVersions();
};

void HighDpi::picturesAreDrawnFromTheirSharpVersions()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    ui::loadBundledFonts();
    ui::GameWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* playfield = window.centralWidget();
    const QImage shot = on_screen::screenOf(&window).copy(
        QRect(playfield->mapTo(&window, QPoint(0, 0)) * 2, QSize(834, 514)));
    QCOMPARE(shot.size(), QSize(834, 514));

    // The photograph, unscaled from its corner.
    const QImage photo =
        QImage(QStringLiteral(":/pictures/landscape@2x.jpg")).convertToFormat(QImage::Format_RGB32);
    for (QPoint at : {QPoint(700, 400), QPoint(300, 300), QPoint(20, 460)})
        QCOMPARE(shot.pixel(at), photo.pixel(at));

    // A cloud at its design place (376, 8), wherever its own drawing is opaque.
    const QImage cloud = QImage(QStringLiteral(":/pictures/cloud@2x.png"));
    QCOMPARE(cloud.size(), QSize(64, 64));
    int compared = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (qAlpha(cloud.pixel(x, y)) == 255) {
                QCOMPARE(shot.pixel(752 + x, 16 + y) & 0xFFFFFF, cloud.pixel(x, y) & 0xFFFFFF);
                ++compared;
            }
    QVERIFY(compared > 1000);

    for (const auto& [name, caption] :
         {std::pair{"Label8", expected::qt(expected::difficulties[1].caption)},
          {"Label6", expected::qt(expected::designCaption("Label6"))}}) {
        const QString unlike = on_screen::differences(
            {playfield->findChild<QWidget*>(QString::fromUtf8(name)), caption});
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
    }

    const QPixmap cursor = playfield->cursor().pixmap();
    QCOMPARE(cursor.devicePixelRatio(), 2.0);
    QCOMPARE(cursor.size(), QSize(64, 64));
    // The crosshair's centre is where a click lands, in logical pixels.
    QCOMPARE(playfield->cursor().hotSpot(), QPoint(16, 16));
}

QTEST_MAIN(HighDpi)
#include "high_dpi_test.moc"

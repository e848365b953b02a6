// On a dark desktop theme, every text the game sets on a background of its own stays readable:
// read from the rendered About dialog, each text against the background it is drawn on.
#include "system_platform.h"
#include "about_dialog.h"
#include "pictures.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A dark theme as qt6ct gives one with Fusion: light texts on dark grounds.
QPalette darkTheme()
{
    QPalette dark;
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                {QPalette::WindowText, QColor(238, 238, 238)},
                                {QPalette::Base, QColor(42, 42, 42)},
                                {QPalette::Text, QColor(238, 238, 238)},
                                {QPalette::Button, QColor(60, 60, 60)},
                                {QPalette::ButtonText, QColor(238, 238, 238)},
                                {QPalette::Light, QColor(90, 90, 90)},
                                {QPalette::Dark, QColor(30, 30, 30)},
                                {QPalette::Highlight, QColor(42, 130, 218)}})
        dark.setColor(role, colour);
    return dark;
}

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel))
        + 0.0722 * linear(qBlue(pixel));
}

// The contrast ratio of the web's accessibility guidelines, from 1 (none) to 21.
double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The box's most common colour is its background; its ink is the pixel that stands out most.
double inkContrast(const QImage& shot, QRect box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first;
    double most = 1;
    for (const auto& [pixel, count] : counts)
        most = std::max(most, contrast(pixel, background));
    return most;
}

} // namespace

class DarkTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutTextsStandOutFromTheirBackgrounds_data();
    void aboutTextsStandOutFromTheirBackgrounds();

private:
    QImage onScreen() const;

    platform::SystemRegistry registry_;
    platform::SystemProgramFiles files_;
    std::unique_ptr<ui::AboutDialog> about_;
};

void DarkTheme::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkTheme());
    ui::loadBundledFonts();
    about_ = std::make_unique<ui::AboutDialog>(registry_, files_);
    about_->show();
    QVERIFY(QTest::qWaitForWindowExposed(about_.get()));
}

// The offscreen platform's screen is the window's backing store image.
QImage DarkTheme::onScreen() const
{
    about_->repaint();
    const auto* image = dynamic_cast<const QImage*>(about_->backingStore()->paintDevice());
    if (!image)
        qFatal("the backing store is not an image");
    return image->convertToFormat(QImage::Format_RGB32);
}

void DarkTheme::aboutTextsStandOutFromTheirBackgrounds_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("least");

    // The title is the design's orange on white, on every theme: bright, large and bold.
    QTest::newRow("lblTitle") << "lblTitle" << 2.5;
    for (const char* label :
         {"lblVersion", "Label8", "Label9", "lblDescription", "Label1", "Label4", "Label2",
          "Label3", "Label7", "Label6", "lblDisclaimer", "Label5"})
        QTest::newRow(label) << label << 4.5;
    QTest::newRow("cmdOK") << "cmdOK" << 4.5;
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << 4.5;
}

void DarkTheme::aboutTextsStandOutFromTheirBackgrounds()
{
    QFETCH(QString, control);
    QFETCH(double, least);
    auto* widget = about_->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Only where the text is: the buttons' edges and the separator stand out on any theme.
    QRect box = widget->geometry();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        box = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text, box);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        const QSize text = label->fontMetrics().size(0, label->text());
        box = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text,
                                  label->contentsRect().translated(label->pos()));
    }
    const QImage shot = onScreen();
    const double measured = inkContrast(shot, box & shot.rect());
    QVERIFY2(measured >= least, qPrintable(QStringLiteral("%1 : 1").arg(measured, 0, 'f', 2)));
}

QTEST_MAIN(DarkTheme)
#include "dark_theme_test.moc"

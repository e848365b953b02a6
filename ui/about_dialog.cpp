#include "about_dialog.h"

#include "look_on_qt.h"
#include "notice_box.h"
#include "picture_label.h"
#include "pictures.h"
#include "twips.h"
#include "version.h"

#include "about_design.h"
#include "notices.h"
#include "system_info.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QPushButton>

namespace ui {

namespace {

using game::AboutFont;
namespace about = game::about;

QFont aboutFont(AboutFont kind)
{
    const game::AboutFontLook look = about::fontLook(kind);
    return tahoma(look.pixels, look.bold);
}

// The line spacing Windows gives the font, from its own ascent and descent for Windows; Qt's
// spacing for Wine's Tahoma is three pixels tighter at 11 px, and wrapped lines all but touch.
int windowsLineSpacing(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() < 78 || head.size() < 20)
        return QFontMetrics(font).lineSpacing();
    const auto word = [](const QByteArray& table, int at) {
        return (quint8(table[at]) << 8) | quint8(table[at + 1]);
    };
    const int unitsPerEm = word(head, 18);
    const int winAscentAndDescent = word(os2, 74) + word(os2, 76);
    return qRound(raw.pixelSize() * winAscentAndDescent / unitsPerEm);
}

// A wrapped text with its lines as far apart as on Windows.
QString spacedLines(const QString& text, const QFont& font)
{
    return QStringLiteral("<p style=\"line-height: %1px\">%2</p>")
        .arg(windowsLineSpacing(font))
        .arg(text.toHtmlEscaped());
}

// A picture box: the picture on white inside a sunken border.
QLabel* pictureBox(const game::AboutPictureDesign& row, QWidget* parent)
{
    auto* box = new PictureLabel(Picture(QString::fromUtf8(row.picture)), parent);
    box->setObjectName(QString::fromUtf8(row.name));
    box->setGeometry(toPixels(row.left, row.top, row.width, row.height));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

} // namespace

AboutDialog::AboutDialog(platform::Registry& registry, platform::ProgramFiles& files)
    : registry_(registry), files_(files)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(about::caption));
    setWindowIcon(gameIcon());
    // A utility window keeps off the taskbar; it has a close box and no minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // Qt clears this for utility windows, but an open About dialog keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(about::clientWidth), toPixels(about::clientHeight));
    // White, with the dark texts that go with it on every desktop theme: a dark theme's light
    // texts would all but vanish on it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        white.setColor(text, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);
    const QFont dialogFont = aboutFont(AboutFont::DialogDefault);
    setFont(dialogFont);

    for (const game::AboutLabelDesign& row : about::labels()) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromUtf8(row.name));
        label->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        label->setFont(aboutFont(row.font));
        label->setTextFormat(row.wraps ? Qt::RichText : Qt::PlainText);
        if (row.text) {
            const QString text = QString::fromUtf8(row.text);
            label->setText(row.wraps ? spacedLines(text, label->font()) : text);
        }
        if (row.colour) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, qtColour(*row.colour));
            label->setPalette(palette);
        }
        label->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(row.wraps);
    }
    for (const game::AboutPictureDesign& row : about::pictures())
        pictureBox(row, this);
    // The first in the tab order has the keyboard when the dialog opens.
    bool first = true;
    for (const game::AboutButtonDesign& row : about::buttons()) {
        auto* button = new QPushButton(QString::fromUtf8(row.caption), this);
        button->setObjectName(QString::fromUtf8(row.name));
        button->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        button->setFont(aboutFont(AboutFont::Regular));
        switch (row.role) {
        case game::AboutButtonRole::Close:
            connect(button, &QPushButton::clicked, this, &QDialog::close);
            break;
        case game::AboutButtonRole::ShowSystemInfo:
            connect(button, &QPushButton::clicked, this, &AboutDialog::cmdSysInfoClick);
            break;
        }
        if (first)
            button->setFocus();
        first = false;
    }
    load();
}

void AboutDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const game::AboutLineDesign& row : about::lines()) {
        painter.setPen(QPen(qtColour(row.colour), row.widthPixels, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(toPixels(QPoint(row.x1, row.y1)), toPixels(QPoint(row.x2, row.y2)));
    }
}

void AboutDialog::load()
{
    findChild<QLabel*>(QString::fromUtf8(about::versionLabel))->setText(aboutVersionText());
}

// Every failure on the way, wherever it arose, ends in the one notice.
void AboutDialog::cmdSysInfoClick()
{
    if (!platform::StartSysInfo(registry_, files_))
        showNotice(this, game::systemInfoMissingNotice());
}

} // namespace ui

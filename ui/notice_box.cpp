#include "notice_box.h"

#include "every_window.h"
#include "notices.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>

namespace ui {

namespace {

// A lone carriage return is a line break in the game's texts; shown as plain text it would be
// a space.
QString displayed(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QString buttonText(game::NoticeButton button)
{
    const std::string_view text = game::caption(button);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

game::NoticeButton showNotice(QWidget* owner, const game::Notice& notice,
                              const std::function<void()>& answered)
{
    QMessageBox box(owner);
    if (owner)
        openOver(box, *owner);
    box.setWindowTitle(QString::fromStdString(notice.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayed(notice.text));
    // Qt's own translations leave the standard buttons in English: they get their texts here,
    // with the letters of a Slovak Windows message box, which answer without Alt.
    if (notice.kind == game::NoticeKind::Question) {
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(buttonText(game::NoticeButton::Yes));
        box.button(QMessageBox::No)->setText(buttonText(game::NoticeButton::No));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setIcon(notice.kind == game::NoticeKind::Information ? QMessageBox::Information
                                                                 : QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(buttonText(game::NoticeButton::Ok));
    }
    // Some desktop styles put icons on the buttons; a Windows message box has none.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    if (answered)
        QObject::connect(&box, &QDialog::finished, answered);
    const QPointer<QWidget> window = owner ? owner->window() : nullptr;
    const int pressed = box.exec();
    // The keyboard goes back to the window that asked, as on Windows: a desktop would otherwise
    // hand it to whichever window it likes, and About would no longer answer Escape.
    if (window && window->isVisible())
        window->activateWindow();
    if (notice.kind != game::NoticeKind::Question)
        return game::NoticeButton::Ok;
    return pressed == QMessageBox::Yes ? game::NoticeButton::Yes : game::NoticeButton::No;
}

} // namespace ui

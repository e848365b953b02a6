#include "notice_box.h"

#include <QAbstractButton>
#include <QMessageBox>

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

} // namespace

game::NoticeButton showNotice(QWidget* owner, const game::Notice& notice)
{
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromStdString(notice.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayed(notice.text));
    // Qt's own translations leave the standard buttons in English: they get their texts here.
    if (notice.kind == game::NoticeKind::Question) {
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Áno"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? game::NoticeButton::Yes : game::NoticeButton::No;
    }
    box.setIcon(notice.kind == game::NoticeKind::Information ? QMessageBox::Information
                                                              : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
    return game::NoticeButton::Ok;
}

} // namespace ui

#include "notice_box.h"

#include "every_window.h"
#include "notices.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <map>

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

// The role each answer has on a message box, for the desktop's order of buttons and for screen
// readers; its caption, and whether it is the default or Escape's, come from the core.
QMessageBox::StandardButton standardButton(game::NoticeButton button)
{
    switch (button) {
    case game::NoticeButton::Ok: return QMessageBox::Ok;
    case game::NoticeButton::Yes: return QMessageBox::Yes;
    case game::NoticeButton::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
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
    box.setIcon(notice.kind == game::NoticeKind::Information ? QMessageBox::Information
                                                             : QMessageBox::NoIcon);
    // Qt's own translations leave the standard buttons in English: they get their texts here,
    // with the letters of a Slovak Windows message box, which answer without Alt.
    std::map<QAbstractButton*, game::NoticeButton> answers;
    for (const game::NoticeButton each : game::buttons(notice.kind)) {
        QPushButton* button = box.addButton(standardButton(each));
        button->setText(buttonText(each));
        answers[button] = each;
        if (answers.size() == 1)
            box.setDefaultButton(button);
        if (each == game::escapeButton(notice.kind))
            box.setEscapeButton(button);
    }
    // Some desktop styles put icons on the buttons; a Windows message box has none.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    if (answered)
        QObject::connect(&box, &QDialog::finished, answered);
    const QPointer<QWidget> window = owner ? owner->window() : nullptr;
    box.exec();
    // The keyboard goes back to the window that asked, as on Windows: a desktop would otherwise
    // hand it to whichever window it likes, and About would no longer answer Escape.
    if (window && window->isVisible())
        window->activateWindow();
    const auto pressed = answers.find(box.clickedButton());
    return pressed == answers.end() ? game::escapeButton(notice.kind) : pressed->second;
}

} // namespace ui

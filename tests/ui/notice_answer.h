// Answers a notice as the player does: once it is open, by the text on a button, having read
// every button's text.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs inside the next notice's own event loop, as soon as the notice is the modal window.
inline void whenNoticeOpens(QObject* owner, const std::function<void(QMessageBox*)>& inside)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, inside] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            inside(box);
        }
    });
    poll->start(10);
}

// Presses the button that reads pressed, and fails unless the buttons read exactly texts; without
// such a button the box is closed unanswered, so that the test fails rather than waits in it.
inline void answerNotice(QMessageBox* box, QStringList texts, const QString& pressed)
{
    QStringList shown;
    QAbstractButton* answer = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        shown.append(button->text());
        if (button->text() == pressed)
            answer = button;
    }
    if (answer)
        answer->click();
    else
        box->done(0);
    shown.sort();
    texts.sort();
    QCOMPARE(shown, texts);
}

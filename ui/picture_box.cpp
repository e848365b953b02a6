#include "picture_box.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace ui {

// Without a background of its own, whatever lies below shows through the picture's transparent
// ground.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
}

void PictureBox::announceAsImages()
{
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
        if (className == QLatin1String(PictureBox::staticMetaObject.className()) && object->isWidgetType())
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
        return nullptr;
    });
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

// Drawn as it is even when disabled: a disabled control still looks the same.
void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    click_.press(*event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(*event, rect()))
        emit clicked();
}

} // namespace ui

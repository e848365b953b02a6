#include "picture_box.h"

#include "pixel_grid.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace ui {

// Without a background of its own, whatever lies below shows through the picture's transparent
// ground.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::announceAsImages()
{
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (className == QLatin1String(PictureBox::staticMetaObject.className())
                && object->isWidgetType())
                return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
            return nullptr;
        });
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

// Drawn as it is even when disabled: a disabled control still looks the same.
void PictureBox::draw(QPainter& painter, const PixelGrid& grid)
{
    if (picture_.isNull())
        return;
    painter.drawPixmap(grid.pixels(geometry()).topLeft(), picture_.onScreen(grid));
}

// Scaled once for a scale between its drawings.
void PictureBox::prepare(PixelGrid grid)
{
    if (!picture_.isNull())
        picture_.onScreen(grid);
}

// The playfield draws it.
void PictureBox::paintEvent(QPaintEvent*) {}

void PictureBox::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(*event, rect()))
        emit clicked();
}

} // namespace ui

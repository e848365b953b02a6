#include "caption_label.h"

namespace ui {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent)
{
    // Captions are shown as they are, never read as markup.
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event)
{
    click_.press(*event);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.release(*event, rect()))
        emit clicked();
}

void CaptionLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}

} // namespace ui

// A picture control: its picture at natural size from the top-left corner, never greyed.
#pragma once

#include "click_gesture.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // Screen readers announce picture controls as images, by their accessible name.
    static void announceAsImages();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    ClickGesture click_;
};

} // namespace ui

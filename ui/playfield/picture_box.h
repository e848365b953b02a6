// A picture control: its picture at natural size from the top-left corner, never greyed, drawn
// by the playfield.
#pragma once

#include "click_gesture.h"
#include "picture.h"
#include "playfield_control.h"

#include <QWidget>

namespace ui {

class PictureBox : public QWidget, public PlayfieldControl {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }

    void draw(QPainter& painter, const PixelGrid& grid) override;
    void prepare(PixelGrid grid) override;

    // Screen readers announce picture controls as images, by their accessible name.
    static void announceAsImages();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    ClickGesture click_;
};

} // namespace ui

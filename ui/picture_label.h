// A label that shows one of the program's pictures in the drawing for the scale it is shown at,
// whatever scale it was made at.
#pragma once

#include "picture.h"

#include <QLabel>

namespace ui {

class PictureLabel : public QLabel {
    Q_OBJECT

public:
    PictureLabel(const Picture& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

} // namespace ui

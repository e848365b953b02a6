// A label of the game window: a caption that can report clicks and mouse moves, drawn by the
// playfield from a picture of it that is made again only when its text changes.
#pragma once

#include "click_gesture.h"
#include "playfield_control.h"

#include <QImage>
#include <QLabel>

namespace ui {

class CaptionLabel : public QLabel, public PlayfieldControl {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent);

    void draw(QPainter& painter, const PixelGrid& grid) override;
    void prepare(PixelGrid grid) override;

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Its look at the grid, drawn again only when its text, size or scale has changed.
    const QImage& look(PixelGrid grid);
    QImage render(PixelGrid grid, QSize pixels) const;
    void drawFrame(QPainter& painter, PixelGrid grid, QSize pixels) const;
    int frameLine(PixelGrid grid) const;
    // The scale of the font that the text stands whole in, and the text's picture as drawn at
    // that scale to find it out; no picture where no scale was found in the attempts allowed.
    struct Fit {
        qreal scale = 1;
        QImage asDrawn;
    };
    Fit fitting(PixelGrid grid, QSize pixels) const;
    // As a QLabel does, the text is cut at the room where its lines do not fit it, or never.
    enum class Cut { AtTheRoom, Never };
    bool standsUncut(PixelGrid grid, qreal fit, QRect ink) const;
    void drawText(QPainter& painter, PixelGrid grid, qreal fit, Cut cut) const;
    QRect roomAt(qreal fit) const;
    int flags(Cut cut) const;
    // Where a QLabel puts its text: inside the frame, less the indent on the aligned sides.
    QRect textRect() const;

    QImage look_;
    QString lookText_;
    qreal lookRatio_ = 0;
    ClickGesture click_;
};

} // namespace ui

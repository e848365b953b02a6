// The design measures in twips; the screen in pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

namespace ui {

inline constexpr int twipsPerPixel = 15;

inline int toPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

inline QPoint toPixels(QPoint twips) { return {toPixels(twips.x()), toPixels(twips.y())}; }

inline QRect toPixels(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace ui

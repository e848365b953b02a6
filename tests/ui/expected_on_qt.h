// The tests' expected design (expected_design.h) in Qt's terms, for the window tests.
#pragma once

#include "expected_design.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <string_view>

namespace expected {

inline QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect qt(std::array<int, 4> place) { return {place[0], place[1], place[2], place[3]}; }

inline QColor qt(std::array<int, 3> colour) { return {colour[0], colour[1], colour[2]}; }

} // namespace expected

#pragma once

#include <QColor>
#include <QStringView>
#include <optional>

// A colour written as "#rrggbb": a text of exactly 7 characters whose last six read as a hexadecimal
// number. The first character is not checked. Anything else gives no colour.
std::optional<QColor> hexColor(QStringView text);

// Readable ink on `background`: near-black above a relative luminance of 0.4, white otherwise.
QColor _inkOn(const QColor& background);

inline constexpr QRgb nearBlack = 0xFF111214;

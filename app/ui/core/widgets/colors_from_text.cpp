/*
 * Parses six-digit hex colours and picks a readable ink by relative luminance.
 */
#include "ui/core/widgets/colors_from_text.h"

#include <cmath>

std::optional<QColor> hexColor(QStringView text) {
    if (text.size() != 7)
        return std::nullopt;
    bool ok = false;
    const uint value = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // "#1a2b3c" reads as 0x1A2B3C and splits into 26, 43 and 60, fully opaque.
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

namespace {
// The sRGB transfer function undone, as relative luminance defines it.
double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
} // namespace

QColor _inkOn(const QColor& background) {
    const double luminance = 0.2126 * linear(background.redF()) + 0.7152 * linear(background.greenF()) +
                             0.0722 * linear(background.blueF());
    // Pure red has luminance 0.2126 and gets white; yellow has 0.9278 and gets near-black. Alpha
    // plays no part.
    return luminance > 0.4 ? QColor::fromRgba(nearBlack) : QColor(Qt::white);
}

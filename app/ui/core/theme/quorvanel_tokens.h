#pragma once

// The design tokens: two constant colour sets (dark, light), the shadow scale and the glass surface.
// Everything here is a compile-time constant; screens reach the set of the brightness in effect
// through the QML singleton `Theme`.

#include <QColor>
#include <array>
#include <cstdint>

// One token colour. Most tokens are 8-bit ARGB; a few are defined by floating-point components and
// keep them exactly (QColor holds 16 bits per channel), so both forms share this type.
struct TokenColor {
    float a, r, g, b;

    QColor toQColor() const { return QColor::fromRgbF(r, g, b, a); }
    // The nearest 8-bit ARGB value.
    QRgb argb() const { return toQColor().rgba(); }
    bool operator==(const TokenColor&) const = default;
};

// 0xAARRGGBB
constexpr TokenColor hex(std::uint32_t argb) {
    return {float((argb >> 24) & 0xFF) / 255.0f, float((argb >> 16) & 0xFF) / 255.0f,
            float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f};
}

// Alpha, red, green, blue, each 0 to 1.
constexpr TokenColor argbF(float a, float r, float g, float b) {
    return {a, r, g, b};
}

enum class Brightness { light, dark };

// The 32 colours of one brightness, in their canonical order.
struct QuorvanelColors {
    TokenColor background, backgroundMuted, surface, ink, inkSoft, inkFaint, hairline, line, lineStrong,
        accent, accentStrong, onAccent, focus, danger, success, successStrong, onSuccess, warning,
        warningStrong, onWarning, warningSoft, nightInk, nightInkSoft, nightAccent, nightHover, sea1, sea2,
        sea3, sea4, seaFoam, nightTop, nightBottom;

    static const QuorvanelColors dark;
    static const QuorvanelColors light;
    static const QuorvanelColors& of(Brightness brightness) {
        return brightness == Brightness::dark ? dark : light;
    }
};

inline constexpr QuorvanelColors QuorvanelColors::dark{
    .background = hex(0xFF080C1A),
    .backgroundMuted = hex(0xFF0F1629),
    .surface = hex(0xFF111A2E),
    .ink = hex(0xFFE6EBF7),
    .inkSoft = hex(0xFFB4BFD9),
    .inkFaint = hex(0xFF8A98BB),
    .hairline = hex(0xFF22304F),
    .line = hex(0xFF2E3F66),
    .lineStrong = hex(0xFF56699A),
    .accent = hex(0xFF7AA2FF),
    .accentStrong = hex(0xFF94B5FF),
    .onAccent = hex(0xFF071024),
    .focus = hex(0xFF7AA2FF),
    .danger = hex(0xFFFF8A65),
    .success = hex(0xFF4CC27E),
    .successStrong = hex(0xFF63CF90),
    .onSuccess = hex(0xFF06180D),
    .warning = hex(0xFFF59A3C),
    .warningStrong = hex(0xFFF7AA5A),
    .onWarning = hex(0xFF1F1206),
    .warningSoft = hex(0xFF3A2410),
    .nightInk = hex(0xFFFFFFFF),
    .nightInkSoft = hex(0xFFCFD9F7),
    .nightAccent = hex(0xFF6F99FF),
    .nightHover = hex(0x1AFFFFFF),
    .sea1 = argbF(1, 0.023467f, 0.058069f, 0.128006f),
    .sea2 = argbF(1, 0.039381f, 0.133747f, 0.289849f),
    .sea3 = argbF(1, 0.042182f, 0.228192f, 0.479854f),
    .sea4 = argbF(1, 0.024723f, 0.080049f, 0.191204f),
    .seaFoam = argbF(0.5f, 0.416111f, 0.655372f, 0.958312f),
    .nightTop = hex(0xFF0F1630),
    .nightBottom = hex(0xFF060811),
};

inline constexpr QuorvanelColors QuorvanelColors::light{
    .background = hex(0xFFF6F7F9),
    .backgroundMuted = hex(0xFFECEEF3),
    .surface = hex(0xFFFFFFFF),
    .ink = hex(0xFF1B1F27),
    .inkSoft = hex(0xFF4D5565),
    .inkFaint = hex(0xFF5C6475),
    .hairline = hex(0xFFD9DDE4),
    .line = hex(0xFFC4CAD5),
    .lineStrong = hex(0xFF7D869A),
    .accent = hex(0xFF2456D9),
    .accentStrong = hex(0xFF1E49BA),
    .onAccent = hex(0xFFFFFFFF),
    .focus = hex(0xFF2456D9),
    .danger = hex(0xFFB4320F),
    .success = hex(0xFF16733D),
    .successStrong = hex(0xFF125F32),
    .onSuccess = hex(0xFFFFFFFF),
    .warning = hex(0xFFE8700D),
    .warningStrong = hex(0xFFD1640A),
    .onWarning = hex(0xFFFFFFFF),
    .warningSoft = hex(0xFFFDEBD8),
    .nightInk = hex(0xFFFFFFFF),
    .nightInkSoft = hex(0xFFCFD9F7),
    .nightAccent = hex(0xFF6F99FF),
    .nightHover = hex(0x1AFFFFFF),
    .sea1 = argbF(1, 0.849658f, 0.916141f, 1.0f),
    .sea2 = argbF(1, 0.577611f, 0.760348f, 0.966886f),
    .sea3 = argbF(1, 0.236067f, 0.474029f, 0.820717f),
    .sea4 = argbF(1, 0.09879f, 0.207883f, 0.419052f),
    .seaFoam = argbF(0.55f, 0.923024f, 0.966941f, 1.0f),
    .nightTop = hex(0xFF0F1630),
    .nightBottom = hex(0xFF060811),
};

// One shadow. `blur` is the designers' blur length, kept for reference; drawing uses `sigma`.
struct QuorvanelShadowLayer {
    TokenColor color;
    double dx, dy, blur, spread, sigma;
};

using ShadowStep = std::array<QuorvanelShadowLayer, 2>;

// Three elevation steps, each drawn as its layers together.
struct QuorvanelShadows {
    ShadowStep small, large, medium;

    static const QuorvanelShadows dark;
    static const QuorvanelShadows light;
};

namespace shadow_detail {
constexpr TokenColor darkShade(float alpha) {
    return {alpha, 2.0f / 255.0f, 5.0f / 255.0f, 15.0f / 255.0f};
}
constexpr TokenColor lightShade(float alpha) {
    return {alpha, 6.0f / 255.0f, 8.0f / 255.0f, 17.0f / 255.0f};
}
} // namespace shadow_detail

inline constexpr QuorvanelShadows QuorvanelShadows::dark{
    .small = {{{shadow_detail::darkShade(0.6f), 0, 1, 2, 0, 1},
               {shadow_detail::darkShade(0.7f), 0, 0, 1, 0, 0.5}}},
    .large = {{{shadow_detail::darkShade(0.75f), 0, 24, 48, -16, 24},
               {shadow_detail::darkShade(0.5f), 0, 2, 6, 0, 3}}},
    .medium = {{{shadow_detail::darkShade(0.6f), 0, 12, 16, 0, 16},
                {shadow_detail::darkShade(0.45f), 0, 2, 3, 0, 3}}},
};

inline constexpr QuorvanelShadows QuorvanelShadows::light{
    .small = {{{shadow_detail::lightShade(0.2f), 0, 1, 1, 0, 0.5},
               {shadow_detail::lightShade(0.28f), 0, 0, 1, 0, 0.5}}},
    .large = {{{shadow_detail::lightShade(0.22f), 0, 24, 48, -16, 24},
               {shadow_detail::lightShade(0.08f), 0, 2, 6, 0, 3}}},
    .medium = {{{shadow_detail::lightShade(0.18f), 0, 12, 16, 0, 16},
                {shadow_detail::lightShade(0.08f), 0, 2, 3, 0, 3}}},
};

// A 4×5 colour matrix: rows red, green, blue, alpha; the fifth column is the offset.
using ColorMatrix = std::array<std::array<double, 5>, 4>;

// The translucent "glass" surface of one brightness.
struct QuorvanelGlassSpec {
    TokenColor fill, fillStrong, border, solidFill, solidBorder;
    QuorvanelShadows shadows;

    // What lies behind a glass panel is blurred with this deviation (both directions) ...
    static constexpr double backdropSigma = 20.0;
    // ... and then saturated by 1.4 with the Rec. 709 luma weights (rounded to four places).
    static constexpr ColorMatrix backdropFilter{{
        {1.3148, -0.286, -0.0288, 0, 0},
        {-0.0852, 1.114, -0.0288, 0, 0},
        {-0.0852, -0.286, 1.3712, 0, 0},
        {0, 0, 0, 1, 0},
    }};

    static const QuorvanelGlassSpec dark;
    static const QuorvanelGlassSpec light;
    static const QuorvanelGlassSpec& of(Brightness brightness) {
        return brightness == Brightness::dark ? dark : light;
    }
};

inline constexpr QuorvanelGlassSpec QuorvanelGlassSpec::dark{
    .fill = {0.82f, 0x11 / 255.0f, 0x1A / 255.0f, 0x2E / 255.0f},
    .fillStrong = {0.95f, 0x11 / 255.0f, 0x1A / 255.0f, 0x2E / 255.0f},
    .border = {0.85f, 0x2E / 255.0f, 0x3F / 255.0f, 0x66 / 255.0f},
    .solidFill = hex(0xFF111A2E),
    .solidBorder = hex(0xFF2E3F66),
    .shadows = QuorvanelShadows::dark,
};

inline constexpr QuorvanelGlassSpec QuorvanelGlassSpec::light{
    .fill = argbF(0.76f, 0.99999f, 0.999996f, 1.0f),
    .fillStrong = argbF(0.94f, 0.99999f, 0.999996f, 1.0f),
    .border = argbF(1.0f, 0.923149f, 0.897272f, 0.903835f),
    .solidFill = hex(0xFFFFFFFF),
    .solidBorder = hex(0xFFC4CAD5),
    .shadows = QuorvanelShadows::light,
};

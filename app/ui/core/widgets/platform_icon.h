#pragma once

#include <QString>
#include <QStringView>

// An icon of the Material Icons font: its ligature name and its code point. `outline` is the code
// point of an outline form that the filled font itself holds (calendar_today for calendar_month),
// 0 where it holds none.
struct MaterialIcon {
    QString name;
    char16_t codepoint;
    char16_t outline = 0;

    QString glyph() const { return QString(QChar(codepoint)); }
};

// The family of the filled icons, which the set-up installs.
QString iconFamily();
// The family to draw outline icons with: "Material Icons Outlined" where that font is installed
// (its code points are the filled font's), the filled family otherwise.
QString outlineIconFamily();
// The glyph of the icon's outline form in `outlineIconFamily()`: without the outlined font, the
// filled font's own outline form where it has one, else the filled glyph.
QString outlineGlyph(const MaterialIcon& icon);

// The icon of a platform or provider id; a globe for anything unknown.
MaterialIcon platformIcon(QStringView id);


#pragma once

#include <QString>
#include <QStringView>

// An icon of the Material Icons font: its ligature name and its code point.
struct MaterialIcon {
    QString name;
    char16_t codepoint;

    QString glyph() const { return QString(QChar(codepoint)); }
};

// The icon of a platform or provider id; a globe for anything unknown.
MaterialIcon platformIcon(QStringView id);

// The few other icons the shared elements draw.
namespace icons {
inline const MaterialIcon check{QStringLiteral("check"), 0xe5ca};
inline const MaterialIcon checkCircle{QStringLiteral("check_circle"), 0xe86c};
inline const MaterialIcon schedule{QStringLiteral("schedule"), 0xe8b5};
inline const MaterialIcon warning{QStringLiteral("warning"), 0xe002};
inline const MaterialIcon playArrow{QStringLiteral("play_arrow"), 0xe037};
} // namespace icons

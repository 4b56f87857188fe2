#pragma once

#include "ui/takvim/takvim_icons.h"

// The icons of the detail sheet, the day card and the add sheet.
namespace icons {
inline const MaterialIcon close{QStringLiteral("close"), 0xe5cd};
inline const MaterialIcon add{QStringLiteral("add"), 0xe145};
inline const MaterialIcon moreVert{QStringLiteral("more_vert"), 0xe5d4};
inline const MaterialIcon image{QStringLiteral("image"), 0xe3f4};
inline const MaterialIcon movie{QStringLiteral("movie"), 0xe02c};
inline const MaterialIcon cropPortrait{QStringLiteral("crop_portrait"), 0xe3c5};
inline const MaterialIcon lightbulb{QStringLiteral("lightbulb"), 0xe0f0};
} // namespace icons

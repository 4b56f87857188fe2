/*
 * Pairs each icon's name with its code point; being inline, the constants are one object across
 * all the sources that include them.
 */
#pragma once

#include "ui/core/widgets/platform_icon.h"

// The showcase's buttons and chips.
namespace vitrin_icons {
inline const MaterialIcon grid{QStringLiteral("grid_view"), 0xe9b0};
inline const MaterialIcon bookmark{QStringLiteral("bookmark"), 0xe866};
inline const MaterialIcon filter{QStringLiteral("filter_list"), 0xe152};
inline const MaterialIcon add{QStringLiteral("add"), 0xe145};
inline const MaterialIcon close{QStringLiteral("close"), 0xe5cd};
} // namespace vitrin_icons

#pragma once

#include "ui/core/widgets/platform_icon.h"

// The home screen's icons: the banner, the card's buttons, the week tiles and the row actions.
namespace homeIcons {
inline const MaterialIcon account{QStringLiteral("account_circle"), 0xe853};
inline const MaterialIcon forward{QStringLiteral("arrow_forward"), 0xe5c8};
inline const MaterialIcon grid{QStringLiteral("grid_view"), 0xe9b0};
inline const MaterialIcon swap{QStringLiteral("swap_horiz"), 0xe8d4};
inline const MaterialIcon lock{QStringLiteral("lock"), 0xe897};
inline const MaterialIcon stack{QStringLiteral("layers"), 0xe53b};
inline const MaterialIcon plus{QStringLiteral("add"), 0xe145};
inline const MaterialIcon close{QStringLiteral("close"), 0xe5cd};
} // namespace homeIcons

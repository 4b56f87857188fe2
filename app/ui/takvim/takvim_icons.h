#pragma once

#include "ui/core/widgets/platform_icon.h"

// The calendar's marks, its month buttons and its legend.
namespace icons {
inline const MaterialIcon lock{QStringLiteral("lock"), 0xe897};
inline const MaterialIcon lockOpen{QStringLiteral("lock_open"), 0xe898};
inline const MaterialIcon edit{QStringLiteral("edit"), 0xe3c9};
inline const MaterialIcon gift{QStringLiteral("card_giftcard"), 0xe8f6};
inline const MaterialIcon chevronLeft{QStringLiteral("chevron_left"), 0xe5cb};
inline const MaterialIcon chevronRight{QStringLiteral("chevron_right"), 0xe5cc};
} // namespace icons

#pragma once

#include "ui/core/widgets/platform_icon.h"

// The icons of the window frame, the navigation rail and the account menu. Outline forms come from
// "Material Icons Outlined", built in beside the filled font; the calendar's second code is its
// outline form in the filled font, for a build without the outlined one.
namespace icons {
inline const MaterialIcon minimize{QStringLiteral("remove"), 0xe15b};
inline const MaterialIcon maximize{QStringLiteral("crop_square"), 0xe3c6};
inline const MaterialIcon restore{QStringLiteral("filter_none"), 0xe3e0};
inline const MaterialIcon close{QStringLiteral("close"), 0xe5cd};
inline const MaterialIcon home{QStringLiteral("home"), 0xe88a};
inline const MaterialIcon calendarMonth{QStringLiteral("calendar_month"), 0xebcc, 0xe935}; // calendar_today
inline const MaterialIcon accountCircle{QStringLiteral("account_circle"), 0xe853};
inline const MaterialIcon gridView{QStringLiteral("grid_view"), 0xe9b0};
inline const MaterialIcon link{QStringLiteral("link"), 0xe157};
inline const MaterialIcon book{QStringLiteral("menu_book"), 0xea19};
inline const MaterialIcon lightMode{QStringLiteral("light_mode"), 0xe518};
inline const MaterialIcon darkMode{QStringLiteral("dark_mode"), 0xe51c};
inline const MaterialIcon privacyTip{QStringLiteral("privacy_tip"), 0xf0dc};
inline const MaterialIcon logout{QStringLiteral("logout"), 0xe9ba};
} // namespace icons

/*
 * Gives the interface one shared table of icons, each pairing a glyph's name in the Material Icons
 * font with its code point there. The constants are inline, so every file that includes this
 * header uses the same objects. They are named by their use in the interface, which often differs
 * from the font's name for the glyph, so a change to a drawing stays in this table. Name and code
 * must be changed together, as both stand for the same glyph.
 */
#pragma once

#include "ui/core/widgets/platform_icon.h"

// Every icon the interface draws, by what it shows. Outline forms come from "Material Icons
// Outlined", built in beside the filled font; the calendar's second code is its outline form in the
// filled font, for a build without the outlined one.
namespace icons {
// Window frame
inline const MaterialIcon minimize{QStringLiteral("remove"), 0xe15b};
// A single square for maximize and two overlapping ones for restore, the usual pair for a window
// button that switches between the states.
inline const MaterialIcon maximize{QStringLiteral("crop_square"), 0xe3c6};
inline const MaterialIcon restore{QStringLiteral("filter_none"), 0xe3e0};
inline const MaterialIcon close{QStringLiteral("close"), 0xe5cd};

// Navigation and the account menu
inline const MaterialIcon home{QStringLiteral("home"), 0xe88a};
// The only entry with two codes: 0xebcc belongs to the name given here, 0xe935 to the glyph in the
// trailing note.
inline const MaterialIcon calendarMonth{QStringLiteral("calendar_month"), 0xebcc, 0xe935}; // calendar_today
inline const MaterialIcon accountCircle{QStringLiteral("account_circle"), 0xe853};
inline const MaterialIcon gridView{QStringLiteral("grid_view"), 0xe9b0};
inline const MaterialIcon link{QStringLiteral("link"), 0xe157};
inline const MaterialIcon book{QStringLiteral("menu_book"), 0xea19};
inline const MaterialIcon lightMode{QStringLiteral("light_mode"), 0xe518};
inline const MaterialIcon darkMode{QStringLiteral("dark_mode"), 0xe51c};
inline const MaterialIcon notifications{QStringLiteral("notifications"), 0xe7f4};
// The codes of related glyphs follow no fixed step: this one is two above `notifications`, while
// `lockOpen` is one above `lock`. Look each one up rather than counting on from its neighbour.
inline const MaterialIcon notificationsOff{QStringLiteral("notifications_off"), 0xe7f6};
inline const MaterialIcon privacyTip{QStringLiteral("privacy_tip"), 0xf0dc};
inline const MaterialIcon logout{QStringLiteral("logout"), 0xe9ba};

// Actions and marks
inline const MaterialIcon add{QStringLiteral("add"), 0xe145};
inline const MaterialIcon arrowForward{QStringLiteral("arrow_forward"), 0xe5c8};
inline const MaterialIcon swapHoriz{QStringLiteral("swap_horiz"), 0xe8d4};
inline const MaterialIcon layers{QStringLiteral("layers"), 0xe53b};
inline const MaterialIcon moreVert{QStringLiteral("more_vert"), 0xe5d4};
inline const MaterialIcon image{QStringLiteral("image"), 0xe3f4};
inline const MaterialIcon movie{QStringLiteral("movie"), 0xe02c};
inline const MaterialIcon cropPortrait{QStringLiteral("crop_portrait"), 0xe3c5};
inline const MaterialIcon lightbulb{QStringLiteral("lightbulb"), 0xe0f0};
inline const MaterialIcon lock{QStringLiteral("lock"), 0xe897};
inline const MaterialIcon lockOpen{QStringLiteral("lock_open"), 0xe898};
inline const MaterialIcon edit{QStringLiteral("edit"), 0xe3c9};
inline const MaterialIcon gift{QStringLiteral("card_giftcard"), 0xe8f6};
inline const MaterialIcon chevronLeft{QStringLiteral("chevron_left"), 0xe5cb};
inline const MaterialIcon chevronRight{QStringLiteral("chevron_right"), 0xe5cc};
inline const MaterialIcon bookmark{QStringLiteral("bookmark"), 0xe866};
// The font's name is `filter_list`; the glyph `filter_none` is a different drawing, used above for
// `restore`.
inline const MaterialIcon filter{QStringLiteral("filter_list"), 0xe152};
inline const MaterialIcon check{QStringLiteral("check"), 0xe5ca};
inline const MaterialIcon checkCircle{QStringLiteral("check_circle"), 0xe86c};
inline const MaterialIcon schedule{QStringLiteral("schedule"), 0xe8b5};
inline const MaterialIcon warning{QStringLiteral("warning"), 0xe002};
inline const MaterialIcon playArrow{QStringLiteral("play_arrow"), 0xe037};
inline const MaterialIcon download{QStringLiteral("file_download"), 0xe2c4};
} // namespace icons

/*
 * Maps service ids to Material glyphs and picks the font family for outline icons. Whether the
 * outlined font exists is asked once, and both outline functions use that one answer, so family
 * and glyph always match.
 */
#include "ui/core/widgets/platform_icon.h"

#include <QFontDatabase>
#include <array>
#include <utility>

namespace {
bool outlinedFontInstalled() {
    // Fonts are registered before the first screen asks; the answer holds for the run.
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Material Icons Outlined"));
    return installed;
}
} // namespace

QString iconFamily() {
    return QStringLiteral("Material Icons");
}

QString outlineIconFamily() {
    return outlinedFontInstalled() ? QStringLiteral("Material Icons Outlined") : iconFamily();
}

QString outlineGlyph(const MaterialIcon& icon) {
    // The outlined font draws the outline at the ordinary code point, so the special one is needed
    // only without that font.
    if (outlinedFontInstalled() || icon.outline == 0)
        return icon.glyph();
    return QString(QChar(icon.outline));
}

MaterialIcon platformIcon(QStringView id) {
    struct Entry {
        const char16_t* id;
        const char16_t* name;
        char16_t codepoint;
    };
    // The size must equal the number of rows; with fewer, an empty entry would be left at the end.
    static constexpr std::array<Entry, 9> table{{
        {u"instagram", u"account_circle", 0xe853},
        {u"facebook", u"flag", 0xe153},
        {u"whatsapp", u"chat_bubble", 0xe0ca},
        {u"threads", u"alternate_email", 0xe0e6},
        {u"tiktok", u"music_note", 0xe405},
        {u"youtube", u"play_arrow", 0xe037},
        {u"pinterest", u"push_pin", 0xf10d},
        {u"linkedin", u"work", 0xe8f9},
        {u"canva", u"palette", 0xe40a},
    }};
    // Ids match exactly, case included: "Instagram" gets the globe.
    for (const Entry& entry : table)
        if (id == QStringView(entry.id))
            return {QString::fromUtf16(entry.name), entry.codepoint};
    return {QStringLiteral("public"), 0xe80b};
}

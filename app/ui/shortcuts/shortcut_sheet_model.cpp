/*
 * Builds the content of the shortcut sheet as plain lists and maps that QML can read without a
 * registered row type. `row` makes one line, `group` puts lines under a title, and `groups` nests
 * them, taking the tab, undo and help keys from ShortcutKeys and writing the others out as text.
 * No state is kept, so each call builds a fresh list. Nothing here binds a key: changing a text
 * changes only what the sheet says, and the text has to follow the code that handles the key.
 */
#include "shortcut_sheet_model.h"

#include "shortcut_keys.h"
#include "ui/core/icons.h"
#include "ui/desktop/shell_model.h"

#include <QVariantMap>

namespace {

// With keys "F5" and text "Planı yeniler" the name becomes "F5: Planı yeniler".
QVariantMap row(const QString& keys, const QString& text) {
    return {{QStringLiteral("keys"), keys},
            {QStringLiteral("text"), text},
            {QStringLiteral("name"), keys + QStringLiteral(": ") + text}};
}

QVariantMap group(const QString& title, const QVariantList& rows) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("rows"), rows}};
}

// Shared by the four groups that list a refresh key, so their rows cannot drift apart.
QString refresh() {
    return QStringLiteral("F5");
}

} // namespace

QString ShortcutSheetModel::closeGlyph() {
    return icons::close.glyph();
}

QVariantList ShortcutSheetModel::groups() {
    QVariantList everywhere;
    const QVariantList tabs = ShellModel::destinations();
    // The index doubles as the argument of `tabSequence`, so a row pairs the right key with the
    // right label only while the shortcuts count the tabs from zero in the order of
    // `destinations`.
    for (int i = 0; i < tabs.size(); ++i)
        everywhere << row(ShortcutKeys::tabSequence(i),
                          tabs[i].toMap().value(QStringLiteral("label")).toString() +
                              QStringLiteral(" sekmesini açar"));
    everywhere << row(ShortcutKeys::takeBackSequence(),
                      QStringLiteral("Son onayı geri alır (bildirimi ya da geri sayımı sürerken)"))
               << row(ShortcutKeys::helpSequence(), QStringLiteral("Bu listeyi gösterir"))
               << row(QStringLiteral("Esc"), QStringLiteral("Açık pencereyi ya da menüyü kapatır"))
               << row(QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Sonraki ya da önceki öğeye geçer"))
               << row(QStringLiteral("Enter, Boşluk"), QStringLiteral("Seçili düğmeye basar"));

    // The order written here is the order of the returned list. The property is CONSTANT, so QML
    // gets no signal to read it again if a text were to vary at run time.
    return {
        group(QStringLiteral("Her yerde"), everywhere),
        group(QStringLiteral("Ana sayfa"),
              {row(refresh(), QStringLiteral("Planı yeniler")),
               row(QStringLiteral("Ctrl+D"), QStringLiteral("Karttaki öneri yerine başka birini gösterir")),
               row(QStringLiteral("Enter"), QStringLiteral("Karttaki öneriyi onaylar")),
               row(QStringLiteral("Sol ok, Sağ ok"), QStringLiteral("Haftanın günleri arasında geçer")),
               row(QStringLiteral("Delete"),
                   QStringLiteral("Günün listesinde seçili içeriği plandan kaldırır")),
               row(QStringLiteral("Shift+F10, Menü tuşu"),
                   QStringLiteral("Günün listesinde seçili içeriğin menüsünü açar"))}),
        group(QStringLiteral("Takvim"),
              {row(refresh(), QStringLiteral("Takvimi yeniler")),
               row(QStringLiteral("Ok tuşları"), QStringLiteral("Günler ve haftalar arasında geçer"))}),
        group(QStringLiteral("Sosyal"),
              {row(refresh(), QStringLiteral("Sosyal sekmesini yeniler")),
               row(QStringLiteral("Enter"), QStringLiteral("Seçili içeriğin ayrıntısını açar"))}),
        group(QStringLiteral("Vitrin"),
              {row(refresh(), QStringLiteral("Vitrini yeniler")),
               row(QStringLiteral("Enter"), QStringLiteral("Seçili fikrin ayrıntısını açar"))}),
        group(QStringLiteral("Bağlı hesaplar"), {row(QStringLiteral("Esc"), QStringLiteral("Geri döner"))}),
        group(QStringLiteral("Uygulama içindeki sayfalar"),
              {row(QStringLiteral("Esc, Alt+Sol ok"),
                   QStringLiteral("Sayfada bir geri gider; ilk sayfadaysa sayfayı kapatır"))})};
}

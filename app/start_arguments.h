#pragma once

#include <QStringList>
#include <QUrl>
#include <optional>

// What a start's command line says: its options, or the link it was started with. A link comes
// from outside (a browser, the desktop), so a start that carries one reads nothing else from its
// command line: the settings then come from the environment and the build alone.
//
// The desktop passes the link after "--"; without "--", any argument that is a link counts.
// `arguments` are as the program receives them, its own name first.
struct StartArguments {
    QStringList options;      // the arguments read as options; empty when a link came
    std::optional<QUrl> link; // the first usable link

    static StartArguments of(const QStringList& arguments);
};

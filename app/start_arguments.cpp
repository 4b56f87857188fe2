/*
 * Splits the command line at the first "--" and yields either the options before it or the first
 * acceptable link, never both.
 */
#include "start_arguments.h"

#include "services/system_links.h"

StartArguments StartArguments::of(const QStringList& arguments) {
    const qsizetype separator = arguments.indexOf(QStringLiteral("--"), 1);
    const QStringList before = separator < 0 ? arguments : arguments.first(separator);
    const QStringList after = separator < 0 ? QStringList() : arguments.mid(separator + 1);

    StartArguments start;
    // Anything after "--" discards the options, even when none of it is an acceptable link.
    bool carriesLink = !after.isEmpty();
    for (const QString& argument : separator < 0 ? arguments.mid(1) : after) {
        if (const auto link = acceptableLink(argument)) {
            start.link = link;
            carriesLink = true;
            break;
        }
    }
    if (!carriesLink)
        start.options = before;
    return start;
}

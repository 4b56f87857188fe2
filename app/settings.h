#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// Deployment settings. Defaults come from the build; environment variables override them, and the
// command line (--service-origin=…) overrides both, except on a start that carries a link, whose
// command line is not read for options (see StartArguments).
struct Settings {
    QString serviceOrigin; // scheme and host, no trailing slash
    QString applicationId; // reverse-domain name; also the link scheme
    QString clientKind;    // the client-kind word agreed with the service
    QString windowClass;
    QString webRuntimeDownload; // the runtime's public download page, offered when it is missing
    // How long one service request may take; whole-app tests shorten it to see time-outs quickly.
    // Zero or less when the given value was not a number of milliseconds.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(20);
    // One second of the take-back countdown after an approval on the home card, in milliseconds.
    // Always 1000 for users; the whole-app tests shorten it so a countdown takes no real 15 s.
    int countdownTickMs = 1000;
    // Where the application's clock starts, as a Turkey wall-clock time ("2026-12-14T08:00"), from
    // which it runs on at the real pace. Never set for users (the system clock); the whole-app tests
    // set it, and the demo service the same, so a run sees the same day and hour whenever it runs.
    // An invalid instant when the given text was not such a time.
    std::optional<QDateTime> clockStart;

    static Settings fromEnvironment(const QStringList& arguments = {});

    // Why the application cannot start with these settings, or nothing. The service is spoken to
    // over https only; plain http is allowed to this computer (the demo service). The download page
    // follows the browser's rule, which would refuse it silently otherwise; empty offers none.
    std::optional<QString> problem() const;
};

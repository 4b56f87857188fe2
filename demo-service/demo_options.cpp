/*
 * Turns the command line into a DemoOptions value that is returned only once its values have
 * passed their checks; help, an unknown option or a refused value ends the process instead.
 * fromArguments declares the options with their defaults as text, lets the parser read the
 * arguments, then converts the values one after another. startingUserNamed and failureRuleOf
 * handle the values with a syntax of their own; they only report nullopt and leave it to the
 * caller to refuse.
 */
#include "demo_options.h"

#include "contract/domain/turkey_clock.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

// The comparison is exact, so "Cafe" gives nullopt. A new StartingUser needs its name here and in
// the help text of the user option.
std::optional<StartingUser> startingUserNamed(const QString& name) {
    if (name == QLatin1String("cafe"))
        return StartingUser::cafe;
    if (name == QLatin1String("no-workspace"))
        return StartingUser::noWorkspace;
    if (name == QLatin1String("onboarding"))
        return StartingUser::onboarding;
    if (name == QLatin1String("invite-only"))
        return StartingUser::inviteOnly;
    return std::nullopt;
}

// "items.list:upstream_error:2:502" becomes a rule that fails two calls with status 502. Without
// the last part the status is 0, which stands for the code's usual one.
std::optional<FailureRule> failureRuleOf(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 3 || parts.size() > 4 || parts[0].isEmpty() || parts[1].isEmpty())
        return std::nullopt;
    bool countOk = false;
    const int count = parts[2].toInt(&countOk);
    // Starts true because toInt runs only when a fourth part exists; a missing status must not
    // count as a bad one. An empty fourth part, as in "a:b:2:", does fail the conversion.
    bool statusOk = true;
    const int status = parts.size() == 4 ? parts[3].toInt(&statusOk) : 0;
    if (!countOk || count < 1 || !statusOk)
        return std::nullopt;
    // The order follows the fields of FailureRule, where status comes before the count, the
    // reverse of the text.
    return FailureRule{parts[0], parts[1], status, count};
}

DemoOptions DemoOptions::fromArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local stand-in of the planning service, on 127.0.0.1 only."));
    parser.addHelpOption();
    // Defaults are text like typed values, so an option left out runs through the same conversion
    // and checks below.
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port; 0 picks a free one."),
                                  QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption scheme(QStringLiteral("scheme"),
                                    QStringLiteral("Application identifier used as the link scheme."),
                                    QStringLiteral("scheme"), QStringLiteral("com.quorvanel.social"));
    const QCommandLineOption user(
        QStringLiteral("user"), QStringLiteral("Starting user: cafe, no-workspace, onboarding, invite-only."),
        QStringLiteral("user"), QStringLiteral("cafe"));
    const QCommandLineOption lifetime(QStringLiteral("access-lifetime"),
                                      QStringLiteral("Access token lifetime in seconds."),
                                      QStringLiteral("seconds"), QStringLiteral("3600"));
    const QCommandLineOption signInLifetime(QStringLiteral("sign-in-lifetime"),
                                            QStringLiteral("Lifetime of a started sign-in in seconds."),
                                            QStringLiteral("seconds"), QStringLiteral("600"));
    const QCommandLineOption webSessionLifetime(QStringLiteral("web-session-lifetime"),
                                                QStringLiteral("Lifetime of a page's session in seconds."),
                                                QStringLiteral("seconds"), QStringLiteral("14400"));
    const QCommandLineOption latency(QStringLiteral("latency"),
                                     QStringLiteral("Added delay of every answer in milliseconds."),
                                     QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption fail(QStringLiteral("fail"),
                                  QStringLiteral("Fail a route: route:code:count[:status]. Repeatable."),
                                  QStringLiteral("rule"));
    const QCommandLineOption stall(QStringLiteral("stall"),
                                   QStringLiteral("Never answer a route: route:count. Repeatable."),
                                   QStringLiteral("rule"));
    const QCommandLineOption sessions(
        QStringLiteral("sessions"),
        QStringLiteral("Keep the sign-in sessions in this file, so a restarted service still knows them."),
        QStringLiteral("file"));
    const QCommandLineOption tokenFile(
        QStringLiteral("token-file"),
        QStringLiteral("Write the test controls' token to this file, readable by this user only "
                       "(default: quorvanel-demo-service.PORT.token in the user's runtime folder)."),
        QStringLiteral("file"));
    const QCommandLineOption now(
        QStringLiteral("now"),
        QStringLiteral("Start the clock at this Turkey time (YYYY-MM-DDTHH:mm) and run "
                       "on from there; QUORVANEL_NOW when not given."),
        QStringLiteral("time"));
    parser.addOptions({port, scheme, user, lifetime, signInLifetime, webSessionLifetime, latency, fail, stall,
                       sessions, tokenFile, now});
    // Exits by itself on an unknown option, a missing value or --help, so the code below sees only
    // arguments that parsed.
    parser.process(arguments);

    // Does not return, because std::exit ends the process. The code after each call relies on
    // that: *startingUser and *rule are read without another check.
    const auto refuse = [&](const QString& message) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
        std::exit(2);
    };
    DemoOptions options;
    bool ok = false;
    // toUInt rejects "-1" and "abc", while "70000" converts and is caught by the limit. With the
    // limit kept, the cast to quint16 loses nothing.
    const uint portValue = parser.value(port).toUInt(&ok);
    if (!ok || portValue > 65535)
        refuse(QStringLiteral("--port must be 0 to 65535"));
    options.port = static_cast<quint16>(portValue);
    options.scheme = parser.value(scheme);
    if (options.scheme.isEmpty())
        refuse(QStringLiteral("--scheme must not be empty"));
    const auto startingUser = startingUserNamed(parser.value(user));
    if (!startingUser)
        refuse(QStringLiteral("unknown --user"));
    options.user = *startingUser;
    // Shared by the three lifetimes. It reuses the ok flag above, which is set anew by each
    // conversion, and names the option in its message from the option itself.
    const auto seconds = [&](const QCommandLineOption& option) {
        const int value = parser.value(option).toInt(&ok);
        if (!ok || value < 1)
            refuse(QStringLiteral("--%1 must be a positive number of seconds").arg(option.names().front()));
        return std::chrono::seconds(value);
    };
    options.lifetimes.access = seconds(lifetime);
    options.lifetimes.signIn = seconds(signInLifetime);
    options.lifetimes.webSession = seconds(webSessionLifetime);
    const int delay = parser.value(latency).toInt(&ok);
    if (!ok || delay < 0)
        refuse(QStringLiteral("--latency must be 0 or more milliseconds"));
    options.latency = std::chrono::milliseconds(delay);
    // The rules keep the order they were typed in, which matters later: takeFailure uses the first
    // one that matches a route.
    for (const QString& text : parser.values(fail)) {
        const auto rule = failureRuleOf(text);
        if (!rule)
            refuse(QStringLiteral("--fail expects route:code:count[:status]"));
        options.failures.push_back(*rule);
    }
    for (const QString& text : parser.values(stall)) {
        const QStringList parts = text.split(QLatin1Char(':'));
        const int count = parts.size() == 2 ? parts[1].toInt(&ok) : 0;
        // The number of parts is tested before ok, since toInt is skipped when it is not 2 and ok
        // then still holds the result of an earlier conversion.
        if (parts.size() != 2 || !ok || count < 1)
            refuse(QStringLiteral("--stall expects route:count"));
        options.stalls.push_back({parts[0], count});
    }
    options.sessionsFile = parser.value(sessions);
    options.tokenFile = parser.value(tokenFile);
    // The option wins over the environment variable as soon as it is given, even with an empty
    // value. An empty start leaves clockStart unset, and the service then runs on the system
    // clock.
    const QString start =
        parser.isSet(now) ? parser.value(now) : QString::fromLocal8Bit(qgetenv("QUORVANEL_NOW"));
    if (!start.isEmpty()) {
        options.clockStart = TurkeyClock::instantOf(start);
        if (!options.clockStart)
            refuse(QStringLiteral("--now expects a Turkey time YYYY-MM-DDTHH:mm"));
    }
    return options;
}

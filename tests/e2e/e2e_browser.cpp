// Stands in for the system browser in whole-app runs (set as BROWSER): walks the service's sign-in
// page, or a provider's consent page, as a user would, then opens the returned link with the program the
// desktop hands such links to (E2E_RUNNER), and appends what happened to E2E_BROWSER_LOG.

#include "../demo/test_browser.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

void report(const QString& line) {
    QFile log(qEnvironmentVariable("E2E_BROWSER_LOG"));
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write((line + u'\n').toUtf8());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (application.arguments().size() < 2) {
        report(QStringLiteral("no address"));
        return 2;
    }
    const QUrl start(application.arguments().at(1));
    TestBrowser browser;
    const BrowserAnswer page = browser.get(start);
    // A provider's consent page (connections): allowed, unless the file named by E2E_CONSENT_FILE
    // says "deny".
    QFile consentFile(qEnvironmentVariable("E2E_CONSENT_FILE"));
    const bool deny = consentFile.open(QIODevice::ReadOnly) && consentFile.readAll().trimmed() == "deny";
    const QString consent = page.linkWithId(deny ? QStringLiteral("vazgec") : QStringLiteral("izin-ver"));
    const QString choice = consent.isEmpty() ? page.linkWithId(QStringLiteral("devam")) : consent;
    if (page.status != 200 || choice.isEmpty()) {
        report(QStringLiteral("no sign-in page at %1").arg(start.path()));
        return 1;
    }
    const BrowserAnswer chosen = browser.get(start.resolved(QUrl(choice)));
    const QString link = QString::fromLatin1(chosen.location);
    if (chosen.status != 302 || link.isEmpty()) {
        report(QStringLiteral("no link back"));
        return 1;
    }
    const int exitCode = QProcess::execute(qEnvironmentVariable("E2E_RUNNER"), {link});
    report(QStringLiteral("opened %1://%2 with the app: exit %3")
               .arg(QUrl(link).scheme(), QUrl(link).host())
               .arg(exitCode));
    return 0;
}

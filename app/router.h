#pragma once

#include "repositories/auth_repository.h"
#include "util/single_flight.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// What the window shows for the current location.
enum class RoutePage { loading, signIn, accounts, web, shell, notFound };

// The application's address space: top-level pages ("/yukleniyor", "/giris", pushed "/hesaplar" and
// "/web"), and a shell of four branches ("/", "/takvim", "/sosyal", "/vitrin") with one stack each.
// Where the user may be follows the session status; the redirects run again whenever it changes.
class Router final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY changed)
    Q_PROPERTY(int branch READ branch NOTIFY changed)
public:
    static constexpr int maxRedirects = 5;
    static inline const std::array<QString, 4> branchRoots{
        QStringLiteral("/"), QStringLiteral("/takvim"), QStringLiteral("/sosyal"), QStringLiteral("/vitrin")};

    explicit Router(AuthRepository& auth);

    // The current location (path and query) and what it shows.
    QString location() const;
    QString path() const;
    RoutePage page() const;
    // What a path shows, whatever the session.
    static RoutePage pageOf(const QString& path);
    int branch() const { return _branch; }
    // The shell lies at the bottom of the stack: shown, or under a pushed page.
    bool shellAlive() const { return _stack.front().location.isEmpty(); }
    // Names the page on top: a new one for every page pushed, the same while it is shown.
    quint64 topEntry() const { return _stack.back().id; }
    // The stack of one branch, its first page first.
    const QStringList& branchStack(int index) const { return _branches.at(static_cast<size_t>(index)); }

    // Replaces the current location.
    Q_INVOKABLE void go(const QString& location);
    // Puts a page over the current one.
    Q_INVOKABLE void push(const QString& location);
    Q_INVOKABLE void pop();
    // Shows one of the application's own places after a pushed page closed for it: a tab is shown,
    // "/hesaplar" is pushed over what lies under, anything else is not a place to show. The shell's
    // own entry is never replaced.
    void showNative(const QString& path);
    // Switches tabs; the current tab goes back to its first page.
    Q_INVOKABLE void goBranch(int index);

    // Pushes `location` and completes when that page has been popped.
    QCoro::Task<> pushAndWait(QString location);

Q_SIGNALS:
    void changed();
    // A "/vitrin" location is shown, with its "tarih", "saat" and "tur" values; said before `changed`.
    void vitrinShown(std::optional<QString> tarih, std::optional<QString> saat, std::optional<QString> tur);

private:
    struct Entry {
        QString location; // empty for the shell
        quint64 id;
    };

    std::optional<QString> _redirect(const QString& location) const;
    QString _resolve(QString location) const;
    void _land(const QString& location, bool pushing);
    void _reevaluate();
    void _shown();
    static int _branchOf(const QString& path);
    void _removeTop();

    // Callers of pushAndWait, by the entry they wait to see popped.
    std::map<quint64, std::shared_ptr<FlightSignal>> _waiters;

    AuthRepository& _auth;
    std::vector<Entry> _stack;
    std::array<QStringList, 4> _branches;
    int _branch = 0;
    quint64 _nextEntry = 1;
    bool _redirectsExhausted = false;
};

// The path of a location, without its query.
QString pathOf(const QString& location);

// Pushes the service page `nextPath` ("/web?next=…") and completes when that page is closed.
QCoro::Task<> openWebPage(Router& router, QString nextPath);

// A value written as a URL query component: reserved characters percent-encoded, spaces as "+".
QString queryComponent(const QString& value);
// The decoded value of `key` in the query of `location` ("+" read as a space); none when absent.
std::optional<QString> queryValueOf(const QString& location, const QString& key);

/*
 * Turns every requested location into the page a session may see, and keeps the stack of pages
 * that results. A request from go, push, goBranch or a session change first runs through the
 * redirects, then lands: a branch location uncovers the shell, and another page is pushed or
 * replaces the top entry. The entry with an empty location is the shell, whose real location comes
 * from the current branch. Removing an entry wakes the caller waiting for it, found by the entry's
 * id.
 */
#include "router.h"

#include <QCoroSignal>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString loadingPath = QStringLiteral("/yukleniyor");
const QString signInPath = QStringLiteral("/giris");
const QString accountsPath = QStringLiteral("/hesaplar");
const QString webPath = QStringLiteral("/web");

} // namespace

QString queryComponent(const QString& value) {
    // A literal plus has already become "%2B" here, so the only pluses in the result are spaces:
    // "a b+c" gives "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value).replace("%20", "+"));
}

std::optional<QString> queryValueOf(const QString& location, const QString& key) {
    const qsizetype question = location.indexOf(u'?');
    if (question < 0)
        return std::nullopt;
    QString encoded = location.mid(question + 1);
    // QUrlQuery leaves a plus as it is, so spaces must be restored before parsing. An encoded
    // "%2B" is untouched here and still decodes to a plus.
    encoded.replace(u'+', QStringLiteral("%20"));
    const QUrlQuery query(encoded);
    if (!query.hasQueryItem(key))
        return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QString pathOf(const QString& location) {
    const qsizetype question = location.indexOf(u'?');
    return question < 0 ? location : location.left(question);
}

Router::Router(AuthRepository& auth)
    : _auth(auth) {
    for (size_t i = 0; i < _branches.size(); ++i)
        _branches[i] = {branchRoots[i]};
    // No initial location of its own: it starts at "/", where the redirects take it on.
    _stack.push_back({QString(), _nextEntry++});
    // Needs the entry above, since landing writes to the stack. With the status still unknown,
    // "/yukleniyor" overwrites the empty location, and the shell exists only once a branch
    // location lands.
    _land(_resolve(QStringLiteral("/")), false);
    connect(&_auth, &AuthRepository::changed, this, &Router::_reevaluate);
}

int Router::_branchOf(const QString& path) {
    for (size_t i = 0; i < branchRoots.size(); ++i) {
        if (branchRoots[i] == path)
            return static_cast<int>(i);
    }
    return -1;
}

QString Router::location() const {
    const Entry& top = _stack.back();
    return top.location.isEmpty() ? _branches.at(static_cast<size_t>(_branch)).back() : top.location;
}

QString Router::path() const {
    return pathOf(location());
}

RoutePage Router::page() const {
    return _redirectsExhausted ? RoutePage::notFound : pageOf(path());
}

RoutePage Router::pageOf(const QString& current) {
    if (current == loadingPath)
        return RoutePage::loading;
    if (current == signInPath)
        return RoutePage::signIn;
    if (current == accountsPath)
        return RoutePage::accounts;
    if (current == webPath)
        return RoutePage::web;
    return _branchOf(current) >= 0 ? RoutePage::shell : RoutePage::notFound;
}

// Gives one step, or nothing when the location may stay. The page a status sends to is left alone
// under that status, which ends the chain: unknown turns "/takvim" into "/yukleniyor", and the
// next call returns nothing.
std::optional<QString> Router::_redirect(const QString& location) const {
    const QString path = pathOf(location);
    switch (_auth.status()) {
    case AuthStatus::unknown:
        return path == loadingPath ? std::nullopt : std::optional(loadingPath);
    case AuthStatus::signedOut:
    case AuthStatus::signingIn:
    case AuthStatus::inviteOnly:
        return path == signInPath ? std::nullopt : std::optional(signInPath);
    case AuthStatus::signedIn:
        if (path == signInPath || path == loadingPath)
            return QStringLiteral("/");
        break;
    }
    if (path == webPath) {
        // Only a path of the service's own origin may open inside the application.
        const QString next = queryValueOf(location, QStringLiteral("next")).value_or(QString());
        // A missing "next" was read as an empty string and fails the first test, so it also goes
        // to "/".
        if (!next.startsWith(u'/') || next.startsWith(QStringLiteral("//")))
            return QStringLiteral("/");
    }
    return std::nullopt;
}

QString Router::_resolve(QString location) const {
    // The bound is inclusive: five redirects may be followed, and the sixth pass must find none.
    for (int step = 0; step <= maxRedirects; ++step) {
        const auto next = _redirect(location);
        if (!next)
            return location;
        location = *next;
    }
    return {}; // more redirects than allowed
}

void Router::_land(const QString& location, bool pushing) {
    _redirectsExhausted = location.isEmpty();
    // The stack stays as it was, so location() still gives the old place while page() reports
    // notFound.
    if (_redirectsExhausted) {
        Q_EMIT changed();
        return;
    }
    const int branchIndex = _branchOf(pathOf(location));
    if (branchIndex >= 0) {
        // A shell location: back to the shell, that branch showing this location.
        while (_stack.size() > 1)
            _removeTop();
        // The bottom entry may hold a page such as "/giris"; clearing it makes it the shell again.
        _stack.front().location.clear();
        _branch = branchIndex;
        QStringList& stack = _branches.at(static_cast<size_t>(branchIndex));
        if (stack.back() != location)
            stack = {location};
    } else if (pushing) {
        _stack.push_back({location, _nextEntry++});
    } else {
        // The entry keeps its id, so a caller waiting on it goes on waiting until the entry itself
        // is removed.
        _stack.back().location = location;
    }
    _shown();
    Q_EMIT changed();
}

void Router::_shown() {
    if (path() != branchRoots[3])
        return;
    const QString current = location();
    Q_EMIT vitrinShown(queryValueOf(current, QStringLiteral("tarih")),
                       queryValueOf(current, QStringLiteral("saat")),
                       queryValueOf(current, QStringLiteral("tur")));
}

void Router::_removeTop() {
    const quint64 id = _stack.back().id;
    _stack.pop_back();
    // Taken out of the map before the signal, so each waiter is woken once. Entries without a
    // waiter are simply dropped.
    const auto waiter = _waiters.extract(id);
    if (!waiter.empty()) {
        const std::shared_ptr<FlightSignal> signal = waiter.mapped(); // alive through its own emission
        Q_EMIT signal->landed();
    }
}

void Router::go(const QString& location) {
    _land(_resolve(location), false);
}

void Router::push(const QString& location) {
    _land(_resolve(location), true);
}

void Router::pop() {
    if (_stack.size() > 1) {
        _removeTop();
        _shown();
        Q_EMIT changed();
        return;
    }
    QStringList& stack = _branches.at(static_cast<size_t>(_branch));
    if (_stack.back().location.isEmpty() && stack.size() > 1) {
        stack.removeLast();
        _shown();
        Q_EMIT changed();
    }
}

void Router::showNative(const QString& path) {
    // The match is on the bare path, so a branch path with a query is ignored here.
    if (_branchOf(path) >= 0)
        go(path);
    else if (path == accountsPath && pathOf(location()) != accountsPath)
        push(path);
}

void Router::goBranch(int index) {
    if (index < 0 || index >= static_cast<int>(_branches.size()))
        return;
    QStringList& stack = _branches.at(static_cast<size_t>(index));
    // A tab tapped while a page covers the shell only uncovers it and keeps the tab's location,
    // query included.
    if (index == _branch && _stack.size() == 1 && _stack.back().location.isEmpty())
        stack = {branchRoots.at(static_cast<size_t>(index))}; // the current tab tapped again: its first page
    _land(_resolve(stack.back()), false);
}

void Router::_reevaluate() {
    const QString current = location();
    const QString resolved = _resolve(current);
    // A location that still resolves to itself leaves the stack alone. After exhausted redirects
    // it must land again even if unchanged, because only landing clears that flag.
    if (resolved != current || _redirectsExhausted)
        _land(resolved, false);
}

QCoro::Task<> Router::pushAndWait(QString location) {
    push(location);
    if (_stack.size() == 1)
        co_return; // it did not land as a page of its own (redirected)
    const auto waiter = std::make_shared<FlightSignal>();
    _waiters[_stack.back().id] = waiter;
    co_await qCoro(waiter.get(), &FlightSignal::landed);
}

QCoro::Task<> openWebPage(Router& router, QString nextPath) {
    // Encoding keeps the path's own "?" and "&" inside "next": "/a?b=1" becomes
    // "/web?next=%2Fa%3Fb%3D1". A path that does not begin with a single slash is redirected to
    // the shell, and the wait ends at once.
    const QString location = QStringLiteral("/web?next=") + queryComponent(nextPath);
    co_await router.pushAndWait(location);
}

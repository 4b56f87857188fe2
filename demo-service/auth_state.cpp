/*
 * Keeps the sign-in state as maps from a random key to a record with an expiry, and moves a client
 * from one map to the next. A flow becomes a code, a code becomes an access and refresh token
 * pair, and a hand-off code becomes a web session. Flows, codes and hand-offs are erased when they
 * are first presented, even if that attempt then fails. Token pairs are stored under their digests
 * and written to the sessions file after a change; the other maps live in memory only and end with
 * the process. No locking is done here.
 */
#include "auth_state.h"

#include "demo_http.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <map>

namespace {

constexpr qint64 codeLifetimeSeconds = 5 * 60;
constexpr qint64 handoffLifetimeSeconds = 60;

QDateTime now() {
    return QDateTime::currentDateTimeUtc();
}

// Qt::ISODate carries whole seconds, so an expiry read back from the file can be up to a second
// earlier than the one held in memory.
QString stamp(const QDateTime& instant) {
    return instant.toString(Qt::ISODate);
}

// Records nobody came back for are dropped whenever a new one is made, so they cannot pile up.
template <class Records> void dropExpired(Records& records) {
    // One instant serves the whole sweep. The comparison is strict, so a record expiring exactly
    // now survives it, as it does in the checks of completeSignIn(), exchange() and useHandoff().
    const QDateTime instant = now();
    std::erase_if(records, [&](const auto& entry) { return entry.second.expires < instant; });
}

// The S256 form of PKCE: base64url of the verifier's SHA-256, without padding. The encoding must
// match what clients send to auth.start, since exchange() compares the two as plain strings.
QString challengeOf(const QString& verifier) {
    const QByteArray hash = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A plain hash without salt is what lets a presented token be looked up directly as a map key.
QString digestOf(const QString& token) {
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

} // namespace

AuthState::AuthState(const AuthLifetimes& lifetimes, QString sessionsFile)
    : _lifetimes(lifetimes)
    , _sessionsFile(std::move(sessionsFile)) {
    _loadSessions();
}

// A file that isn't valid JSON parses to an empty object, so the service then starts with no
// sessions instead of failing. Expired access entries are loaded as well; userForAccess() refuses
// them, while signOut() can still use them to find the refresh token.
void AuthState::_loadSessions() {
    if (_sessionsFile.isEmpty())
        return;
    QFile file(_sessionsFile);
    if (!file.open(QIODevice::ReadOnly))
        return; // the first run: nothing kept yet
    const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& entry : kept.value(QLatin1String("access")).toArray()) {
        const QJsonObject access = entry.toObject();
        _access[access.value(QLatin1String("digest")).toString()] = {
            access.value(QLatin1String("user")).toString(), access.value(QLatin1String("refresh")).toString(),
            QDateTime::fromString(access.value(QLatin1String("expires")).toString(), Qt::ISODate)};
    }
    for (const QJsonValue& entry : kept.value(QLatin1String("refresh")).toArray()) {
        const QJsonObject refresh = entry.toObject();
        _refresh[refresh.value(QLatin1String("digest")).toString()] =
            refresh.value(QLatin1String("user")).toString();
    }
}

void AuthState::_saveSessions() const {
    if (_sessionsFile.isEmpty())
        return;
    QJsonArray access;
    for (const auto& [digest, record] : _access)
        access.append(QJsonObject{{QLatin1String("digest"), digest},
                                  {QLatin1String("user"), record.userId},
                                  {QLatin1String("refresh"), record.refreshToken},
                                  {QLatin1String("expires"), stamp(record.expires)}});
    QJsonArray refresh;
    for (const auto& [digest, userId] : _refresh)
        refresh.append(QJsonObject{{QLatin1String("digest"), digest}, {QLatin1String("user"), userId}});
    // QSaveFile writes to a temporary file and replaces the real one on commit, so an interrupted
    // write leaves the previous sessions intact.
    QSaveFile file(_sessionsFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(
        QJsonDocument(QJsonObject{{QLatin1String("access"), access}, {QLatin1String("refresh"), refresh}})
            .toJson(QJsonDocument::Compact));
    file.commit();
}

// The 32 bytes are filled as eight 32-bit words from the system's random source and become 43
// base64url characters, which can go into a URL or cookie unescaped. The size has to stay a
// multiple of 4, or the last bytes would be left uninitialized.
QString AuthState::randomToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString AuthState::beginSignIn(const QString& codeChallenge) {
    dropExpired(_flows);
    const QString flowId = randomToken();
    _flows[flowId] = {codeChallenge, now().addSecs(_lifetimes.signIn.count())};
    return flowId;
}

// Turns a flow into a code that carries the flow's challenge along, so exchange() can check the
// verifier without the flow.
std::optional<QString> AuthState::completeSignIn(const QString& flowId, const QString& userId) {
    const auto flow = _flows.find(flowId);
    if (flow == _flows.end())
        return std::nullopt;
    // Copied before the erase, which destroys the record. Erasing ahead of the expiry check means
    // a late attempt uses up the flow too.
    const Flow taken = flow->second;
    _flows.erase(flow);
    if (taken.expires < now())
        return std::nullopt;
    dropExpired(_codes);
    const QString code = randomToken();
    _codes[code] = {userId, taken.challenge, now().addSecs(codeLifetimeSeconds)};
    _secretsSeen.add(code);
    return code;
}

AuthTokens AuthState::exchange(const QString& code, const QString& verifier) {
    // Recorded before the lookup, so a verifier sent with a wrong code is listed as well.
    _secretsSeen.add(verifier);
    const auto found = _codes.find(code);
    if (found == _codes.end())
        throw ApiError(QStringLiteral("not_authenticated"));
    const Code taken = found->second;
    _codes.erase(found); // a code is tried once, whatever the outcome
    // Unknown code, expired code and wrong verifier all give the same error, so the caller can't
    // tell which it was.
    if (taken.expires < now() || challengeOf(verifier) != taken.challenge)
        throw ApiError(QStringLiteral("not_authenticated"));
    return _issue(taken.userId);
}

// Refresh tokens carry no expiry: one works until it is rotated here or its session is signed out.
AuthTokens AuthState::refresh(const QString& refreshToken) {
    const QString digest = digestOf(refreshToken);
    const auto found = _refresh.find(digest);
    if (found == _refresh.end())
        throw ApiError(QStringLiteral("not_authenticated"));
    const QString userId = found->second;
    _refresh.erase(found);
    // The access tokens issued with the old refresh token go too, so one sign-in never holds two
    // live pairs. Saving is left to _issue(), which writes the file once with the old pair gone
    // and the new one present.
    std::erase_if(_access, [&](const auto& entry) { return entry.second.refreshToken == digest; });
    return _issue(userId);
}

// The plain tokens leave through the return value and the recent-secrets list; the maps get
// digests. The access record also holds the refresh digest, the link that refresh() and signOut()
// follow to remove both halves.
AuthTokens AuthState::_issue(const QString& userId) {
    const QString access = randomToken();
    const QString refresh = randomToken();
    const QDateTime expires = now().addSecs(_lifetimes.access.count());
    _access[digestOf(access)] = {userId, digestOf(refresh), expires};
    _refresh[digestOf(refresh)] = userId;
    _secretsSeen.add(access);
    _secretsSeen.add(refresh);
    _saveSessions();
    return {access.toStdString(), refresh.toStdString(), stamp(expires).toStdString(), userId.toStdString()};
}

// Unlike _issue(), this doesn't add the tokens to the recent secrets. Admitting the same tokens
// again overwrites the entries and renews the access expiry.
void AuthState::admit(const QString& userId, const QString& accessToken, const QString& refreshToken) {
    _access[digestOf(accessToken)] = {userId, digestOf(refreshToken),
                                      now().addSecs(_lifetimes.access.count())};
    _refresh[digestOf(refreshToken)] = userId;
    _saveSessions();
}

std::optional<QString> AuthState::userForAccess(const QString& accessToken) const {
    const auto found = _access.find(digestOf(accessToken));
    // Here the limit itself counts as expired: a token expiring at 12:00:00 is refused at
    // 12:00:00.
    if (found == _access.end() || found->second.expires <= now())
        return std::nullopt;
    return found->second.userId;
}

void AuthState::signOut(const QString& accessToken) {
    const auto found = _access.find(digestOf(accessToken));
    if (found == _access.end())
        return;
    // The stored value is already a digest, so it is the map key as it stands. It has to be used
    // before the access record holding it is erased.
    _refresh.erase(found->second.refreshToken);
    _access.erase(found);
    _saveSessions();
}

void AuthState::expireAccessTokens() {
    // The records are set one second into the past rather than erased, so signOut() can still
    // reach their refresh tokens.
    for (auto& entry : _access)
        entry.second.expires = now().addSecs(-1);
    _saveSessions();
}

HandoffResult AuthState::createHandoff(const QString& userId) {
    dropExpired(_handoffs);
    const QString code = randomToken();
    const QDateTime expires = now().addSecs(handoffLifetimeSeconds);
    _handoffs[code] = {userId, expires};
    _secretsSeen.add(code);
    return {code.toStdString(), stamp(expires).toStdString()};
}

std::optional<QString> AuthState::useHandoff(const QString& code) {
    const auto found = _handoffs.find(code);
    if (found == _handoffs.end())
        return std::nullopt;
    const Handoff taken = found->second;
    _handoffs.erase(found);
    if (taken.expires < now())
        return std::nullopt;
    // Expired web sessions are swept only here, when a new one is about to be made; until then the
    // readers below have to test the expiry themselves.
    dropExpired(_webSessions);
    const QString sessionId = randomToken();
    // The expiry is fixed at creation; looking the session up doesn't extend it.
    _webSessions[sessionId] = {taken.userId, now().addSecs(_lifetimes.webSession.count())};
    _secretsSeen.add(sessionId);
    return sessionId;
}

std::optional<QString> AuthState::userForWebSession(const QString& sessionId) const {
    const auto found = _webSessions.find(sessionId);
    if (found == _webSessions.end() || found->second.expires <= now())
        return std::nullopt;
    return found->second.userId;
}

void AuthState::endWebSession(const QString& sessionId) {
    // Erasing an unknown id does nothing, so a stale cookie can be signed out without an error.
    _webSessions.erase(sessionId);
}

int AuthState::openWebSessions() const {
    return static_cast<int>(
        std::count_if(_webSessions.begin(), _webSessions.end(),
                      [this](const auto& entry) { return entry.second.expires > now(); }));
}

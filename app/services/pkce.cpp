/*
 * Makes the two halves of a sign-in proof: random bytes are encoded as the verifier's text, and
 * the constructor hashes that text into the challenge.
 */
#include "pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

namespace {

QString base64Url(const QByteArray& bytes) {
    return Pkce::_strip(QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding)));
}

} // namespace

Pkce::Pkce(QString codeVerifier)
    : verifier(std::move(codeVerifier))
    , challenge(base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256))) {}

Pkce Pkce::generate() {
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // 32 bytes encode to 44 characters, one of them padding, which leaves 43, the shortest
    // verifier PKCE accepts.
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof(words));
    return Pkce(base64Url(bytes));
}

QString Pkce::_strip(QString text) {
    return text.remove(u'=');
}

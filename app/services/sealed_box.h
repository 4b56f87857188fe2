#pragma once

#include <QByteArray>
#include <optional>

// Authenticated encryption of a stored file (XChaCha20-Poly1305 from libsodium, a random nonce for
// every seal). `additional` is authenticated but not stored: a box opens only with the same key and
// the same additional data.
namespace sealed_box {

constexpr qsizetype keySize = 32;

// False when the library could not start; nothing can be sealed or opened then.
bool available();
QByteArray newKey();
QByteArray seal(const QByteArray& key, const QByteArray& additional, const QByteArray& plain);
// Nothing when the box was altered, cut short, sealed with another key or other additional data.
std::optional<QByteArray> open(const QByteArray& key, const QByteArray& additional, const QByteArray& box);
// A short name for `data` that tells nothing about it (a BLAKE2b digest, hexadecimal).
QByteArray digestName(const QByteArray& data);
// Overwrites a buffer that held a secret or what a box protects.
void wipe(QByteArray& buffer);

} // namespace sealed_box

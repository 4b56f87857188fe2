/*
 * Seals bytes into a self-contained box and opens them again with libsodium. A box carries its own
 * nonce in front, so opening needs only the key and the additional data besides the box itself.
 * The library has to be started through available() before the other calls, which do not check for
 * it.
 */
#include "sealed_box.h"

#include <sodium.h>

namespace sealed_box {

namespace {

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}
unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

constexpr qsizetype nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr qsizetype tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(keySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

} // namespace

// sodium_init answers 0 on the first start, 1 when already started and -1 on failure, so both good
// answers count.
bool available() {
    // Safe to call from any thread and any number of times.
    static const bool started = sodium_init() >= 0;
    return started;
}

QByteArray newKey() {
    QByteArray key(keySize, Qt::Uninitialized);
    crypto_aead_xchacha20poly1305_ietf_keygen(bytes(key));
    return key;
}

QByteArray seal(const QByteArray& key, const QByteArray& additional, const QByteArray& plain) {
    Q_ASSERT(key.size() == keySize);
    // The layout is nonce (24 bytes), encrypted text, tag (16): 100 plain bytes make a box of 140.
    QByteArray box(nonceSize + plain.size() + tagSize, Qt::Uninitialized);
    unsigned char* nonce = bytes(box);
    randombytes_buf(nonce, nonceSize);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + nonceSize, &written, bytes(plain), static_cast<unsigned long long>(plain.size()),
        bytes(additional), static_cast<unsigned long long>(additional.size()), nullptr, nonce, bytes(key));
    box.resize(nonceSize + static_cast<qsizetype>(written));
    return box;
}

std::optional<QByteArray> open(const QByteArray& key, const QByteArray& additional, const QByteArray& box) {
    // The shortest box, 40 bytes, holds an empty text; anything shorter would make the size
    // computed below negative.
    if (key.size() != keySize || box.size() < nonceSize + tagSize)
        return std::nullopt;
    QByteArray plain(box.size() - nonceSize - tagSize, Qt::Uninitialized);
    unsigned long long read = 0;
    const unsigned char* nonce = bytes(box);
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            bytes(plain), &read, nullptr, nonce + nonceSize,
            static_cast<unsigned long long>(box.size() - nonceSize), bytes(additional),
            static_cast<unsigned long long>(additional.size()), nonce, bytes(key)) != 0)
        return std::nullopt;
    plain.resize(static_cast<qsizetype>(read));
    return plain;
}

// 16 digest bytes give 32 hexadecimal characters; no key goes in, so equal data always gets the
// same name.
QByteArray digestName(const QByteArray& data) {
    QByteArray digest(16, Qt::Uninitialized);
    crypto_generichash(bytes(digest), static_cast<std::size_t>(digest.size()), bytes(data),
                       static_cast<unsigned long long>(data.size()), nullptr, 0);
    return digest.toHex();
}

// The buffer should be the only holder of its bytes: data() detaches a shared QByteArray, and only
// the new copy would be overwritten.
void wipe(QByteArray& buffer) {
    if (!buffer.isEmpty())
        sodium_memzero(buffer.data(), static_cast<std::size_t>(buffer.size()));
    buffer.clear();
}

} // namespace sealed_box

#pragma once

#include <QString>

// A PKCE pair (S256): the verifier stays with us, the challenge goes to the service.
struct Pkce {
    QString verifier;
    QString challenge;

    // Derives the challenge: base64url(SHA-256(verifier)) without padding.
    explicit Pkce(QString codeVerifier);

    // A fresh verifier from 32 secure random bytes.
    static Pkce generate();

    static QString _strip(QString text);
};

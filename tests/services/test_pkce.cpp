/*
 * Checks PKCE pairs against a known vector, recomputes the challenge of generated pairs on its
 * own, and pins how padding is stripped.
 */
#include "services/pkce.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

class TestPkce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishedVector() {
        // The example pair published with the PKCE standard.
        const Pkce pkce(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"));
        QCOMPARE(pkce.challenge, QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    void generatedPairs() {
        // SHA-256 gives 32 bytes, which Base64 writes as 44 characters ending in one "="; without
        // it 43 remain.
        const QRegularExpression alphabet(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
        QSet<QString> verifiers;
        for (int i = 0; i < 100; ++i) {
            const Pkce pkce = Pkce::generate();
            QVERIFY2(alphabet.match(pkce.verifier).hasMatch(), qPrintable(pkce.verifier));
            QVERIFY2(alphabet.match(pkce.challenge).hasMatch(), qPrintable(pkce.challenge));
            const QByteArray digest =
                QCryptographicHash::hash(pkce.verifier.toLatin1(), QCryptographicHash::Sha256);
            QCOMPARE(pkce.challenge, QString::fromLatin1(digest.toBase64(QByteArray::Base64UrlEncoding |
                                                                         QByteArray::OmitTrailingEquals)));
            verifiers.insert(pkce.verifier);
        }
        // A set drops duplicates, so a size of 100 means no verifier came up twice.
        QCOMPARE(verifiers.size(), 100);
    }

    // The "=" between the letters goes too, not just the trailing ones.
    void stripRemovesEveryPadding() { QCOMPARE(Pkce::_strip(QStringLiteral("a=b==")), QStringLiteral("ab")); }
};

QTEST_GUILESS_MAIN(TestPkce)
#include "test_pkce.moc"

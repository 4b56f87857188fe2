#include "app_stack.h"
#include "wait.h"

#include <QTest>

// The application's core as the runner builds it, over a loopback service.
using AppUnderTest = AppStack;

namespace {

// A start with a stored session, as a signed-in user's is; true once the start is done.
bool startWithSession(AppUnderTest& t) {
    t.store.values[AuthRepository::accessKey] = QStringLiteral("a");
    t.store.values[AuthRepository::refreshKey] = QStringLiteral("r");
    t.state.start();
    return QTest::qWaitFor([&t] { return t.state.started(); }, 5000);
}

} // namespace

class TestQuorvanelApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A sign-in return that arrives while the app starts waits until the session is restored.
    void linkWaitsForTheStart() {
        AppUnderTest t;
        t.store.values[AuthRepository::verifierKey] = QStringLiteral("v1");
        QuorvanelAppState& state = t.state;
        Q_EMIT t.links.received(QUrl(QStringLiteral("com.quorvanel.social://login-callback?code=c1")));
        QTest::qWait(50);
        QVERIFY(!t.store.log.contains(QStringLiteral("read auth.verifier")));

        state.start();
        QTRY_VERIFY(t.store.log.contains(QStringLiteral("delete auth.verifier")));
        const auto restored = t.store.log.indexOf(QStringLiteral("read auth.access"));
        QVERIFY(restored >= 0);
        QVERIFY(restored < t.store.log.indexOf(QStringLiteral("read auth.verifier")));
        QVERIFY(state.started());
    }

    // A keyring that cannot be read ends the start signed out, with the theme of the system, and
    // lets the waiting links through.
    void startCompletesWithoutAKeyring() {
        AppUnderTest t;
        t.store.failReads = true;
        QuorvanelAppState& state = t.state;
        Q_EMIT t.links.received(QUrl(QStringLiteral("com.quorvanel.social://login-callback?code=c1")));
        state.start();
        QTRY_VERIFY(state.started());
        QCOMPARE(t.auth.status(), AuthStatus::signedOut);
        QCOMPARE(t.app.themeMode(), ThemeMode::system);
        QTRY_VERIFY(t.store.log.contains(QStringLiteral("read auth.verifier")));
        QVERIFY(t.server.requests().empty());
    }

    void openWebCarriesTheWholePath() {
        AppUnderTest t;
        QVERIFY(startWithSession(t));
        Router& router = t.router;
        auto closed = t.openWeb(QStringLiteral("/sosyal?film=1"));
        QCOMPARE(router.location(), QStringLiteral("/web?next=%2Fsosyal%3Ffilm%3D1"));
        QCOMPARE(queryValueOf(router.location(), QStringLiteral("next")), QStringLiteral("/sosyal?film=1"));
        router.pop();
        wait(std::move(closed));
        QCOMPARE(router.path(), QStringLiteral("/"));
    }

    // The router exists before the showcase does; the showcase still hears every "/vitrin" address.
    void showcaseHearsItsAddress() {
        AppUnderTest t;
        QVERIFY(startWithSession(t));
        Router& router = t.router;
        using Heard = std::tuple<std::optional<QString>, std::optional<QString>, std::optional<QString>>;
        std::vector<Heard> heard;
        QObject::connect(&router, &Router::vitrinShown, &router,
                         [&heard](std::optional<QString> tarih, std::optional<QString> saat,
                                  std::optional<QString> tur) { heard.emplace_back(tarih, saat, tur); });
        router.go(QStringLiteral("/vitrin?tarih=2026-03-02&saat=19:00&tur=reel"));
        router.go(QStringLiteral("/vitrin"));
        QCOMPARE(heard.size(), std::size_t(2));
        QVERIFY(heard.front() ==
                Heard(QStringLiteral("2026-03-02"), QStringLiteral("19:00"), QStringLiteral("reel")));
        QVERIFY(heard.back() == Heard());
    }
};

QTEST_MAIN(TestQuorvanelApp)

#include "test_quorvanel_app.moc"

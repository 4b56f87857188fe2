#include "services/secure_store.h"
#include "wait.h"

#include <QTest>

class TestPluginSecureStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripThroughTheKeyring() {
        PluginSecureStore store(QStringLiteral("com.quorvanel.social.test"));
        const QString key = QStringLiteral("auth.refresh");
        wait(store.write(key, QStringLiteral("değer-1")));
        QCOMPARE(wait(store.read(key)), std::optional(QStringLiteral("değer-1")));
        wait(store.write(key, QStringLiteral("değer-2")));
        QCOMPARE(wait(store.read(key)), std::optional(QStringLiteral("değer-2")));
        wait(store.remove(key));
        QCOMPARE(wait(store.read(key)), std::nullopt);
        QCOMPARE(wait(store.read(QStringLiteral("never.written"))), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPluginSecureStore)
#include "test_plugin_secure_store.moc"

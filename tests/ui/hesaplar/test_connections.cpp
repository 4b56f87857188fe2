/*
 * Follows an account connection from the press that starts it, through the link that comes back
 * from the browser, to the stored choice or the message that ends it. Starting asks the service
 * for an address, opens it and waits; a link then either ends the attempt or loads the accounts to
 * choose from, and finishing sends the chosen one. The pending token of a choice is kept in the
 * connections object, outside the flow, so tests check there that it is kept or dropped. The flow
 * takes links only while an attempt is under way, and an answer that belongs to an earlier attempt
 * must leave the present one alone. Results are read from the stage, the plan's toast and the
 * requests the service recorded.
 */
#include "cafe_workspace.h"
#include "service_stack.h"
#include "state/connection_flow.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Builds an available card. Without an account it has no connection id or active status, which is
// how a provider that is not connected looks.
ConnectionCard card(ConnectionCardProvider provider, std::optional<std::string> account = std::nullopt) {
    ConnectionCard c{};
    c.provider = provider;
    c.availability = ConnectionCardAvailability::available;
    if (account) {
        c.connectionId = "con_1";
        c.account = account;
        c.status = ConnectionCardStatus::active;
    }
    return c;
}

// The lookup gives nothing for an unknown id, so this relies on the catalogue holding instagram,
// which the catalogue test checks.
const ProviderInfo& instagram() {
    return *findProviderInfo(u"instagram");
}

// The defaults make a link the flow recognises; a test changes the host or scheme to make one it
// must refuse. The query goes in as written, so special characters in it have to be
// percent-encoded already.
QUrl link(const QString& query, const QString& host = QStringLiteral("connection-callback"),
          const QString& scheme = QStringLiteral("com.quorvanel.social")) {
    return QUrl(scheme + QStringLiteral("://") + host + QStringLiteral("?") + query);
}

const QString hata = QStringLiteral("Bağlantı şu an kurulamadı. Biraz sonra yeniden deneyin.");
const QString iptal =
    QStringLiteral("İzin verilmediği için bağlantı kurulmadı. İsterseniz yeniden deneyebilirsiniz.");

} // namespace

// The helpers stay outside the slots section, because Qt Test would run a private slot as a test
// of its own.
class TestConnectionFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    // Built over the plan and connections inside the stack, so it is declared after the stack and
    // reset before it.
    std::unique_ptr<ConnectionFlow> _vm;
    QStringList _stages; // every stage the view model went through, by name

    // Gives an empty string when there is no toast, so comparing with QString() means that nothing
    // was said.
    QString toastText() const {
        const auto& toast = _s->plan.toast().value();
        return toast ? toast->message : QString();
    }
    // The user went to the provider's consent page; the connection link is what comes back.
    void awaitLink(const QString& provider = QStringLiteral("instagram")) {
        wait(_vm->start(*findProviderInfo(provider)));
        QCOMPARE(_vm->stage(), ConnectStage::waitingForBrowser);
    }
    // Counts reads of the card list of workspace w1. Requests for a single provider, such as its
    // options, go on after "/connections", and the ending check keeps them out.
    size_t listReads() const {
        size_t n = 0;
        for (const auto& r : _s->service.requestsTo("/w1/connections"))
            n += r.path.endsWith("/connections") ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>();
        _s->signIn();
        // The flow needs an open workspace: without one it asks nothing. The toast is emptied
        // afterwards, so that a message found later comes from the flow.
        wait(_s->plan.open(cafe()));
        _s->plan.toast().set(std::nullopt);
        _vm = std::make_unique<ConnectionFlow>(_s->plan, _s->connections,
                                               QStringLiteral("com.quorvanel.social"));
        _stages.clear();
        connect(_vm.get(), &ConnectionFlow::changed, this, [this] {
            // A change that keeps the stage adds nothing, so the list holds the steps and not the
            // number of signals. The first change is recorded whatever the stage is, so an empty
            // list means the flow did not signal at all.
            if (_stages.isEmpty() || _stages.back() != stageName(_vm->stage()))
                _stages << stageName(_vm->stage());
        });
    }

    void cleanup() {
        _vm.reset();
        _s.reset();
    }

    void catalogueKeepsItsOrderAndCanvaHasNoChoice() {
        QStringList ids;
        for (const ProviderInfo& info : providerCatalogue())
            ids << info.id;
        QCOMPARE(ids, QStringList({"instagram", "facebook", "whatsapp", "canva"}));
        // Canva has neither a title for a choice nor a text for an empty one, because connecting
        // it involves no choice of account.
        QVERIFY(!findProviderInfo(u"canva")->pickTitle && !findProviderInfo(u"canva")->noOptions);
        QCOMPARE(findProviderInfo(u"whatsapp")->permissions.size(), 3);
        QVERIFY(!findProviderInfo(u"youtube"));
    }

    // Each row differs from a connection link in its host or its scheme; the last two carry a
    // valid outcome, so the query alone must not be enough.
    void linksOfAnotherKindAreLeftAlone_data() {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("sign-in return") << link(QStringLiteral("code=abc"), QStringLiteral("login-callback"));
        QTest::newRow("another scheme") << link(
            QStringLiteral("durum=iptal"), QStringLiteral("connection-callback"), QStringLiteral("https"));
        QTest::newRow("another host") << link(QStringLiteral("durum=iptal"), QStringLiteral("elsewhere"));
    }

    void linksOfAnotherKindAreLeftAlone() {
        QFETCH(QUrl, url);
        const size_t before = _s->server.requests().size();
        // False tells the caller that the link is not the flow's, leaving it for another handler.
        // The wait that follows gives a stray request time to show up.
        QVERIFY(!_vm->handleLink(url));
        QTest::qWait(50);
        QCOMPARE(_s->server.requests().size(), before);
        QVERIFY(_stages.isEmpty());
        QCOMPARE(toastText(), QString());
    }

    // Every outcome but a choice ends the attempt, reloads the cards and says one sentence; a word
    // not in the table, or a choice without what it needs, says what "hata" says.
    void outcomesEndTheAttemptWithOneMessage_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("iptal") << "baglanti=instagram&durum=iptal" << iptal;
        QTest::newRow("hata") << "baglanti=instagram&durum=hata" << hata;
        QTest::newRow("zaten") << "baglanti=instagram&durum=zaten" << QStringLiteral("Bu hesap zaten bağlı.");
        QTest::newRow("davetli") << "durum=davetli" << QStringLiteral("Şu an davetli erişimde.");
        QTest::newRow("gecersiz") << "baglanti=facebook&durum=gecersiz"
                                  << QStringLiteral("Bu bağlantı isteğinin süresi dolmuş ya da daha önce "
                                                    "kullanılmış. Lütfen yeniden başlatın.");
        QTest::newRow("yayinlayamaz")
            << "baglanti=instagram&durum=yayinlayamaz"
            << QStringLiteral("Bağlantı kurulmadı: bu hesapla yayın yapılamıyor. Kişisel Instagram hesapları "
                              "yayınlayamaz. Instagram’da profesyonel hesaba geçip yeniden deneyin.");
        QTest::newRow("unknown word") << "baglanti=instagram&durum=belki" << hata;
        QTest::newRow("no durum") << "baglanti=instagram" << hata;
        // A choice needs both a provider and a token; this row and the next leave out one of them.
        QTest::newRow("sec without token") << "baglanti=instagram&durum=sec" << hata;
        QTest::newRow("sec without provider") << "durum=sec&pending=tok_1" << hata;
        // The value decodes to a text with a line break in it. The token travels as a header
        // value, where a line break would start another header, so it is treated like a missing
        // token.
        QTest::newRow("sec with a token unfit for a header")
            << "baglanti=instagram&durum=sec&pending=a%0D%0AX-Evil:%201" << hata;
    }

    void outcomesEndTheAttemptWithOneMessage() {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        wait(_vm->start(instagram()));
        QCOMPARE(_vm->stage(), ConnectStage::waitingForBrowser);
        // Taken after the start, so that just the reload caused by the link is counted.
        const size_t reads = listReads();

        QVERIFY(_vm->handleLink(link(query)));
        // The attempt is over as soon as the link is handled, while the message still has to wait
        // for the reload; that is why the toast is polled and the stage is not.
        QCOMPARE(_vm->stage(), ConnectStage::idle);
        QTRY_COMPARE(toastText(), expected);
        // No polling here: by the time the message is shown, the cards have been asked for again,
        // and exactly once.
        QCOMPARE(listReads(), reads + 1);
        // No outcome in this table leaves a token behind or asks for options, not even the "sec"
        // rows, which look like a choice.
        QVERIFY(!_s->connections.pending);
        QVERIFY(_s->service.requestsTo("/options").empty());
    }

    // The set drops equal texts, so ten words must give ten different sentences. A word missing
    // from the table would get the text of "hata", and the count would fall to 9.
    void everyListedOutcomeHasItsOwnText() {
        QSet<QString> texts;
        for (const char* durum : {"bos", "sayfa-yok", "iptal", "gecersiz", "oturum", "davetli", "yetki",
                                  "yayinlayamaz", "zaten", "hata"})
            texts.insert(ConnectionFlow::outcomeText(QString::fromLatin1(durum)));
        QCOMPARE(texts.size(), 10);
    }

    // Already connected on the way back: the account is named from the reloaded card, and nothing
    // is said when the card has no account.
    void connectedOnTheWayBack_data() {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<bool>("hasAccount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with account")
            << "canva" << true << QStringLiteral("Canva bağlandı: Kahve Durağı ekibi.");
        QTest::newRow("no account") << "canva" << false << QString();
        // The card exists, but the link names a provider the catalogue does not have, so there is
        // no name to put in a message.
        QTest::newRow("not in the catalogue") << "tiktok" << true << QString();
    }

    void connectedOnTheWayBack() {
        QFETCH(QString, provider);
        QFETCH(bool, hasAccount);
        QFETCH(QString, expected);
        // Put in before the link arrives, because the message takes the account from the cards
        // reloaded afterwards.
        if (hasAccount)
            _s->service.world.connections.put(card(ConnectionCardProvider::canva, "Kahve Durağı ekibi"));
        awaitLink(QStringLiteral("canva"));
        const size_t reads = listReads();
        QVERIFY(_vm->handleLink(link("baglanti=" + provider + "&durum=baglandi")));
        QTRY_COMPARE(listReads(), reads + 1);
        // Two rows expect no message, and polling for an empty one would pass at once. The fixed
        // wait gives an unwanted message time to appear.
        QTest::qWait(50);
        QCOMPARE(toastText(), expected);
        QCOMPARE(_vm->stage(), ConnectStage::idle);
    }

    // A choice link opens the choice for its provider, whichever provider was waiting, and the
    // token travels as the pending header.
    void aChoiceLinkLoadsTheOptions_data() {
        QTest::addColumn<QString>("waiting");
        QTest::newRow("the same provider waiting") << "instagram";
        QTest::newRow("another provider waiting") << "facebook";
    }

    void aChoiceLinkLoadsTheOptions() {
        QFETCH(QString, waiting);
        awaitLink(waiting);
        // Drops the stages of starting, so that the list compared below begins with the link.
        _stages.clear();
        const QString token = _s->service.pendingChoice(QStringLiteral("instagram"));
        QVERIFY(_vm->handleLink(link("baglanti=instagram&durum=sec&pending=" + token)));
        // The provider comes from the link and is set at once, before the options arrive; in the
        // second row it replaces facebook.
        QCOMPARE(_vm->provider().value_or(QString()), QStringLiteral("instagram"));
        QTRY_COMPARE(_vm->stage(), ConnectStage::pick);
        QCOMPARE(_stages, QStringList({"pickLoading", "pick"}));
        QCOMPARE(_vm->options().size(), size_t(2));
        const auto asked = _s->service.requestsTo("/connections/instagram/options");
        QCOMPARE(asked.size(), size_t(1));
        // The service sees the same token that the link carried, so the options belong to the
        // consent the user has just given.
        QCOMPARE(asked[0].header("x-connection-pending"), token.toLatin1());
    }

    // With no attempt under way a connection link belongs to nobody here (an attempt that ended,
    // or another user's): it is taken, and nothing is asked, kept, shown or said.
    void aLinkWithNoAttemptUnderWayIsDropped_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("attemptEnded");
        QTest::newRow("choice, never started") << "baglanti=instagram&durum=sec&pending=tok" << false;
        QTest::newRow("choice, after coming back") << "baglanti=instagram&durum=sec&pending=tok" << true;
        QTest::newRow("connected") << "baglanti=canva&durum=baglandi" << false;
        QTest::newRow("refused") << "baglanti=instagram&durum=iptal" << true;
    }

    void aLinkWithNoAttemptUnderWayIsDropped() {
        QFETCH(QString, query);
        QFETCH(bool, attemptEnded);
        // Starts an attempt and ends it by coming back without a link, to show that an ended
        // attempt is treated like one that was never started.
        if (attemptEnded) {
            awaitLink();
            // Coming back reloads the cards. Waiting for that change keeps the reload's request
            // out of the count taken below.
            QSignalSpy reloaded(&_s->plan, &PlanStore::changed);
            _vm->resumed();
            QTRY_COMPARE(reloaded.size(), 1);
        }
        _stages.clear();
        const size_t before = _s->server.requests().size();
        // True although nothing follows: the link is of the flow's kind, so no other handler
        // should get it.
        QVERIFY(_vm->handleLink(link(query)));
        QTest::qWait(50);
        QCOMPARE(_s->server.requests().size(), before);
        QVERIFY(_stages.isEmpty());
        QCOMPARE(_vm->stage(), ConnectStage::idle);
        QVERIFY(!_s->connections.pending);
        QVERIFY(_vm->options().empty());
        QCOMPARE(toastText(), QString());
    }

    // User A reaches the choice and signs out; user B signs in to a workspace of their own. B finds
    // no attempt and no choice, A's token is never sent, and A's late link plants nothing.
    void aNewUserFindsNothingOfTheAttemptBefore() {
        _s->followAccount();
        awaitLink();
        const QString tokenOfA = _s->service.pendingChoice(QStringLiteral("instagram"));
        QVERIFY(_vm->handleLink(link("baglanti=instagram&durum=sec&pending=" + tokenOfA)));
        QTRY_COMPARE(_vm->stage(), ConnectStage::pick);
        QCOMPARE(_vm->options().size(), size_t(2));

        wait(_s->auth.signOut());
        // Checked without polling: once the sign-out has finished, the stage, options, provider
        // and token must all be gone already.
        QCOMPARE(_vm->stage(), ConnectStage::idle);
        QVERIFY(_vm->options().empty());
        QVERIFY(!_vm->provider());
        QVERIFY(!_s->connections.pending);

        // The service's one account is rewritten in place to become B's. The brand carries the
        // workspace id as well, so both are changed to w2.
        AccountState& b = _s->service.world.account;
        b.userId = "u2";
        b.workspace.id = "w2";
        b.workspace.name = "Fırın";
        b.brand.workspaceId = "w2";
        b.legalDocuments.clear();
        _s->signIn();
        QTRY_COMPARE(_s->plan.workspaceId().value_or(QString()), QStringLiteral("w2"));
        QTRY_COMPARE(_s->plan.phase(), LoadPhase::ready);
        QCOMPARE(_vm->stage(), ConnectStage::idle);
        QVERIFY(_vm->options().empty());

        // A's link, late: dropped.
        QVERIFY(_vm->handleLink(link("baglanti=instagram&durum=sec&pending=" + tokenOfA)));
        QTest::qWait(50);
        QVERIFY(!_s->connections.pending);
        QCOMPARE(_vm->stage(), ConnectStage::idle);

        // B's own attempt asks for its options and connects without any token of A's (this
        // provider's service answers both without a consent token).
        const auto answer = [](const auto& record) {
            // Turns a record into the JSON the service would send and scripts it as a success, so
            // failNext here replaces an answer without making it fail.
            return ScriptedAnswer::json(200, QByteArray::fromStdString(wire::toJson(record).dump()));
        };
        awaitLink();
        _s->service.failNext("/instagram/options", answer(PickOptionList{{{"ig_1", "@kahveduragi.moda"}}}));
        _s->service.failNext("/w2/connections/instagram",
                             answer(card(ConnectionCardProvider::instagram, "@kahveduragi.moda")));
        // Called directly and not through a link, so no token has been given to the flow in B's
        // session. A token in the requests below could therefore only be A's.
        wait(_vm->loadOptions(QStringLiteral("instagram")));
        wait(_vm->finish(instagram(), _vm->options().at(0)));
        const auto asked = _s->service.requestsTo("/w2/connections/instagram/options");
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(!asked[0].hasHeader("x-connection-pending"));
        const auto sent = _s->service.requestsTo("/w2/connections/instagram");
        // The recorded requests may include the one for the options, so the connect request is
        // picked by its method and by how its path ends.
        const auto connect = std::find_if(sent.begin(), sent.end(), [](const RecordedRequest& r) {
            return r.method == "POST" && r.path.endsWith("/connections/instagram");
        });
        QVERIFY(connect != sent.end());
        QVERIFY(!connect->hasHeader("x-connection-pending"));
        QCOMPARE(toastText(), QStringLiteral("Instagram bağlandı: @kahveduragi.moda."));
    }

    // Takes a choice all the way: the second account is sent, the plan shows it, the token is
    // dropped, and disconnecting removes it again.
    void finishStoresTheChoiceAndSaysSo() {
        awaitLink();
        const QString token = _s->service.pendingChoice(QStringLiteral("instagram"));
        QVERIFY(_vm->handleLink(link("baglanti=instagram&durum=sec&pending=" + token)));
        QTRY_COMPARE(_vm->stage(), ConnectStage::pick);
        _stages.clear();
        wait(_vm->finish(instagram(), _vm->options().at(1)));
        QCOMPARE(_stages, QStringList({"connecting", "idle"}));
        QCOMPARE(toastText(), QStringLiteral("Instagram bağlandı: @kahveduragi.kadikoy."));
        // The test does not reload the plan itself; finishing has already brought the new account
        // into it.
        QVERIFY(_s->plan.instagram());
        QCOMPARE(_s->plan.instagram()->account.value_or(""), std::string("@kahveduragi.kadikoy"));
        const auto sent = _s->service.requestsTo("/connections/instagram", "");
        // The latest request to the provider is the connect, and it carries the token the options
        // were asked with.
        QCOMPARE(sent.back().header("x-connection-pending"), token.toLatin1());
        // The token is dropped after a success; a refused connect keeps it.
        QVERIFY(!_s->connections.pending);

        wait(_vm->disconnect(instagram()));
        QCOMPARE(toastText(), QStringLiteral("Instagram bağlantısı kaldırıldı."));
        QVERIFY(!_s->plan.instagram());
        QCOMPARE(_vm->stage(), ConnectStage::idle);
    }

    void aRefusedConnectKeepsTheTokenForAnotherTry() {
        awaitLink();
        const QString token = _s->service.pendingChoice(QStringLiteral("instagram"));
        QVERIFY(_vm->handleLink(link("baglanti=instagram&durum=sec&pending=" + token)));
        QTRY_COMPARE(_vm->stage(), ConnectStage::pick);
        // Scripted after the options have loaded, so the refusal falls on the connect request and
        // not on the load.
        _s->service.failNext("/connections/instagram", ScriptedAnswer::error(409, "invalid_reference"));
        wait(_vm->finish(instagram(), _vm->options().at(0)));
        QCOMPARE(_vm->stage(), ConnectStage::idle);
        QCOMPARE(toastText(), errorMessageTr(u"invalid_reference"));
        // The attempt is over and the error was said, yet the token stays, so the same consent can
        // serve another choice.
        QCOMPARE(_s->connections.pending.value_or(QString()), token);
    }

    // An empty failure means the service answers as usual. In the refused row the address is
    // fetched, but the browser does not take it, and the stage falls back to idle with the same
    // message as a failed service.
    void startOpensTheConsentPageOnce_data() {
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QByteArray>("failure");
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<QString>("toast");
        QTest::newRow("opened") << false << QByteArray() << QStringList{"opening", "waitingForBrowser"}
                                << QString();
        QTest::newRow("browser refused")
            << true << QByteArray() << QStringList{"opening", "idle"} << errorMessageTr(u"upstream_error");
        QTest::newRow("service failed")
            << false << QByteArray("upstream_error") << QStringList{"opening", "idle"}
            << errorMessageTr(u"upstream_error");
    }

    void startOpensTheConsentPageOnce() {
        QFETCH(bool, refuse);
        QFETCH(QByteArray, failure);
        QFETCH(QStringList, stages);
        QFETCH(QString, toast);
        _s->browser.refuse = refuse;
        // Three failures in a row, so that asking for the address again within the same start
        // fails too.
        if (!failure.isEmpty())
            _s->service.failNext("/authorize", ScriptedAnswer::error(502, failure), 3);
        // A second press while the address is asked for opens no second page.
        auto first = _vm->start(instagram());
        // The first start has not been waited for, so this one comes while the flow is still
        // opening. The stages compared below would show a second round if it were let through.
        auto second = _vm->start(instagram());
        wait(std::move(first));
        wait(std::move(second));
        QCOMPARE(_stages, stages);
        QCOMPARE(_vm->provider().value_or(QString()), QStringLiteral("instagram"));
        QCOMPARE(toastText(), toast);
        // The count depends on the service alone: the fake browser records an address even when it
        // refuses it, so the refused row expects 1 as well.
        QCOMPARE(_s->browser.opened.size(), size_t(failure.isEmpty() ? 1 : 0));
        // The address is compared without its query, so the check covers the server and the
        // provider's path.
        if (failure.isEmpty())
            QCOMPARE(_s->browser.opened.front().toString(QUrl::RemoveQuery),
                     _s->server.origin() + "/baglan/instagram");
    }

    // Back in the foreground with no link: the waiting attempt ends and the cards are reloaded;
    // in any other stage nothing happens.
    void resumedEndsOnlyAWaitingAttempt() {
        const size_t reads = listReads();
        // No attempt is waiting yet, so this must neither signal nor read the cards.
        _vm->resumed();
        QTest::qWait(50);
        QVERIFY(_stages.isEmpty());
        QCOMPARE(listReads(), reads);

        wait(_vm->start(instagram()));
        _vm->resumed();
        // The stage ends inside the call itself, while the reload it starts is answered later and
        // has to be polled for.
        QCOMPARE(_vm->stage(), ConnectStage::idle);
        QTRY_COMPARE(listReads(), reads + 1);
        QCOMPARE(toastText(), QString());
    }

    // A new attempt takes over: the late answers of the one before change nothing.
    void aLateAnswerOfAnEndedAttemptChangesNothing() {
        const QByteArray late = QByteArray::fromStdString(wire::toJson(PickOptionList{{{"x", "y"}}}).dump());
        // Holds the options back for 150 ms, long enough to cancel the attempt and start another
        // before they arrive.
        _s->service.failNext("/options", ScriptedAnswer::json(200, late).after(150ms));
        awaitLink();
        QVERIFY(_vm->handleLink(link("baglanti=instagram&durum=sec&pending=tok")));
        QCOMPARE(_vm->stage(), ConnectStage::pickLoading);
        _vm->cancel();
        wait(_vm->start(*findProviderInfo(u"facebook")));
        // 300 ms is longer than the delay of 150 ms, so the old answer has come in by now. Had it
        // been applied, the stage would have left waitingForBrowser and the options would hold one
        // entry.
        QTest::qWait(300);
        QCOMPARE(_vm->provider().value_or(QString()), QStringLiteral("facebook"));
        QCOMPARE(_vm->stage(), ConnectStage::waitingForBrowser);
        QVERIFY(_vm->options().empty());
    }

    // Clearing the plan takes the workspace away. Starting, loading options and disconnecting must
    // then finish without a request and leave the stage idle, so that a caller waiting on them is
    // not held up.
    void withoutAWorkspaceNothingIsAsked() {
        _s->plan.clear();
        const size_t before = _s->server.requests().size();
        wait(_vm->start(instagram()));
        wait(_vm->loadOptions(QStringLiteral("instagram")));
        wait(_vm->disconnect(instagram()));
        QCOMPARE(_s->server.requests().size(), before);
        QCOMPARE(_vm->stage(), ConnectStage::idle);
    }
};

// The flow needs an event loop but no window, so the tests run on a core application without a
// display.
QTEST_GUILESS_MAIN(TestConnectionFlow)
#include "test_connections.moc"

// The texts and states the accounts screen and the social tab derive from the plan and the
// connection attempt.

#include "cafe_workspace.h"
#include "service_stack.h"
#include "ui/hesaplar/connections_model.h"
#include "ui/sosyal/sosyal_view_model.h"

#include <QTest>

namespace {

// Gives the cafe workspace a website address and passes the role on. Tests that care about the
// role, such as the agency texts, pick their own.
Workspace cafeWithSite(WorkspaceBusinessRole role = WorkspaceBusinessRole::owner) {
    Workspace workspace = cafe(role);
    workspace.websiteUrl = "kahveduragi.example";
    return workspace;
}

// Builds one connection as the service would list it. The account decides the rest: "Ekip" gives
// the id "con_Ekip" and the status active, while no account leaves the id, account and status
// unset, which stands for a provider that can be connected but is not yet.
ConnectionCard card(ConnectionCardProvider provider,
                    ConnectionCardAvailability availability = ConnectionCardAvailability::available,
                    std::optional<std::string> account = std::nullopt) {
    ConnectionCard c{};
    c.provider = provider;
    c.availability = availability;
    if (account) {
        c.connectionId = "con_" + *account;
        c.account = account;
        c.status = ConnectionCardStatus::active;
    }
    return c;
}

// The scheme must be the one init() hands to ConnectionFlow, or the two sides would disagree on
// what a callback link looks like. The query is joined as it stands, so callers pass it ready to
// use.
QUrl link(const QString& query) {
    return QUrl(QStringLiteral("com.quorvanel.social://connection-callback?") + query);
}

// Looks an entry up by its id, so most checks do not depend on the order of the list. An unknown
// id gives an empty map, whose values then read as an empty string, false or an empty list.
QVariantMap byId(const QVariantList& list, const QString& id) {
    for (const QVariant& entry : list) {
        if (entry.toMap().value(QStringLiteral("id")).toString() == id)
            return entry.toMap();
    }
    return {};
}

} // namespace

// Drives both screens from one fake service. The plan and the connection attempt live in the
// service stack and the flow, ConnectionsModel derives the accounts screen from the flow, and
// SosyalViewModel derives the social tab from the plan and that model. A test first edits the
// service's lists, then calls open(), then reads what the two models show.
class TestSosyalViewModel : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;
    // One attempt shared by both screens, which is why a link handled here can open a panel on
    // each of them.
    std::unique_ptr<ConnectionFlow> _flow;
    std::unique_ptr<ConnectionsModel> _connections;
    std::unique_ptr<SosyalViewModel> _vm;
    // Counts calls of the callback given to the view model, so film() can be checked without a
    // real film screen.
    int _films = 0;

    // Loads the plan and waits until it is ready, so the service's lists have to be filled before
    // this call. A failed load prints its reason; the check returns from this helper, not from the
    // calling test.
    void open(WorkspaceBusinessRole role = WorkspaceBusinessRole::owner) {
        wait(_s->plan.open(cafeWithSite(role)));
        QVERIFY2(_s->plan.phase() == LoadPhase::ready,
                 _s->plan.failure() ? qPrintable(_s->plan.failure()->toString()) : "");
    }

    // What the service lists as the workspace's connections and its social channels' items.
    std::vector<ConnectionCard>& cards() { return *_s->service.cards; }
    // Like cards(), this refers to the list inside the service, so edits show up in the next
    // answer. init() must have emplaced both lists before either is dereferenced.
    std::vector<Item>& social() { return *_s->service.social; }
    // The link back from Facebook's consent page, carrying the choice the service now waits for.
    QUrl facebookChoiceLink() {
        // The pending value is asked from the service at each call, so the link is built after the
        // attempt has started.
        return link("baglanti=facebook&durum=sec&pending=" +
                    _s->service.pendingChoice(QStringLiteral("facebook")));
    }

    // Reads the ids in row order, so comparing the result checks the order of the tiles as well as
    // their choice.
    QStringList tileIds() const {
        QStringList ids;
        for (int row = 0; row < _vm->tiles()->rowCount(); ++row)
            ids << _vm->tiles()->value(row, "itemId").toString();
        return ids;
    }

private Q_SLOTS:
    // Runs before each test and each data row. The order follows the dependencies: the stack with
    // its clock fixed on Monday, 2 March 2026, then sign-in, then the flow, and the two models
    // last.
    void init() {
        _s = std::make_unique<ServiceStack>(mondayMorning());
        _s->signIn();
        // Starts with lists that exist but are empty. A test that adds nothing therefore sees a
        // service without any connection card or social item.
        _s->service.cards.emplace();
        _s->service.social.emplace();
        _flow = std::make_unique<ConnectionFlow>(_s->plan, _s->connections,
                                                 QStringLiteral("com.quorvanel.social"));
        _connections = std::make_unique<ConnectionsModel>(*_flow);
        _films = 0;
        // The lambda captures this test object and raises the counter, which the line above has
        // just set back to zero.
        _vm = std::make_unique<SosyalViewModel>(_s->plan, *_connections, [this] { ++_films; });
    }

    void cleanup() {
        // Takes the objects down in the reverse order of init(), because each was built on the
        // ones before it: the view model on the plan and the connections model, that model on the
        // flow, the flow on the stack.
        _vm.reset();
        _connections.reset();
        _flow.reset();
        _s.reset();
    }

    // The accounts screen: a provider the service does not list comes later; connected and
    // reconnect states; the invitation only where something can be connected.
    void accountCards() {
        ConnectionCard reauth = card(ConnectionCardProvider::whatsapp, ConnectionCardAvailability::available,
                                     "+90 532 000 00 01");
        // Replaces the active status that card() sets for any account. The id and the account
        // stay, so this is a known connection whose permission has to be renewed.
        reauth.status = ConnectionCardStatus::needsReauth;
        // Facebook is left out on purpose: the row for it below must then say "soon" and offer no
        // invitation.
        cards() = {card(ConnectionCardProvider::instagram),
                   card(ConnectionCardProvider::canva, ConnectionCardAvailability::available, "Ekip"),
                   reauth};
        // A connection of a provider this client does not list.
        auto list = wire::toJson(ConnectionCardList{cards()});
        // Added to the JSON after the typed cards, so the client has to read a provider name
        // outside its own list. It gets no row of its own but counts in the footer: Canva,
        // WhatsApp awaiting renewal and this one make 3, and Instagram without an account does not
        // count.
        list["data"].push_back({{"provider", "tiktok"},
                                {"availability", "available"},
                                {"connectionId", "con_t"},
                                {"account", "@t"},
                                {"status", "active"},
                                {"connectedAt", "2026-03-01T10:00:00Z"}});
        // Despite the name of the call, the scripted answer has status 200 and serves as a normal
        // list. It has to be in place before open() asks for the connections.
        _s->service.failNext("/w1/connections",
                             ScriptedAnswer::json(200, QByteArray::fromStdString(list.dump())));
        // The agency role matters for the intro text checked at the end, which says that the
        // client usually connects the accounts.
        open(WorkspaceBusinessRole::agency);
        const QVariantList providers = _connections->providers();
        // Four rows come from the client's own catalogue: the unlisted Facebook is among them and
        // the foreign provider is not.
        QCOMPARE(providers.size(), 4);
        QCOMPARE(providers[0].toMap().value("id").toString(), QStringLiteral("instagram"));

        struct Expected {
            const char* id;
            const char* status;
            const char* action;
            bool invite;
        };
        // One row for each state. WhatsApp shows that an expired permission keeps the action
        // "connect" and names the account but brings no invitation, so invite does not simply
        // follow the action.
        for (const Expected& e :
             {Expected{"instagram", "Bağlı değil", "connect", true},
              Expected{"facebook", "Bağlı değil", "soon", false},
              Expected{"whatsapp", "Yeniden bağlanmanız gerekiyor · +90 532 000 00 01", "connect", false},
              Expected{"canva", "✓ Bağlı · Ekip", "remove", false}}) {
            const QVariantMap entry = byId(providers, QString::fromLatin1(e.id));
            // The status holds Turkish letters and a check mark, so it is decoded as UTF-8; ids
            // and actions are plain ASCII.
            QCOMPARE(entry.value("status").toString(), QString::fromUtf8(e.status));
            QCOMPARE(entry.value("action").toString(), QString::fromLatin1(e.action));
            QCOMPARE(entry.value("invite").toBool(), e.invite);
        }
        // The negation applies to the length, so this passes when Canva's choiceLine is empty.
        QVERIFY(!byId(providers, "canva").value("choiceLine").toString().size());
        QCOMPARE(byId(providers, "whatsapp").value("panel").toString(), QStringLiteral("prepare"));
        QVERIFY(byId(providers, "whatsapp").value("reauthText").toString().startsWith("Bu hesabın izni"));
        // Every connection counts, also one of a provider not in the catalogue.
        QCOMPARE(_connections->footer(), QStringLiteral("Bağlı hesap: 3 (toplam 4)"));
        QVERIFY(_connections->intro().startsWith("Hesapları çoğu zaman müşteriniz bağlar."));
    }

    // A choice link for Facebook's attempt opens its panel on both screens without a click, with
    // the first option offered; the continue button says what is happening while an attempt runs.
    void aChoiceLinkOpensThePanelByItself() {
        cards() = {card(ConnectionCardProvider::instagram), card(ConnectionCardProvider::facebook)};
        open();
        // Checked before the attempt, so that the open panel further down can be put down to the
        // attempt and its link.
        QVERIFY(!byId(_vm->channels(), "facebook").value("panelOpen").toBool());
        // The link is handled while an attempt for the same provider is under way, so the attempt
        // comes first.
        wait(_flow->start(*findProviderInfo(u"facebook")));
        QVERIFY(_flow->handleLink(facebookChoiceLink()));
        // Read straight after the link, before the event loop runs again: the link is accepted,
        // but the flow has not reached the pick stage and the panel still shows "busy".
        QCOMPARE(byId(_connections->providers(), "facebook").value("panel").toString(),
                 QStringLiteral("busy"));
        // Turns the event loop until the choices have arrived; a plain comparison here would run
        // too early.
        QTRY_COMPARE(_flow->stage(), ConnectStage::pick);
        const QVariantMap entry = byId(_connections->providers(), "facebook");
        QCOMPARE(entry.value("panel").toString(), QStringLiteral("pick"));
        QVERIFY(entry.value("choosing").toBool());
        QCOMPARE(entry.value("options").toList().size(), 1);
        QVERIFY(byId(_vm->channels(), "facebook").value("panelOpen").toBool());
        // The attempt belongs to Facebook, so the other channel's panel stays shut.
        QVERIFY(!byId(_vm->channels(), "whatsapp").value("panelOpen").toBool());
        // Instagram's card is untouched by Facebook's attempt.
        QCOMPARE(_vm->instagramState(), QStringLiteral("button"));
        QCOMPARE(byId(_connections->providers(), "instagram").value("continueLabel").toString(),
                 QStringLiteral("Instagram ile devam et"));
    }

    // Signing out closes every panel the user left open, on both screens, and the next user's
    // preview starts on posts.
    void closingTheWorkspaceClosesThePanels() {
        cards() = {card(ConnectionCardProvider::instagram), card(ConnectionCardProvider::facebook),
                   card(ConnectionCardProvider::whatsapp)};
        open();
        // From here on state is left open in every way a user can reach: Instagram's panel, the
        // manage list, a channel opened by hand, another preview type, and Facebook's panel opened
        // by the attempt.
        _vm->openConnect();
        _vm->toggleManage();
        _vm->toggleChannel(QStringLiteral("whatsapp"));
        _vm->setType(QStringLiteral("reel"));
        wait(_flow->start(*findProviderInfo(u"facebook")));
        QVERIFY(_flow->handleLink(facebookChoiceLink()));
        QTRY_COMPARE(_flow->stage(), ConnectStage::pick);
        // Proves that Instagram's panel really was open, since otherwise finding it closed after
        // clear() would say nothing.
        QCOMPARE(_vm->instagramState(), QStringLiteral("panel"));

        // The same models live on through clear() and the second open(), and the service still
        // lists the same cards. Anything still open afterwards could come only from state the
        // models or the flow had kept.
        _s->plan.clear();
        open();
        QCOMPARE(_vm->instagramState(), QStringLiteral("button"));
        QVERIFY(!_vm->manageOpen());
        QCOMPARE(_vm->type(), QStringLiteral("post"));
        // WhatsApp was opened by hand and Facebook by its attempt; both ways of opening must be
        // undone.
        for (const char* id : {"facebook", "whatsapp"})
            QVERIFY2(!byId(_vm->channels(), id).value("panelOpen").toBool(), id);
        // Back at "prepare" instead of "pick", so the attempt itself has ended too and not just
        // its panel on the social tab.
        QCOMPARE(byId(_connections->providers(), "facebook").value("panel").toString(),
                 QStringLiteral("prepare"));
    }

    void instagramCardStates_data() {
        QTest::addColumn<QString>("availability"); // "none": the service lists no Instagram card
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("state");
        // A missing card and one under review give the same state, while "soon" keeps its own.
        QTest::newRow("no card") << "none" << false << "review";
        QTest::newRow("under review") << "review" << false << "review";
        QTest::newRow("later") << "soon" << false << "soon";
        QTest::newRow("available") << "available" << false << "button";
        // Differs from the row above only by the account, which alone turns "button" into
        // "connected".
        QTest::newRow("connected") << "available" << true << "connected";
    }

    void instagramCardStates() {
        QFETCH(QString, availability);
        QFETCH(bool, connected);
        QFETCH(QString, state);
        // "none" is this test's own word and not a wire value, so it skips the conversion and
        // leaves the list empty as init() made it. The other rows go through fromWire().
        if (availability != u"none")
            cards() = {card(ConnectionCardProvider::instagram,
                            wire::fromWire<ConnectionCardAvailability>(availability.toStdString()),
                            connected ? std::optional<std::string>("@kahve") : std::nullopt)};
        open();
        QCOMPARE(_vm->instagramState(), state);
        // The account's handle is shown once connected; until then the business name stands in.
        QCOMPARE(_vm->accountName(), connected ? QStringLiteral("@kahve") : QStringLiteral("Kahve Durağı"));
        // Only the "button" state offers the panel, so opening and closing it is tried for that
        // row alone.
        if (state == u"button") {
            _vm->openConnect();
            QCOMPARE(_vm->instagramState(), QStringLiteral("panel"));
            _vm->closeConnect();
            QCOMPARE(_vm->instagramState(), QStringLiteral("button"));
        }
    }

    void channelLinesCountThePlan_data() {
        QTest::addColumn<int>("posts");
        QTest::addColumn<int>("reels");
        QTest::addColumn<QString>("facebook");
        QTest::addColumn<QString>("pinterest");
        QTest::addColumn<QString>("youtube");
        // With a count of zero the second half of the line says when the channel will get
        // something, in place of a number.
        QTest::newRow("nothing planned") << 0 << 0 << "Postlar sayfanızda; post planlandığında"
                                         << "Post görselleriniz pin olarak; post planlandığında"
                                         << "Reels'leriniz Shorts olarak; Reels planlandığında";
        // One post and one reel must not add up to 2 anywhere: Facebook and Pinterest count posts,
        // YouTube counts reels.
        QTest::newRow("one each") << 1 << 1 << "Postlar sayfanızda; planınızdan 1 post"
                                  << "Post görselleriniz pin olarak; planınızdan 1 post"
                                  << "Reels'leriniz Shorts olarak; planınızdan 1 Reels";
    }

    void channelLinesCountThePlan() {
        QFETCH(int, posts);
        QFETCH(int, reels);
        QFETCH(QString, facebook);
        QFETCH(QString, pinterest);
        QFETCH(QString, youtube);
        // Items go into the service's list before open(), which loads them into the plan. The ids
        // become p0, p1 and r0, r1, so they stay distinct.
        for (int i = 0; i < posts; ++i)
            social().push_back(makeItem("p" + std::to_string(i), ItemType::post, "2026-03-04"));
        for (int i = 0; i < reels; ++i)
            social().push_back(makeItem("r" + std::to_string(i), ItemType::reel, "2026-03-04"));
        open();
        const QVariantList channels = _vm->channels();
        QCOMPARE(channels.size(), 7);
        QCOMPARE(byId(channels, "facebook").value("line").toString(), facebook);
        QCOMPARE(byId(channels, "pinterest").value("line").toString(), pinterest);
        QCOMPARE(byId(channels, "youtube").value("line").toString(), youtube);
        // Without connection cards nothing can be connected yet.
        QCOMPARE(byId(channels, "facebook").value("action").toString(), QStringLiteral("soon"));
        QCOMPARE(byId(channels, "linkedin").value("action").toString(), QStringLiteral("soon"));
    }

    // Posts and reels newest first, stories in plan order; each tile says when and what it is.
    void thePreviewShowsThePlannedItems() {
        // The posts are listed oldest first, so the preview has to turn them round, while the
        // stories are already in the order expected of them.
        social() = {makeItem("p1", ItemType::post, "2026-03-02", "12:00"),
                    makeItem("p2", ItemType::post, "2026-03-10"),
                    makeItem("s1", ItemType::story, "2026-03-03"),
                    makeItem("s2", ItemType::story, "2026-03-05")};
        // p1 is done and p2 is not. Both still count in "2 post" and both get a tile, so the
        // preview does not depend on approval.
        social()[0].done = true;
        open();
        QCOMPARE(_vm->plannedLine(), QStringLiteral("Planlanan: 2 post ve 2 story"));
        QCOMPARE(tileIds(), QStringList({"p2", "p1"}));
        // Row 1 is p1, dated 2 March, the day of the test's fixed clock; p2 in row 0 gets a short
        // date instead.
        QCOMPARE(_vm->tiles()->value(1, "when").toString(), QStringLiteral("Bugün"));
        QVERIFY(_vm->tiles()->value(0, "when").toString().startsWith(QStringLiteral("10 Mar · ")));
        QVERIFY(_vm->tiles()->value(0, "label").toString().endsWith(QStringLiteral(" Ayrıntıları aç")));

        _vm->setType(QStringLiteral("story"));
        QCOMPARE(tileIds(), QStringList({"s1", "s2"}));
        QVERIFY(_vm->types().at(2).toMap().value("selected").toBool());
        // No reel was planned, so this reaches the empty state while the plan still holds other
        // items.
        _vm->setType(QStringLiteral("reel"));
        QCOMPARE(_vm->tileCount(), 0);
        QCOMPARE(_vm->empty().value("button").toString(), QStringLiteral("Reels ekle"));
        QVERIFY(!_vm->empty().value("story").toBool());
        _vm->setType(QStringLiteral("story"));
        social().clear();
        // The plan holds what it loaded, so the cleared list reaches the view with this refresh.
        // The type is still "story", which now gives the empty state its story flag.
        wait(_s->plan.refresh());
        QCOMPARE(_vm->empty().value("button").toString(), QStringLiteral("Story ekle"));
        QVERIFY(_vm->empty().value("story").toBool());
        QCOMPARE(_vm->plannedLine(), QStringLiteral("Henüz planlanan paylaşım yok"));
        _vm->film();
        QCOMPARE(_films, 1);
    }
};

// Runs with a QCoreApplication, so the tests need an event loop but no display. The include below
// is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestSosyalViewModel)
#include "test_sosyal_view_model.moc"

/*
 * Drives the account boot against an in-process service, from sign-in through the reads of the
 * account and its legal state to a final phase: ready, consent, needsOnboarding or failed. Every
 * test gets a new stack from init, whose account has no legal documents, so a boot stops at
 * consent only where a test puts a document back. Tests set up the service's world before they
 * call signIn, because the boot reads what the service holds at that moment. The boot then runs on
 * the event loop, which is why its results are awaited with the QTRY macros.
 */
#include "service_stack.h"
#include "state/account_boot.h"

#include <QTest>

using namespace std::chrono_literals;

// addColumn and QFETCH find a column's type through Qt's meta-type system, so the column types are
// declared here, outside any namespace as the macro requires.
Q_DECLARE_METATYPE(std::vector<std::int64_t>)
Q_DECLARE_METATYPE(std::vector<LegalDocument>)
Q_DECLARE_METATYPE(std::vector<Consent>)
Q_DECLARE_METATYPE(std::vector<WorkspaceSummary>)
Q_DECLARE_METATYPE(BootPhase)

namespace {

LegalDocument document(std::int64_t id, LegalDocumentKind kind, std::string version, std::string effective) {
    return {id, kind, std::move(version), std::move(effective)};
}

// Both dates are the same for every consent made here, so only kind and version tell two of them
// apart.
Consent consent(ConsentKind kind, std::string version) {
    return {kind, std::move(version), "2026-01-01", "2026-01-02T10:00:00Z"};
}

// The defaults describe a workspace the boot can open. Changing any one flag makes it one the boot
// passes over, as the rows of bootStops show.
WorkspaceSummary summary(std::string id, bool finished = true, bool planned = true, bool deleting = false) {
    WorkspaceSummary workspace{};
    workspace.id = std::move(id);
    workspace.name = "Kafe";
    workspace.role = WorkspaceSummaryRole::owner;
    // The step stays at 5 even for an unfinished set-up, so the missing completion time alone has
    // to stop the boot.
    workspace.onboardingStep = 5;
    if (finished)
        workspace.onboardingCompletedAt = "2026-01-10T09:00:00Z";
    if (planned)
        workspace.planStartDate = "2026-01-12";
    workspace.deletionPending = deleting;
    return workspace;
}

} // namespace

class TestAccountBoot : public QObject {
    Q_OBJECT

    std::unique_ptr<ServiceStack> _s;

    void signIn() { _s->signIn(); }

private Q_SLOTS:
    void init() {
        _s = std::make_unique<ServiceStack>();
        _s->followAccount();
        AccountState& account = _s->service.world.account;
        // The person and the business get different names, so a test can tell which of them
        // displayName() answered with.
        account.displayName = "Ayşe";
        account.workspace.name = "Kafe";
        account.legalDocuments.clear();
        account.consents.clear();
    }

    void missingDocuments_data() {
        QTest::addColumn<std::vector<LegalDocument>>("documents");
        QTest::addColumn<std::vector<Consent>>("consents");
        QTest::addColumn<std::vector<std::int64_t>>("missing");
        // The newest document stands in the middle: id 2 takes effect on 2026-02-01, after ids 1
        // and 3. Picking the first or the last entry would give a wrong id.
        const std::vector<LegalDocument> privacy = {
            document(1, LegalDocumentKind::privacy, "p1", "2025-01-01"),
            document(2, LegalDocumentKind::privacy, "p3", "2026-02-01"),
            document(3, LegalDocumentKind::privacy, "p2", "2025-06-01")};
        QTest::newRow("latest accepted")
            << privacy << std::vector{consent(ConsentKind::privacy, "p3")} << std::vector<std::int64_t>{};
        // Consent to p2 does not cover p3, so id 2 is missing. Id 1 was not accepted either, but a
        // newer document has replaced it.
        QTest::newRow("older accepted")
            << privacy << std::vector{consent(ConsentKind::privacy, "p2")} << std::vector<std::int64_t>{2};
        QTest::newRow("nothing to accept")
            << std::vector<LegalDocument>{} << std::vector<Consent>{} << std::vector<std::int64_t>{};
        std::vector<LegalDocument> both = privacy;
        both.push_back(document(9, LegalDocumentKind::terms, "t1", "2026-01-01"));
        both.push_back(document(8, LegalDocumentKind::deletion, "d1", "2026-01-01"));
        QTest::newRow("terms after privacy, deletion never")
            << both << std::vector<Consent>{} << std::vector<std::int64_t>{2, 9};
        // The unknown consent carries the version of the terms, t1, yet id 9 stays missing: a
        // consent must match in kind as well as in version.
        QTest::newRow("unknown consent kinds change nothing")
            << both << std::vector{consent(ConsentKind::unknown, "t1"), consent(ConsentKind::privacy, "p3")}
            << std::vector<std::int64_t>{9};
    }
    void missingDocuments() {
        QFETCH(std::vector<LegalDocument>, documents);
        QFETCH(std::vector<Consent>, consents);
        QFETCH(std::vector<std::int64_t>, missing);
        // The leading :: reaches the free function. Without it the name would resolve to this
        // slot, which takes no arguments.
        QCOMPARE(::missingDocuments(documents, consents), missing);
    }

    void signingInBootsToTheOpenPlan() {
        signIn();
        QTRY_COMPARE(_s->app->phase(), BootPhase::ready);
        QTRY_COMPARE(_s->plan.phase(), LoadPhase::ready);
        QCOMPARE(_s->plan.workspaceId(), std::optional(QStringLiteral("w1")));
        // With a workspace open, the business name goes before the person's own.
        QCOMPARE(_s->app->displayName(), QStringLiteral("Kafe"));

        // Signing out forgets the account and the plan.
        wait(_s->auth.signOut());
        QCOMPARE(_s->app->phase(), BootPhase::idle);
        QVERIFY(!_s->app->me());
        QVERIFY(!_s->plan.workspaceId());
        QCOMPARE(_s->app->displayName(), QString());

        // Another user without a workspace: their own name, never the business of the one before.
        _s->service.world.account.displayName = "Mehmet";
        _s->service.world.account.workspaceListed = false;
        signIn();
        QTRY_COMPARE(_s->app->phase(), BootPhase::needsOnboarding);
        QCOMPARE(_s->app->displayName(), QStringLiteral("Mehmet"));
    }

    void bootStops_data() {
        QTest::addColumn<std::vector<WorkspaceSummary>>("workspaces");
        QTest::addColumn<BootPhase>("phase");
        QTest::newRow("only one, being deleted")
            << std::vector{summary("w1", true, true, true)} << BootPhase::needsOnboarding;
        QTest::newRow("no plan start")
            << std::vector{summary("w1", true, false)} << BootPhase::needsOnboarding;
        QTest::newRow("set-up unfinished")
            << std::vector{summary("w1", false, true)} << BootPhase::needsOnboarding;
        QTest::newRow("none") << std::vector<WorkspaceSummary>{} << BootPhase::needsOnboarding;
        // The first entry is being deleted, so the boot must move on to w1 and not give up at the
        // head of the list.
        QTest::newRow("first usable wins")
            << std::vector{summary("gone", true, true, true), summary("w1")} << BootPhase::ready;
    }
    void bootStops() {
        QFETCH(std::vector<WorkspaceSummary>, workspaces);
        QFETCH(BootPhase, phase);
        _s->service.world.account.listedWorkspaces = workspaces;
        signIn();
        // Idle is excluded too, because the phase may not have left it yet when signIn returns.
        QTRY_VERIFY(_s->app->phase() != BootPhase::loading && _s->app->phase() != BootPhase::idle);
        QCOMPARE(_s->app->phase(), phase);
        // Rows that expect onboarding pass at once through the second half; the ready row waits
        // until its plan is no longer loading.
        QTRY_VERIFY(_s->plan.phase() != LoadPhase::loading || phase != BootPhase::ready);
    }

    void consentThenAcceptance() {
        _s->service.world.account.legalDocuments = {
            document(4, LegalDocumentKind::terms, "t2", "2026-03-01")};
        signIn();
        QTRY_COMPARE(_s->app->phase(), BootPhase::consent);
        QCOMPARE(_s->app->missing(), std::vector<std::int64_t>{4});

        // Set only after the boot has reached consent: the boot reads consents from this same path
        // and would otherwise use up the failure.
        _s->service.failNext("/me/consents", ScriptedAnswer::error(503, "upstream_error"));
        QVERIFY_THROWS_EXCEPTION(ApiFailure, wait(_s->app->acceptLegal()));
        QCOMPARE(_s->app->phase(), BootPhase::consent);

        wait(_s->app->acceptLegal());
        const auto posts = _s->service.requestsTo("/me/consents");
        // The boot's own read of the path is recorded too, so requests are counted by body: one
        // for the refused attempt and one for the accepted one.
        QCOMPARE(std::count_if(posts.begin(), posts.end(),
                               [](const RecordedRequest& r) { return r.body == R"({"documents":[4]})"; }),
                 2);
        QCOMPARE(_s->app->phase(), BootPhase::ready);
    }

    // The account and its legal state go out together; the account's failure is the boot's, and
    // the legal reads fail it only when the account came.
    void theBootAsksForTheAccountAndItsLegalStateAtOnce_data() {
        QTest::addColumn<QStringList>("failing"); // routes the service refuses, with "upstream_error"
        QTest::addColumn<QString>("code");
        QTest::newRow("all answer") << QStringList{} << QString();
        QTest::newRow("the account fails") << QStringList{"me.get"} << "upstream_error";
        QTest::newRow("consents fail") << QStringList{"me.consents"} << "upstream_error";
        QTest::newRow("the account and the documents fail")
            << QStringList{"me.get", "legal.documents"} << "upstream_error";
    }
    void theBootAsksForTheAccountAndItsLegalStateAtOnce() {
        QFETCH(QStringList, failing);
        QFETCH(QString, code);
        for (const QString& route : failing)
            _s->service.world.controls.failures.push_back({route, QStringLiteral("upstream_error"), 0, 100});
        // The first answer takes 300 ms and the check below gives up after 250 ms, so a boot that
        // waited for the account before asking for the legal state would fail it.
        _s->service.world.controls.latency = 300ms;
        signIn();
        // Before the first answer can come, all three have been asked for.
        QTRY_VERIFY_WITH_TIMEOUT(_s->service.requestsTo("/me/consents").size() == 1, 250);
        QCOMPARE(_s->service.requestsTo("/legal/documents").size(), size_t(1));
        QCOMPARE(_s->service.requestsTo("/api/v1/me", "").size(), size_t(2)); // the account and consents
        QCOMPARE(_s->app->phase(), BootPhase::loading);
        QTRY_VERIFY(_s->app->phase() != BootPhase::loading);
        QCOMPARE(_s->app->phase(), code.isEmpty() ? BootPhase::ready : BootPhase::failed);
        if (!code.isEmpty())
            QCOMPARE(_s->app->failure()->code(), code);
        // A failed account leaves no account behind.
        QCOMPARE(_s->app->me().has_value(), !failing.contains(u"me.get"));
    }

    void failedBootWhileSignedIn() {
        _s->service.failNext("/api/v1/me", ScriptedAnswer::error(500, "internal"));
        signIn();
        QTRY_COMPARE(_s->app->phase(), BootPhase::failed);
        QCOMPARE(_s->app->failure()->code(), QStringLiteral("internal"));
        // failNext spoiled one answer only, so loading again succeeds without a new sign-in.
        wait(_s->app->load());
        QTRY_COMPARE(_s->app->phase(), BootPhase::ready);
    }

    void themes() {
        // The theme chosen on this computer beats the account's.
        _s->service.world.account.preferences.theme = PreferencesTheme::dark;
        _s->store.values["pref.theme"] = "light";
        wait(_s->app->loadTheme());
        QCOMPARE(_s->app->themeMode(), ThemeMode::light);
        signIn();
        QTRY_COMPARE(_s->app->phase(), BootPhase::ready);
        // The account's dark theme has arrived by now and must not replace the stored choice.
        QCOMPARE(_s->app->themeMode(), ThemeMode::light);

        wait(_s->app->toggleTheme(false));
        QCOMPARE(_s->app->themeMode(), ThemeMode::dark);
        QCOMPARE(_s->store.values["pref.theme"], QStringLiteral("dark"));
        const auto sent = _s->service.requestsTo("/me/preferences");
        // While signed in, a toggle is both stored here and sent to the account, as a patch
        // holding nothing but the theme.
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(sent[0].method, QByteArray("PATCH"));
        QCOMPARE(sent[0].body, QByteArray(R"({"theme":"dark"})"));

        wait(_s->auth.signOut());
        wait(_s->app->toggleTheme(true));
        QCOMPARE(_s->app->themeMode(), ThemeMode::light);
        // Signed out, the toggle still changes and stores the theme, but sends nothing: the one
        // request is the earlier one.
        QCOMPARE(_s->service.requestsTo("/me/preferences").size(), size_t(1));
        QCOMPARE(_s->store.values["pref.theme"], QStringLiteral("light"));
    }

    void accountThemeAppliesWithoutALocalChoice() {
        AccountState& account = _s->service.world.account;
        account.preferences.theme = PreferencesTheme::dark;
        account.displayName.reset();
        account.workspaceListed = false;
        wait(_s->app->loadTheme());
        // With neither a stored choice nor an account, the theme follows the system.
        QCOMPARE(_s->app->themeMode(), ThemeMode::system);
        signIn();
        QTRY_COMPARE(_s->app->phase(), BootPhase::needsOnboarding);
        // The account's theme applies even though the boot stops at onboarding.
        QCOMPARE(_s->app->themeMode(), ThemeMode::dark);
        // No workspace and no name of the person's own leave the display name empty.
        QCOMPARE(_s->app->displayName(), QString());
    }
};

QTEST_GUILESS_MAIN(TestAccountBoot)
#include "test_account_boot.moc"

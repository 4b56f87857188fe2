// Starts of the application with and without a local copy of the last plan: what is drawn when the
// session is restored, what happens to the copy, and when the plan can be changed again.

#include "app_stack.h"
#include "contract/domain/turkey_time.h"
#include "test_items.h"
#include "wait.h"

#include <QFile>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// One run of the application over a platform that outlives it, as the computer does.
struct Run : StackLinks, AppCore {
    explicit Run(StackPlatform& platform)
        : AppCore(platform.platform(), incoming, platform.loopbackSettings(), StackTiming()) {}
    ~Run() { letRenderEnd(render); }
};

enum class Between { noCopy, nothing, otherUser, workspaceDeleted, tampered, serviceDown, sessionRefused };

const QString user = QStringLiteral("u-ayse");
const QString workspace = QString::fromLatin1(InProcessService::workspaceId);

} // namespace

Q_DECLARE_METATYPE(Between)

class TestPlanCopyStart : public QObject {
    Q_OBJECT

    std::unique_ptr<StackPlatform> _platform;
    std::unique_ptr<Run> _run;

    InProcessService& service() { return _platform->service; }

    // The first run: signed in, its plan read in full and kept, then quit.
    void runOnceAndQuit() {
        _run = std::make_unique<Run>(*_platform);
        _run->state.start();
        QTRY_VERIFY(_run->state.started());
        wait(_platform->restoreSession(_run->auth));
        QTRY_VERIFY(_run->plan.phase() == LoadPhase::ready);
        // The mark of the last copy is written after the copy itself.
        QTRY_VERIFY(_platform->store.values.contains(LocalPlanCopy::lastName));
        QVERIFY(QFile::exists(_run->planCopy.pathOf(user, workspace)));
        _run.reset();
    }

    bool copyKept() const {
        return QFile::exists(
            LocalPlanCopy(_platform->copies.path(), _platform->store).pathOf(user, workspace));
    }

private Q_SLOTS:
    void init() {
        _platform = std::make_unique<StackPlatform>();
        AccountState& account = service().world.account;
        account.userId = user.toStdString();
        account.workspace.name = "Kafe";
        account.legalDocuments.clear();
        account.consents.clear();
        service().put(
            {makeItem("p1", ItemType::post, addDays(TurkeyClock().today(), 1).toStdString(), "12:00")});
        service().item("p1").title = "Eski başlık";
    }
    void cleanup() {
        _run.reset();
        _platform.reset();
    }

    void start_data() {
        QTest::addColumn<Between>("between");
        QTest::addColumn<bool>("copyAtRestore");
        QTest::addColumn<bool>("freshPlan");
        // Whether a copy of this user's first workspace is on the disk at the end.
        QTest::addColumn<bool>("copyAfter");

        QTest::newRow("no copy") << Between::noCopy << false << true << true;
        QTest::newRow("copy of this user") << Between::nothing << true << true << true;
        // Only the session that saved a copy is ever offered one; a service that names someone else
        // takes the copy off the screen and off the disk at its first answer.
        QTest::newRow("copy of another user") << Between::otherUser << true << true << false;
        QTest::newRow("workspace being deleted") << Between::workspaceDeleted << true << true << false;
        QTest::newRow("copy tampered with") << Between::tampered << false << true << true;
        QTest::newRow("service down") << Between::serviceDown << true << false << true;
        QTest::newRow("session refused") << Between::sessionRefused << true << false << false;
    }
    void start() {
        QFETCH(Between, between);
        QFETCH(bool, copyAtRestore);
        QFETCH(bool, freshPlan);
        QFETCH(bool, copyAfter);

        if (between == Between::noCopy) {
            service().admit(QStringLiteral("a1"), QStringLiteral("r1"));
            _platform->store.values[AuthRepository::accessKey] = QStringLiteral("a1");
            _platform->store.values[AuthRepository::refreshKey] = QStringLiteral("r1");
        } else {
            runOnceAndQuit();
        }
        service().item("p1").title = "Yeni başlık";
        switch (between) {
        case Between::otherUser:
            service().world.account.userId = "u-mehmet";
            break;
        case Between::workspaceDeleted: {
            Me me = service().world.account.me();
            WorkspaceSummary deleting = me.workspaces.front();
            deleting.deletionPending = true;
            WorkspaceSummary other = me.workspaces.front();
            other.id = "w2";
            service().world.account.listedWorkspaces = std::vector{deleting, other};
            service().world.account.workspace.id = "w2";
            break;
        }
        case Between::tampered: {
            QFile file(LocalPlanCopy(_platform->copies.path(), _platform->store).pathOf(user, workspace));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
            file.seek(0);
            file.write(bytes);
            break;
        }
        case Between::serviceDown:
            service().unreachable = true;
            break;
        case Between::sessionRefused:
            // The service no longer knows the stored session.
            _platform->store.values[AuthRepository::accessKey] = QStringLiteral("a-gone");
            _platform->store.values[AuthRepository::refreshKey] = QStringLiteral("r-gone");
            break;
        case Between::noCopy:
        case Between::nothing:
            break;
        }

        _run = std::make_unique<Run>(*_platform);
        std::optional<bool> copyShown;
        QString titleShown;
        BootPhase phaseShown = BootPhase::idle;
        QObject::connect(&_run->auth, &AuthRepository::changed, &_run->auth, [&] {
            if (_run->auth.status() != AuthStatus::signedIn || copyShown)
                return;
            // The moment the session is restored: the shell and every tab can draw from what is here.
            copyShown = _run->plan.fromCopy().has_value();
            phaseShown = _run->app.phase();
            if (const Item* item = _run->plan.byId(QStringLiteral("p1")))
                titleShown = QString::fromStdString(item->title);
        });
        _run->state.start();
        QTRY_VERIFY(_run->state.started());
        QCOMPARE(copyShown.value_or(false), copyAtRestore);
        if (copyAtRestore) {
            QCOMPARE(titleShown, QStringLiteral("Eski başlık"));
            QCOMPARE(phaseShown, BootPhase::ready);
        }

        if (freshPlan) {
            QTRY_VERIFY(_run->plan.phase() == LoadPhase::ready && !_run->plan.fromCopy());
            QCOMPARE(_run->plan.byId(QStringLiteral("p1"))->title, std::string("Yeni başlık"));
            QCOMPARE(_run->plan.heldBack(), QString());
            QCOMPARE(_run->plan.copyLine(), QString());
        }
        if (between == Between::sessionRefused) {
            QTRY_COMPARE(_run->auth.status(), AuthStatus::signedOut);
            QVERIFY(!_run->plan.workspaceId());
        }
        QTRY_COMPARE(copyKept(), copyAfter);
        if (between == Between::sessionRefused) {
            QTRY_VERIFY(!_platform->store.values.contains(LocalPlanCopy::keyName));
            QVERIFY(!_platform->store.values.contains(LocalPlanCopy::lastName));
        }
        if (between == Between::otherUser || between == Between::workspaceDeleted) {
            // The old copy went; the plan now on screen is kept in its place.
            const QString kept = between == Between::otherUser ? QStringLiteral("u-mehmet") : user;
            const QString keptWorkspace = between == Between::otherUser ? workspace : QStringLiteral("w2");
            QTRY_COMPARE(_platform->store.values[LocalPlanCopy::lastName], kept + u'\n' + keptWorkspace);
        }
    }

    // While the service cannot be reached the copy stays, says so, and nothing can change the plan;
    // when it answers again, the fresh plan replaces the copy and the actions come back.
    void offlineUntilTheServiceAnswers() {
        runOnceAndQuit();
        service().unreachable = true;
        _run = std::make_unique<Run>(*_platform);
        _run->state.start();
        QTRY_VERIFY(_run->plan.offline());
        QCOMPARE(_run->app.phase(), BootPhase::ready);
        QVERIFY(_run->plan.copyLine().startsWith(QStringLiteral("Bağlantı yok · Son güncelleme: ")));
        QCOMPARE(_run->plan.heldBack(), PlanStore::offlineHeldText);

        const Item item = *_run->plan.byId(QStringLiteral("p1"));
        QCOMPARE(wait(_run->plan.approve(item)), std::nullopt);
        QCOMPARE(wait(_run->plan.toggleDay(TurkeyClock().today())), std::nullopt);
        QCOMPARE(_run->plan.toast().value()->message, PlanStore::offlineHeldText);

        service().unreachable = false;
        QTRY_VERIFY_WITH_TIMEOUT(!_run->plan.fromCopy(), 10000);
        QCOMPARE(_run->plan.heldBack(), QString());
        QVERIFY(service().requestsTo("/approve").empty());
        QVERIFY(wait(_run->plan.approve(*_run->plan.byId(QStringLiteral("p1")))).has_value());
    }
};

QTEST_GUILESS_MAIN(TestPlanCopyStart)
#include "test_plan_copy_start.moc"

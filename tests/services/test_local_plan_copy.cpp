/*
 * Saves café plan snapshots through LocalPlanCopy into a temporary folder, then checks what a
 * later load returns and what is left on disk. The tests share one fixture snapshot and compare
 * whole values, so a field lost on the way to disk and back shows up as an inequality. Between
 * save and load they interfere with the file, with the key held in a MemorySecureStore, or with
 * the lifetime of the objects themselves. Saves and loads are tasks, mostly driven to their end by
 * wait(); a few are deliberately left pending so that a second operation overlaps them. The folder
 * is removed before each test, which is what lets the tests count files exactly.
 */
#include "cafe_workspace.h"
#include "memory_secure_store.h"
#include "services/local_plan_copy.h"
#include "test_items.h"
#include "wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <memory>

namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
// Used as a mask: QFile::permissions also reports the ReadUser, WriteUser and ExeUser flags for
// the current user, and these would make a direct comparison with ownerOnly fail.
constexpr auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                          QFile::ExeOther;

// Serves twice: as an item's title in the snapshot, and as the text that must not be found in the
// raw bytes of the saved file.
const std::string secretTitle = "Şubat'ın ilk kahvesi: çikolatalı ığdır kayısısı";

// A café's plan as a boot and a refresh leave it: Turkish text throughout, optional fields both set
// and unset, and a value passed through untouched.
PlanSnapshot cafeSnapshot(std::string userId = "u-ayse", std::string workspaceId = "w1") {
    // Both ids are repeated in the nested parts (me, its workspace summary, the workspace, the
    // brand). Keep them in step, so that a snapshot for "w2" differs from one for "w1" in its ids
    // alone.
    PlanSnapshot snapshot{};
    snapshot.userId = userId;
    snapshot.workspaceId = workspaceId;
    snapshot.takenAt = "2026-03-02T07:00:00.000Z";
    snapshot.me.userId = userId;
    snapshot.me.displayName = "Ayşe Yılmaz";
    snapshot.me.preferences.theme = PreferencesTheme::dark;
    WorkspaceSummary summary{};
    summary.id = workspaceId;
    summary.name = "Kahve Durağı";
    summary.onboardingCompletedAt = "2026-01-10T09:00:00Z";
    summary.planStartDate = "2026-01-12";
    snapshot.me.workspaces = {summary};
    snapshot.workspace = cafe();
    snapshot.workspace.id = workspaceId;
    snapshot.workspace.audiences = {"öğrenciler", "çalışanlar"};

    Item rich = makeItem("i1", ItemType::post, "2026-03-02", "12:30");
    rich.title = secretTitle;
    rich.kicker = "Güne başlarken";
    rich.firstComment = "İlk yorum 🙂";
    rich.specialDayId = 7;
    rich.samplePages = OrderedJson::parse(R"([{"page":1,"text":"Üç çeşit şurup"}])");
    rich.tags = {"kahve", "kış"};
    // Values are given by position and follow the member order of Visual. They mix negative, zero
    // and positive numbers, so a sign or a zero dropped in writing breaks the equality check.
    rich.visual = Visual{VisualLook::warm,     60, 5, -3, 0, 0, 12, 4, 0, 10, 2, VisualTrend::film,
                         VisualTexture::grain, 30};
    snapshot.planItems = {rich, makeItem("i2", ItemType::story, "2026-03-03", "09:00", ItemStatus::draft)};
    snapshot.libraryItems = {makeItem("i3", ItemType::reel)};
    Item showcase = makeItem("v1");
    showcase.shelf = ItemShelf::vitrin;
    showcase.templateKey = "sabah-1";
    snapshot.vitrinItems = {showcase};
    // Left empty on purpose: an empty list has to come back as an empty list too.
    snapshot.sosyalItems = {};
    snapshot.lockedDays = {"2026-03-07", "2026-03-08"};
    snapshot.platforms = {instagramPlatform()};
    snapshot.times = cafeTimes();
    SpecialDay women{};
    women.id = 7;
    women.startDate = women.endDate = "2026-03-08";
    women.name = "Dünya Kadınlar Günü";
    women.short_ = "Kadınlar Günü";
    women.allSectors = true;
    snapshot.specialDays = {women};
    ConnectionCard instagram{};
    instagram.account = "@kahveduragi";
    instagram.status = ConnectionCardStatus::active;
    snapshot.cards = {instagram,
                      ConnectionCard{ConnectionCardProvider::canva, ConnectionCardAvailability::soon,
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt}};
    BrandBundle brand{};
    brand.workspaceId = workspaceId;
    brand.name = "Kahve Durağı";
    brand.sectorId = "cafe";
    brand.revision = 3;
    snapshot.brand = brand;
    return snapshot;
}

// A file that cannot be opened reads as empty, just like a file without content. Tests that go on
// to use the bytes check their size first.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QFile closes when the function returns, which flushes the bytes before a following load
// opens the same path.
void writeAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QString anotherKey() {
    // 32 bytes are filled as 8 quint32 values of 4 bytes each, then turned into 44 characters of
    // base64.
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    return QString::fromLatin1(key.toBase64());
}

// The first five values change the file's bytes; wrongKey and keyGone leave the file as it was and
// change only the store.
enum class Damage { flippedByte, flippedTag, truncated, empty, garbage, wrongKey, keyGone };

} // namespace

// Lets QTest carry Damage in a data column. The macro has to stand at global scope, after the enum
// and outside the namespace.
Q_DECLARE_METATYPE(Damage)

class TestLocalPlanCopy : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QString folder() const { return _dir.filePath(QStringLiteral("copies")); }
    void clearFolder() { QDir(folder()).removeRecursively(); }
    // Hidden files are listed too, so a leftover with a leading dot would also upset the counts.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    // Runs before each test and before each data row. It removes the folder itself, so the first
    // save of a test starts without one.
    void init() { clearFolder(); }

    void roundTripIsSealedAndPrivate() {
        MemorySecureStore store;
        store.asynchronous = true;
        LocalPlanCopy copy(folder(), store);
        const PlanSnapshot snapshot = cafeSnapshot();
        wait(copy.save(snapshot));

        const auto loaded = wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1")));
        QVERIFY(loaded);
        // Compares the whole snapshot, so a field newly added to the fixture is covered without
        // another check here.
        QVERIFY(*loaded == snapshot);
        QCOMPARE(loaded->takenAtUtc(), QDateTime(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC));

        const QString path = copy.pathOf(QStringLiteral("u-ayse"), QStringLiteral("w1"));
        QCOMPARE(files(), QStringList{QFileInfo(path).fileName()});
        const QString name = QFileInfo(path).fileName();
        QVERIFY(!name.contains(u"ayse") && !name.contains(u"w1"));
        const QByteArray content = readAll(path);
        // The last entry is a member name, not a value: the structure of the plan must be as
        // unreadable in the file as its text.
        for (const QByteArray& plain : {QByteArray::fromStdString(secretTitle), QByteArrayLiteral("Kahve"),
                                        QByteArrayLiteral("u-ayse"), QByteArrayLiteral("planItems")})
            QVERIFY2(!content.contains(plain), plain.constData());
        QCOMPARE(QFile::permissions(path) & everyone, ownerOnly);
        // The owner also needs the execute bit on a folder, since without it the files inside
        // cannot be reached.
        QCOMPARE(QFile::permissions(folder()) & everyone, ownerOnly | QFile::ExeOwner);
        QVERIFY(store.values.contains(LocalPlanCopy::keyName));

        // The next run of the program, with the same store.
        LocalPlanCopy again(folder(), store);
        // An empty optional never equals a snapshot, so this one comparison also fails when
        // nothing was loaded.
        QVERIFY(wait(again.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))) == snapshot);
    }

    void otherOwnersGetNothing_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("workspace");
        QTest::newRow("another user") << QStringLiteral("u-mehmet") << QStringLiteral("w1");
        QTest::newRow("another workspace") << QStringLiteral("u-ayse") << QStringLiteral("w2");
    }
    void otherOwnersGetNothing() {
        QFETCH(QString, user);
        QFETCH(QString, workspace);
        MemorySecureStore store;
        LocalPlanCopy copy(folder(), store);
        wait(copy.save(cafeSnapshot()));
        const QString own = copy.pathOf(QStringLiteral("u-ayse"), QStringLiteral("w1"));

        QVERIFY(!wait(copy.load(user, workspace)));
        // The copy put under the other's name does not open for them either, and goes.
        const QString moved = copy.pathOf(user, workspace);
        // QFile::copy refuses to overwrite, so success also shows that the two owners have
        // different paths and that the load before left no file there.
        QVERIFY(QFile::copy(own, moved));
        QVERIFY(!wait(copy.load(user, workspace)));
        QVERIFY(!QFile::exists(moved));
        // The owner's file must survive the refusal: only the one under the wrong name is removed.
        QVERIFY(wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))));
    }

    void damagedCopyIsDeleted_data() {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("a byte of the text changed") << Damage::flippedByte;
        QTest::newRow("a byte of the tag changed") << Damage::flippedTag;
        QTest::newRow("cut short") << Damage::truncated;
        QTest::newRow("empty") << Damage::empty;
        QTest::newRow("garbage") << Damage::garbage;
        QTest::newRow("another key in the store") << Damage::wrongKey;
        QTest::newRow("the key gone from the store") << Damage::keyGone;
    }
    void damagedCopyIsDeleted() {
        QFETCH(Damage, damage);
        MemorySecureStore store;
        const QString path =
            LocalPlanCopy(folder(), store).pathOf(QStringLiteral("u-ayse"), QStringLiteral("w1"));
        {
            // The saving object ends with this block, so the load further down goes through a new
            // one that has to get its key from the store.
            LocalPlanCopy copy(folder(), store);
            wait(copy.save(cafeSnapshot()));
        }
        QByteArray content = readAll(path);
        // Leaves room for each kind of damage: with 101 bytes, the middle byte is index 50, the
        // last is index 100, and cutting 40 still leaves 61.
        QVERIFY(content.size() > 100);
        switch (damage) {
        case Damage::flippedByte:
            // XOR with a non-zero mask always changes the byte, whatever its value was, so the
            // damage can never be a no-op.
            content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 0x01);
            break;
        case Damage::flippedTag:
            content[content.size() - 1] = static_cast<char>(content[content.size() - 1] ^ 0x80);
            break;
        case Damage::truncated:
            content.chop(40);
            break;
        case Damage::empty:
            content.clear();
            break;
        case Damage::garbage:
            content = QByteArrayLiteral("{\"userId\":\"u-ayse\"}");
            break;
        case Damage::wrongKey:
            store.values[LocalPlanCopy::keyName] = anotherKey();
            break;
        case Damage::keyGone:
            store.values.erase(LocalPlanCopy::keyName);
            break;
        }
        // For wrongKey and keyGone this writes back the same bytes, so the refusal can only come
        // from the store.
        writeAll(path, content);

        LocalPlanCopy copy(folder(), store);
        QVERIFY(!wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))));
        QVERIFY(!QFile::exists(path));
    }

    void unreadableStoreKeepsTheCopy() {
        // A keyring that is locked now may open later: the copy stays, and nothing new is written.
        MemorySecureStore store;
        const QString path =
            LocalPlanCopy(folder(), store).pathOf(QStringLiteral("u-ayse"), QStringLiteral("w1"));
        {
            LocalPlanCopy copy(folder(), store);
            wait(copy.save(cafeSnapshot()));
        }
        const QByteArray before = readAll(path);
        QVERIFY(!before.isEmpty());

        // Set only after the first save has stored its key and file. The new object below then
        // meets the failure on its own first read.
        store.failReads = true;
        LocalPlanCopy copy(folder(), store);
        QVERIFY(!wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))));
        // Uses another workspace so that a wrongly written copy would appear as a second file.
        wait(copy.save(cafeSnapshot("u-ayse", "w2")));
        QCOMPARE(files().size(), 1);
        QCOMPARE(readAll(path), before);
    }

    void laterSaveWins() {
        MemorySecureStore store;
        store.asynchronous = true; // the first save waits for its key while the second is asked for
        LocalPlanCopy copy(folder(), store);
        PlanSnapshot older = cafeSnapshot();
        PlanSnapshot newer = cafeSnapshot();
        // Leaves one plan item instead of two, so the snapshots differ in content as well as in
        // time.
        newer.planItems.pop_back();
        newer.takenAt = "2026-03-02T07:05:00.000Z";
        auto first = copy.save(older);
        auto second = copy.save(newer);
        wait(std::move(second));
        wait(std::move(first));
        QVERIFY(wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))) == newer);
        // Two overlapping saves must share one new key. If each made its own, the log would hold
        // two writes and one key would replace the other.
        QCOMPARE(store.log.count(QStringLiteral("write ") + LocalPlanCopy::keyName), 1);
    }

    // At exit the copy and its store go while a save's file work still runs: the save ends where it
    // is, touching neither (the mark it would write goes to a store that is gone).
    void saveOutlivedByItsOwner() {
        auto store = std::make_unique<MemorySecureStore>();
        auto copy = std::make_unique<LocalPlanCopy>(folder(), *store);
        auto saving = copy->save(cafeSnapshot());
        // The copy goes before the store because it was built on a reference to it.
        copy.reset();
        store.reset();
        QThreadPool::globalInstance()->waitForDone();
        // Lets the event loop deliver whatever the finished worker posted to this thread. Without
        // it, the task would look unfinished merely because nothing had run yet.
        QTest::qWait(20);
        QVERIFY(!saving.isReady());
    }

    void unwritableSnapshotTakesTheOldCopy() {
        // A word the service sent that this version does not know cannot be written back.
        MemorySecureStore store;
        LocalPlanCopy copy(folder(), store);
        wait(copy.save(cafeSnapshot()));
        PlanSnapshot strange = cafeSnapshot();
        // One unwritable item is enough to reject the whole snapshot, and the good file from the
        // first save must go as well rather than be loaded later as the current plan.
        strange.planItems.front().status = ItemStatus::unknown;
        wait(copy.save(strange));
        QVERIFY(files().isEmpty());
        QVERIFY(!wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))));
    }

    void forgetAllRemovesCopiesAndKey() {
        MemorySecureStore store;
        store.asynchronous = true;
        LocalPlanCopy copy(folder(), store);
        wait(copy.save(cafeSnapshot("u-ayse", "w1")));
        wait(copy.save(cafeSnapshot("u-ayse", "w2")));
        QCOMPARE(files().size(), 2);

        // A save still waiting when the user signs out never writes after it.
        auto pending = copy.save(cafeSnapshot("u-ayse", "w3"));
        wait(copy.forgetAll());
        // The overtaken save still has to finish, only without leaving a file; the count below
        // would reveal one for "w3".
        wait(std::move(pending));
        QVERIFY(files().isEmpty());
        QVERIFY(!store.values.contains(LocalPlanCopy::keyName));
        QVERIFY(!wait(copy.load(QStringLiteral("u-ayse"), QStringLiteral("w1"))));

        // The next user starts afresh with a key of their own.
        wait(copy.save(cafeSnapshot("u-mehmet", "w9")));
        // The same object stays usable after forgetAll, although the key it used before is no
        // longer in the store.
        QVERIFY(wait(copy.load(QStringLiteral("u-mehmet"), QStringLiteral("w9"))));
    }
};

// Runs the tests under QCoreApplication, which gives the tasks an event loop without needing a
// display. The moc include after it is required because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestLocalPlanCopy)
#include "test_local_plan_copy.moc"

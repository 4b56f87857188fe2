// What the desktop's notifications tell, over the demo service in-process: the three kinds and the
// place each opens, nothing while the window is active, a renewal told once per change, the
// reminder's timing on the clock, the off switch and the first notice's sentence.

#include "cafe_workspace.h"
#include "service_stack.h"
#include "state/desktop_notices.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Keeps notices in the order they were told instead of showing them. Tests emit its inherited
// chosen signal to play the user's click on a notice.
class RecordingNotifier final : public DesktopNotifier {
public:
    std::vector<Notice> told;
    void notify(const Notice& notice) override { told.push_back(notice); }
};

// Monday 2 March 2026 in Turkey, at the wall-clock time the test sets; the café posts on weekdays at
// 12:00 (a post and a story) and from 19:00 (any kind).
struct Clock {
    // 07:00 UTC is 10:00 in Turkey, early enough that no reminder is due when a test begins. The
    // time sits behind a shared pointer so that clocks already handed out follow later changes.
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(QDate(2026, 3, 2), QTime(7, 0), Qt::UTC);
    TurkeyClock turkey() const {
        // The lambda holds its own share of the time, so the clock may outlive this struct. It
        // keeps following that one time, which is why init replaces _clock before it builds the
        // stack.
        return TurkeyClock([now = now] { return *now; });
    }
    // Takes a Turkish wall-clock time on the fixed day: "11:30" sets 08:30 UTC. It can be const
    // because it changes the time pointed to, not the pointer.
    void at(const QString& time) const {
        *now = *TurkeyClock::instantOf(QStringLiteral("2026-03-02T") + time);
    }
};

// The done flag is what makes an item approved, and an approved item fills a posting slot of its
// day.
Item approvedAt(const std::string& id, ItemType type, const std::string& time) {
    Item item = makeItem(id, type, "2026-03-02", time);
    item.done = true;
    return item;
}

// Everything but the status is fixed, so putting a second card reads as a change to the same
// connection.
ConnectionCard instagram(ConnectionCardStatus status) {
    ConnectionCard card{};
    card.provider = ConnectionCardProvider::instagram;
    card.availability = ConnectionCardAvailability::available;
    card.connectionId = "con_9";
    card.account = "@kahveduragi";
    card.status = status;
    return card;
}

} // namespace

class TestDesktopNotices : public QObject {
    Q_OBJECT

    Clock _clock;
    std::unique_ptr<ServiceStack> _s;
    RecordingNotifier _notifier;
    // Read through a lambda at the moment of each check, so a test can send the window to the
    // background after the notices are built.
    bool _active = false;
    std::unique_ptr<DesktopNotices> _notices;

    // Calling this again within a test plays a restart of the application: the new object knows
    // only what the store has kept.
    void makeNotices() {
        // The timer's own checks stay out of the way: the test moves the clock and checks.
        _notices = std::make_unique<DesktopNotices>(
            _s->plan, _s->render, _notifier, _s->store, _clock.turkey(), [this] { return _active; }, 1h);
        wait(_notices->load());
    }
    // Call it after the service has been filled, since the plan is read here.
    void open() {
        wait(_s->plan.open(cafe()));
        QCOMPARE(_s->plan.phase(), LoadPhase::ready);
    }
    // The picture of approved post "p1" fails to be prepared.
    void failPicture() {
        // The plan must already be open with p1 in it, because the lookup is dereferenced.
        _s->render.enqueue(QStringLiteral("w1"), *_s->plan.byId(QStringLiteral("p1")));
        // The answer below belongs to the job in progress, so one has to be current before it is
        // given.
        QTRY_VERIFY(_s->render.current().has_value());
        _s->render.pageAnswered(QStringLiteral(
            R"({"type":"quorvanel:render","ok":false,"code":"quota_reached","message":"Bugünlük sınır doldu."})"));
        // Once the queue has stopped, callers can count the notices straight away.
        QTRY_VERIFY(!_s->render.isPumping());
    }

private Q_SLOTS:
    void init() {
        _clock = Clock();
        _s = std::make_unique<ServiceStack>(_clock.turkey(), StackTiming{.mediaTimeout = 100ms});
        _s->signIn();
        // QTest runs all tests on one object, so notices from the test before would still be here.
        _notifier.told.clear();
        _active = false;
        // A computer that has shown a notice before; the first notice's sentence has a test of its own.
        _s->store.values[DesktopNotices::introducedKey] = QStringLiteral("yes");
        makeNotices();
    }
    // The notices were built on the stack's plan, render queue and store, so they go first.
    void cleanup() {
        _notices.reset();
        _s.reset();
    }

    void whatIsTold_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("opens");
        for (const bool active : {false, true}) {
            const char* when = active ? " while active" : "";
            // The middle sentence is the message failPicture passes in; the sentences around it
            // are the application's own.
            QTest::addRow("picture%s", when)
                << "picture" << active << "Yeni sezon p1"
                << "Görsel hazırlanamadı. Bugünlük sınır doldu. Onayınız duruyor."
                << "item p1";
            QTest::addRow("connection%s", when)
                << "connection" << active << "Instagram bağlantısı yenilenmeli"
                << "Instagram bağlantınızın yenilenmesi gerekiyor. Bağlı hesaplar’dan yenileyebilirsiniz."
                << "accounts";
            QTest::addRow("reminder%s", when) << "reminder" << active << "Bugün 12:00’de paylaşım saati"
                                              << "Henüz onaylanmış bir içerik yok. Öneri: “Yeni sezon a”."
                                              << "home";
        }
    }
    void whatIsTold() {
        QFETCH(QString, kind);
        QFETCH(bool, active);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, opens);
        _active = active;
        if (kind == u"picture") {
            _s->service.put({approvedAt("p1", ItemType::post, "19:00")});
            open();
            failPicture();
        } else if (kind == u"connection") {
            // Already in need of renewal when the plan is first read: this is told without an
            // earlier, working state to compare with.
            _s->service.world.connections.put(instagram(ConnectionCardStatus::needsReauth));
            open();
        } else {
            // Left in the library and not approved, the item fills no slot and turns up as the
            // suggestion in the reminder's text.
            _s->service.putOn("library", {makeItem("a")});
            open();
            _clock.at(QStringLiteral("11:30"));
            _notices->checkReminder();
        }
        // Nothing was told, so the test must end before it reads the first notice.
        if (active) {
            QCOMPARE(_notifier.told.size(), size_t(0));
            return;
        }
        QCOMPARE(_notifier.told.size(), size_t(1));
        const Notice& told = _notifier.told.front();
        QCOMPARE(told.kind, kind);
        QCOMPARE(told.title, title);
        QCOMPARE(told.body, body);

        // All three signals write to one list, so the comparison also proves that the other two
        // stayed silent.
        QStringList opened;
        connect(_notices.get(), &DesktopNotices::openItem, this,
                [&](const QString& id) { opened << "item " + id; });
        connect(_notices.get(), &DesktopNotices::openAccounts, this, [&] { opened << "accounts"; });
        connect(_notices.get(), &DesktopNotices::openHome, this, [&] { opened << "home"; });
        Q_EMIT _notifier.chosen(told.action);
        QCOMPARE(opened, QStringList{opens});
    }

    // The count goes 1 at opening, 1 after a refresh with the same status, 1 when the connection
    // works again, 2 when it needs renewal anew, and still 2 after one more refresh.
    void renewalIsToldOncePerChange() {
        _s->service.world.connections.put(instagram(ConnectionCardStatus::needsReauth));
        open();
        wait(_s->plan.refresh());
        QCOMPARE(_notifier.told.size(), size_t(1));
        _s->service.world.connections.put(instagram(ConnectionCardStatus::active));
        wait(_s->plan.refresh());
        QCOMPARE(_notifier.told.size(), size_t(1));
        _s->service.world.connections.put(instagram(ConnectionCardStatus::needsReauth));
        wait(_s->plan.refresh());
        wait(_s->plan.refresh());
        QCOMPARE(_notifier.told.size(), size_t(2));
    }

    // An empty "early" skips the check that must stay silent, and an empty "title" means that
    // nothing is told at all.
    void reminderTiming_data() {
        QTest::addColumn<QStringList>("approved");
        QTest::addColumn<QString>("early");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("title");
        // The reminder comes half an hour ahead: silent at 11:29, told at 11:30 for the 12:00
        // slot.
        QTest::newRow("the day's first slot") << QStringList() << "11:29"
                                              << "11:30"
                                              << "Bugün 12:00’de paylaşım saati";
        // The story at 12:10 still fills the noon slot. With post and story both there, 11:30 is
        // silent and the 19:00 slot is told at 18:30.
        QTest::newRow("filled slots are passed over") << QStringList{"post 12:00", "story 12:10"} << "11:30"
                                                      << "18:30"
                                                      << "Bugün 19:00’da paylaşım saati";
        // At 12:10 the half hour's notice has passed but the window is still open, so the reminder
        // names 12:15, a time still ahead.
        QTest::newRow("a window already begun, at once") << QStringList() << QString() << "12:10"
                                                         << "Bugün 12:15’te paylaşım saati";
        // The reel fills the evening slot, which takes any kind, so even 18:30 brings nothing.
        QTest::newRow("nothing open today")
            << QStringList{"post 12:00", "story 12:00", "reel 19:30"} << QString() << "18:30" << QString();
    }
    void reminderTiming() {
        QFETCH(QStringList, approved);
        QFETCH(QString, early);
        QFETCH(QString, due);
        QFETCH(QString, title);
        std::vector<Item> items;
        for (const QString& approval : approved) {
            const QStringList parts = approval.split(u' ');
            // "post 12:00" becomes item "post1" at 12:00. A row must not name a kind twice, or two
            // items would share an id.
            items.push_back(approvedAt(parts[0].toStdString() + "1",
                                       wire::fromWire<ItemType>(parts[0].toStdString()),
                                       parts[1].toStdString()));
        }
        _s->service.put(items);
        open();
        if (!early.isEmpty()) {
            _clock.at(early);
            _notices->checkReminder();
            QCOMPARE(_notifier.told.size(), size_t(0));
        }
        _clock.at(due);
        _notices->checkReminder();
        // The second check at the same time must not tell the slot again.
        _notices->checkReminder();
        QCOMPARE(_notifier.told.size(), size_t(title.isEmpty() ? 0 : 1));
        if (!title.isEmpty())
            QCOMPARE(_notifier.told.front().title, title);
    }

    // Due while the user looks at the window: told once it goes to the background, before the slot.
    void reminderWaitsForTheBackground() {
        open();
        _active = true;
        _clock.at(QStringLiteral("11:30"));
        // A check made while the window is active must not use up the reminder, or the one at
        // 11:40 would find nothing left to tell.
        _notices->checkReminder();
        QCOMPARE(_notifier.told.size(), size_t(0));
        _active = false;
        _clock.at(QStringLiteral("11:40"));
        _notices->checkReminder();
        QCOMPARE(_notifier.told.size(), size_t(1));
        // With no item in the plan there is no suggestion, so the text ends after its first
        // sentence.
        QCOMPARE(_notifier.told.front().body, QStringLiteral("Henüz onaylanmış bir içerik yok."));
    }

    void firstNoticeSaysHowToTurnThemOffAndTheSwitchIsKept() {
        // init has already built notices that loaded the mark, so it is erased and they are built
        // anew.
        _s->store.values.erase(DesktopNotices::introducedKey);
        makeNotices();
        // No choice is stored yet, and that counts as on.
        QVERIFY(_notices->enabled());
        _s->service.put({approvedAt("p1", ItemType::post, "19:00")});
        _s->service.world.connections.put(instagram(ConnectionCardStatus::needsReauth));
        open();
        failPicture();
        // The connection is told while the plan opens and the picture after it, so only the
        // connection's notice carries the sentence.
        QCOMPARE(_notifier.told.size(), size_t(2));
        QVERIFY(
            _notifier.told[0].body.endsWith(u"\nBildirimleri hesap menüsündeki “Bildirimler” anahtarından "
                                            u"kapatabilirsiniz."));
        QVERIFY(!_notifier.told[1].body.contains(DesktopNotices::offHint));
        // The mark may reach the store a little after the notice is told, hence the retry.
        QTRY_COMPARE(_s->store.values[DesktopNotices::introducedKey], QStringLiteral("yes"));

        // Turned off, on this computer: nothing is told, in this run and the next.
        QSignalSpy switched(_notices.get(), &DesktopNotices::enabledChanged);
        wait(_notices->setEnabled(false));
        QCOMPARE(switched.size(), 1);
        QCOMPARE(_s->store.values[DesktopNotices::enabledKey], QStringLiteral("off"));
        makeNotices();
        QVERIFY(!_notices->enabled());
        _clock.at(QStringLiteral("11:30"));
        _notices->checkReminder();
        // The connection has to work again in between, since a repeated need for renewal would be
        // silent even with notices on.
        _s->service.world.connections.put(instagram(ConnectionCardStatus::active));
        wait(_s->plan.refresh());
        _s->service.world.connections.put(instagram(ConnectionCardStatus::needsReauth));
        wait(_s->plan.refresh());
        // Still the two from before the switch, though both a reminder and a renewal had come due.
        QCOMPARE(_notifier.told.size(), size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotices)
#include "test_desktop_notices.moc"

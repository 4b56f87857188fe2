#include "platform/freed_heap.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// The pages of this process in memory, in MB.
[[maybe_unused]] double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

class TestFreedHeap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Freed small blocks that lie below one still in use stay with the C library until it is asked.
    void freedBlocksBelowAKeptOneGoBack() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer keeps freed blocks of its own");
#else
        constexpr size_t blocks = 10'000, blockSize = 4096; // 40 MB, each below the mmap threshold
        std::vector<std::unique_ptr<char[]>> freed;
        freed.reserve(blocks + 1);
        for (size_t i = 0; i <= blocks; ++i) {
            freed.emplace_back(new char[blockSize]);
            std::memset(freed.back().get(), int(i), blockSize);
        }
        // The last block, made after the others, holds the heap's top above them.
        const std::unique_ptr<char[]> kept = std::move(freed.back());
        freed.clear();
        const double before = residentMb();
        QVERIFY(releaseFreedHeap());
        const double after = residentMb();
        QVERIFY2(before - after > 30, qPrintable(QStringLiteral("%1 MB → %2 MB").arg(before).arg(after)));
#endif
    }

    // Changes close together make one release; a change after it makes the next one.
    void oneReleaseForASpellOfChanges() {
        int releases = 0;
        FreedHeapRelease release(std::chrono::milliseconds(1000), [&] { ++releases; });
        release.changed();
        release.changed();
        QTest::qWait(20);
        release.changed();
        QCOMPARE(releases, 0);
        QTRY_COMPARE(releases, 1);
        QTest::qWait(1200);
        QCOMPARE(releases, 1);
        release.changed();
        QTRY_COMPARE(releases, 2);
    }
};

QTEST_GUILESS_MAIN(TestFreedHeap)
#include "test_freed_heap.moc"

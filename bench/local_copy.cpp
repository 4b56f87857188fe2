// Times keeping and reading back the local copy of a plan: the sealed file of a snapshot with
// thousands of items, written and read on the worker. Prints the best of several runs.
//
//     local_copy [items=2000] [runs=10]

#include "services/local_plan_copy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// A store in memory, answering at once.
class BenchStore final : public SecureStore {
public:
    // The key is taken by value so that the coroutine keeps its own copy. Nothing here suspends,
    // and an unknown key gives an empty optional rather than an error.
    QCoro::Task<std::optional<QString>> read(QString key) override {
        const auto found = _values.find(key);
        co_return found == _values.end() ? std::nullopt : std::optional(found->second);
    }
    // Replaces a value already held under the key. The bare `co_return` is what makes the body a
    // coroutine, as it awaits nothing.
    QCoro::Task<> write(QString key, QString value) override {
        _values[key] = value;
        co_return;
    }
    QCoro::Task<> remove(QString key) override {
        _values.erase(key);
        co_return;
    }

private:
    std::map<QString, QString> _values;
};

// An item with every text of a real one filled in Turkish.
Item makeItem(int index) {
    const std::string number = std::to_string(index);
    // Days run from 1 to 28, with a zero put in front below 10: item 8 gives 2026-03-09 and item 9
    // gives 2026-03-10.
    const std::string date =
        "2026-03-" + std::string(index % 28 < 9 ? "0" : "") + std::to_string(1 + index % 28);
    Item item{};
    item.id = "itm_" + number;
    item.ideaId = "idea_" + std::to_string(index / 3);
    item.formatKey = "ig-post";
    item.platformId = "instagram";
    item.status = static_cast<ItemStatus>(index % 3);
    item.onPlan = true;
    item.date = date;
    item.time = "12:30";
    item.title = "Yeni sezonun ilk soğuk kahvesi " + number;
    item.kicker = "Haftanın önerisi";
    item.caption = "Güne güzel bir başlangıç için kapımız sabah 07:30’dan itibaren açık. Taze kavrulmuş "
                   "çekirdeklerimizle hazırladığımız filtre kahve, yanında ev yapımı kurabiyeyle geliyor. "
                   "Bu hafta sonu tüm sıcak içeceklerde ikinci fincan bizden!";
    item.alt = "Ahşap masada köpüklü bir fincan kahve ve yanında tarçınlı kurabiyeler";
    item.firstComment = "#kahve #kadıköy #kahvaltı #günaydın";
    item.photoPath = "workspaces/w1/photos/" + item.id + ".jpg";
    item.createdAt = date + "T09:00:00Z";
    item.updatedAt = item.createdAt;
    item.tags = {"kahve", "kahvaltı", "kadıköy"};
    item.visual = Visual{VisualLook::warm,     70,        5, -3, 0, 2, 12, 8, 0, 10, 0, VisualTrend::film,
                         VisualTexture::grain, index % 40};
    return item;
}

PlanSnapshot snapshotOf(int count) {
    PlanSnapshot snapshot{};
    // The user and workspace ids are the ones main passes to `load` and `pathOf`, so they have to
    // be changed together.
    snapshot.userId = "u1";
    snapshot.workspaceId = "w1";
    snapshot.takenAt = "2026-03-02T07:00:00.000Z";
    snapshot.me.userId = "u1";
    snapshot.workspace.id = "w1";
    snapshot.workspace.name = "Kahve Durağı";
    // Points into the local snapshot, so the pointers are good only until the return. The loop
    // deals the items out in turn: 2000 items put 500 in each list, and 5 put two in the plan list
    // and one in each of the others.
    std::vector<Item>* lists[] = {&snapshot.planItems, &snapshot.libraryItems, &snapshot.vitrinItems,
                                  &snapshot.sosyalItems};
    for (int i = 0; i < count; ++i)
        lists[i % 4]->push_back(makeItem(i));
    return snapshot;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    // `QCoro::waitFor` below spins an event loop, which needs the application object.
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 10;
    // Declared before the copy, as the store is, so that both outlive it. The folder is removed
    // with its contents when main returns.
    QTemporaryDir folder;
    BenchStore store;
    LocalPlanCopy copy(folder.path(), store);
    const PlanSnapshot snapshot = snapshotOf(count);

    double call = 1e300, save = 1e300, load = 1e300;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        // A QCoro task starts running at the call and goes on until it first suspends, so the time
        // up to the next line is the part spent on this thread. `save` is measured from the same
        // start and therefore includes it.
        auto saving = copy.save(snapshot);
        call = std::min(call, millisecondsSince(start)); // what the caller's thread spends before it goes on
        QCoro::waitFor(saving);
        save = std::min(save, millisecondsSince(start));

        start = std::chrono::steady_clock::now();
        auto loading = copy.load(QStringLiteral("u1"), QStringLiteral("w1"));
        const auto loaded = QCoro::waitFor(loading);
        load = std::min(load, millisecondsSince(start));
        // Checked after the clock has been read, so it adds nothing to the timing. An absent copy
        // or a different number of plan items ends the program with exit code 1 and no figures.
        if (!loaded || loaded->planItems.size() != snapshot.planItems.size())
            return 1;
    }
    const auto size = QFileInfo(copy.pathOf(QStringLiteral("u1"), QStringLiteral("w1"))).size();
    std::printf("local copy: %d items, %.2f MB sealed\n", count, static_cast<double>(size) / 1e6);
    std::printf("save, on the caller's thread: %8.2f ms\n", call);
    std::printf("save, until written:          %8.2f ms\n", save);
    std::printf("load, until read:             %8.2f ms\n", load);
    return 0;
}

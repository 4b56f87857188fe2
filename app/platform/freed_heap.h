#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

// Hands the pages of the heap that hold only freed blocks back to the system. The C library keeps
// them for the next allocations, so a day of plan reloads and screen rebuilds would otherwise stay
// at its highest mark. Returns whether the library could do it here.
bool releaseFreedHeap();

// Gives freed heap back once, a pause after the first change of a spell of work: changes within the
// pause join that release, the next change after it starts another.
class FreedHeapRelease final : public QObject {
    Q_OBJECT
public:
    using Release = std::function<void()>;

    explicit FreedHeapRelease(
        std::chrono::milliseconds pause, Release release = [] { releaseFreedHeap(); });

    // Something freed a good part of what it held (a plan reload, a page closed).
    void changed();

private:
    QTimer _pause;
    Release _release;
};

/*
 * Trims the C library's heap, directly or once a single-shot timer fires.
 */
#include "freed_heap.h"

#if defined(__GLIBC__) || defined(_WIN32)
#include <malloc.h>
#endif

bool releaseFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
    // True even when there was nothing to trim.
    return true;
#elif defined(_WIN32)
    return _heapmin() == 0;
#else
    return false;
#endif
}

FreedHeapRelease::FreedHeapRelease(std::chrono::milliseconds pause, Release release)
    : _release(std::move(release)) {
    _pause.setSingleShot(true);
    _pause.setInterval(pause);
    connect(&_pause, &QTimer::timeout, this, [this] { _release(); });
}

void FreedHeapRelease::changed() {
    // Restarting a running timer would let steady changes postpone the release indefinitely.
    if (!_pause.isActive())
        _pause.start();
}

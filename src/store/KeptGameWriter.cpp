#include "store/KeptGameWriter.h"

#include <new>

KeptGameWriter::KeptGameWriter(KeptGameStore store)
    : store_(std::move(store)), thread_([this] { run(); }) {}

KeptGameWriter::~KeptGameWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void KeptGameWriter::post(std::optional<KeptGameRecord> record) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace(std::move(record)); // an empty record too: it clears
    }
    wake_.notify_one();
}

void KeptGameWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !waiting_; });
}

int KeptGameWriter::writes() const {
    const std::lock_guard lock(mutex_);
    return writes_;
}

int KeptGameWriter::failures() const {
    const std::lock_guard lock(mutex_);
    return failures_;
}

// What waits is written even when stopping: a clear posted on the way out
// must reach the disk.
void KeptGameWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (!waiting_)
            return;
        const std::optional<KeptGameRecord> record = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        bool written = false;
        try {
            written = record ? store_.write(*record) : store_.clear();
        } catch (const std::bad_alloc&) {
            written = false; // the record on disk stays as it was
        }
        lock.lock();
        busy_ = false;
        ++(written ? writes_ : failures_);
        idle_.notify_all();
    }
}

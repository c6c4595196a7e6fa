#include "engine/render/PicturePreloader.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "engine/platform/WorkerPool.h"

namespace engine {

// Shared by the main thread and the worker that decodes it; whichever lets go last frees it.
struct PicturePreloader::Decode {
    // Whoever moves it from queued to started decodes it: a worker, or the main thread
    // when it needs the picture before a worker has reached it.
    enum State { Queued, Started, Dropped };
    std::atomic<int> state{Queued};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;    // guarded by mutex
    DecodeResult result;  // guarded by mutex until done

    bool claim() {
        int expected = Queued;
        return state.compare_exchange_strong(expected, Started);
    }
};

PicturePreloader::PicturePreloader() = default;

PicturePreloader::~PicturePreloader() {
    dropAll();
}

WorkerPool& PicturePreloader::workers() {
    if (!workers_) workers_ = std::make_unique<WorkerPool>(decodeThreadCount());
    return *workers_;
}

void PicturePreloader::start(const std::string& fullPath) {
    if (fullPath.empty() || pending_.contains(fullPath)) return;
    auto decode = std::make_shared<Decode>();
    pending_[fullPath] = decode;
    notPosted_.emplace_back(fullPath, std::move(decode));
}

void PicturePreloader::postStarted() {
    for (auto& started : notPosted_) {
        workers().post([fullPath = started.first, decode = started.second] {
            if (!decode->claim()) return;  // dropped, or the main thread took it over
            DecodeResult result = decodeImageFile(fullPath);
            std::lock_guard lock(decode->mutex);
            decode->result = std::move(result);
            decode->done = true;
            decode->finished.notify_all();
        });
    }
    notPosted_.clear();
}

std::optional<DecodeResult> PicturePreloader::take(const std::string& fullPath) {
    auto found = pending_.find(fullPath);
    if (found == pending_.end()) return std::nullopt;
    std::shared_ptr<Decode> decode = std::move(found->second);
    pending_.erase(found);
    // Still queued behind others: decoding it here is quicker than waiting for the queue.
    if (decode->claim()) return decodeImageFile(fullPath);
    std::unique_lock lock(decode->mutex);
    decode->finished.wait(lock, [&] { return decode->done; });
    return std::move(decode->result);
}

std::vector<std::pair<std::string, Image>> PicturePreloader::takeDecoded(std::size_t maxBytes) {
    std::vector<std::pair<std::string, Image>> decoded;
    std::size_t bytes = 0;
    for (auto entry = pending_.begin(); entry != pending_.end() && bytes < maxBytes;) {
        Decode& decode = *entry->second;
        std::unique_lock lock(decode.mutex);
        if (!decode.done || !decode.result.image) {
            ++entry;
            continue;
        }
        bytes += decode.result.image->rgba.size();
        decoded.emplace_back(entry->first, std::move(*decode.result.image));
        lock.unlock();
        entry = pending_.erase(entry);
    }
    return decoded;
}

void PicturePreloader::dropAll() {
    for (auto& [path, decode] : pending_) {
        int expected = Decode::Queued;
        decode->state.compare_exchange_strong(expected, Decode::Dropped);
    }
    pending_.clear();
    notPosted_.clear();
}

void PicturePreloader::waitUntilDecoded() {
    if (workers_) workers_->waitUntilIdle();
}

std::size_t PicturePreloader::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, decode] : pending_) {
        std::lock_guard lock(decode->mutex);
        if (decode->done && decode->result.image) bytes += decode->result.image->rgba.size();
    }
    return bytes;
}

}  // namespace engine

// Pictures decoded on worker threads before anyone asks for them, so that the frame that
// builds a scene finds them ready and only uploads them. Files are read and decoded off
// the main thread (SDL_image is safe there; nothing of the GL context is touched); the
// main thread takes a result, waiting for its worker when it is decoding it and decoding
// it itself when no worker has begun it, so a picture asked for is never missing and is
// never waited for longer than one decode. Main thread only, apart
// from the workers it owns.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/ImageCodec.h"

namespace engine {

class WorkerPool;

class PicturePreloader {
public:
    PicturePreloader();
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // Decodes the file at `fullPath` ahead unless it is already pending; the workers begin
    // it at the next postStarted().
    void start(const std::string& fullPath);
    // Hands the pictures started since the last call to the workers. Called once the frame
    // is drawn, so their decoding does not add to the memory and the cores of its drawing.
    void postStarted();
    bool isPending(const std::string& fullPath) const { return pending_.contains(fullPath); }
    // The decoded picture (or why it failed), waiting for its worker or decoding it here
    // if need be; nullopt when the file was never started or was dropped.
    std::optional<DecodeResult> take(const std::string& fullPath);
    // Pictures whose workers have finished decoding them, taken without waiting, until
    // they come to `maxBytes` of pixels (at least one, if any is ready). Failed decodes stay
    // for take() to report.
    std::vector<std::pair<std::string, Image>> takeDecoded(std::size_t maxBytes);
    // Forgets every picture not taken yet: a worker that has not begun one skips it, one
    // already decoded is freed.
    void dropAll();
    // Returns once every picture started so far is decoded (or skipped, if dropped).
    void waitUntilDecoded();

    std::size_t pendingCount() const { return pending_.size(); }
    // Decoded pixels waiting to be taken, in bytes.
    std::size_t decodedBytes() const;

private:
    struct Decode;
    WorkerPool& workers();

    std::map<std::string, std::shared_ptr<Decode>> pending_;
    std::vector<std::pair<std::string, std::shared_ptr<Decode>>> notPosted_;
    std::unique_ptr<WorkerPool>
        workers_;  // made on first use: a run that preloads nothing starts none
};

}  // namespace engine

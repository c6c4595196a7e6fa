// What the two configuration-answer targets share: a delegate that reads every field of
// every delivered record (so a dangling text or record shows up under the sanitizers), a
// small good cache answer to fall back on, the service set up once, and the per-input clean-up.
#pragma once

#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "ads/NetworkAdObj.h"
#include "config/PelkoHTTPServiceX.h"
#include "config/PelkoServiceDelegate.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "promo/CrossPromo.h"

namespace fuzz {

// A small good answer, so that the fallbacks the input triggers stay cheap: parsed answers
// are kept for the whole process on purpose, and the shipped default is large.
constexpr const char* kGoodCachedAnswer =
    R"({"crossPromoMode":false,"adPlacementPriorities":[{"adPlacementTag":"at_launch",)"
    R"("adPriorities":[{"adNetworkName":"ADMOB","adTypeTag":"Interstitial","priority":1}]}],)"
    R"("crossPromo":{"crossPromoDetails":[{"priority":1,"gameImpl":{)"
    R"("gameImplementationName":"Cached","icon":"http://127.0.0.1:1/c.png","link":"",)"
    R"("gameImplementationKey":"","packageName":""}}]}})";

class ReadingDelegate : public PelkoServiceDelegate {
public:
    std::size_t bytesSeen = 0;  // keeps the reads from being optimised away

    void onAdMediationResponse(engine::Dictionary* placements) override {
        if (!placements) return;
        for (const std::string& tag : placements->allKeys()) {
            auto* entries = placements->objectForKey<engine::Array>(tag);
            if (!entries) std::abort();  // every placement must hold an array
            for (std::size_t i = 0; i < entries->count(); ++i) {
                auto* entry = entries->at<NetworkAdObj>(i);
                if (!entry) std::abort();
                bytesSeen += std::strlen(entry->getAdName()) + std::strlen(entry->getAdType()) +
                             static_cast<std::size_t>(entry->getAdID() + entry->getAdPriority());
            }
        }
    }

    void onCrossPromoResponse(engine::Array* items, bool) override {
        if (!items) std::abort();  // the service promises an array, possibly empty
        int previousPriority = 0;
        for (std::size_t i = 0; i < items->count(); ++i) {
            auto* game = items->at<CrossPromo>(i);
            if (!game) std::abort();
            if (i > 0 && game->getPriority() < previousPriority) std::abort();  // sorted
            previousPriority = game->getPriority();
            for (engine::String* text :
                 {game->getName(), game->getImageUrl(), game->getLocalImagePath(),
                  game->getMarketUrl(), game->getGameImplementationKey(), game->getPackageName()}) {
                if (text) bytesSeen += std::strlen(text->c_str());
            }
        }
    }
};

// The configuration service the targets drive, with the delegate that reads its answers.
struct ServiceHarness {
    engine::RefPtr<PelkoHTTPServiceX> service;
    ReadingDelegate delegate;
};

// Sets up the process once: a quiet log, icon transfers kept off the network, the shipped
// resources and a private writable directory, and the service reporting to its delegate.
// The harness lives for the whole process, as the parsed answers do.
inline ServiceHarness* startServiceHarness() {
    silenceLog();
    keepTransfersLocal();
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
    files.setWritablePath(makeWorkDirectory());
    auto* harness = new ServiceHarness();
    harness->service = PelkoHTTPServiceX::create();
    harness->service->setDelagate(&harness->delegate);
    engine::AutoreleasePool::current().drain();
    return harness;
}

// Ends the input: drops the icon transfers it queued and any completion already posted
// (their handlers never run), and releases what it autoreleased.
inline void finishInput() {
    engine::HttpClient::shared().shutdown();
    engine::MainThreadQueue::shared().drain();
    engine::AutoreleasePool::current().drain();
}

}  // namespace fuzz

// Engine objects belong to the main thread. In test builds each door into them asserts it,
// so a call from another thread stops at once, naming the fault, instead of racing.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

void onAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

TEST(MainThreadDeathTest, EachDoorIntoEngineObjectsStopsACallFromAnotherThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    recordMainThread();
    Node* node = Node::create();
    struct Case {
        const char* door;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Ref::retain", [node] { node->retain(); }},
        {"Ref::release", [node] { node->release(); }},
        {"TextureCache", [] { TextureCache::shared(); }},
        {"MainThreadQueue::drain", [] { MainThreadQueue::shared().drain(); }},
        {"HttpClient::send", [] { HttpClient::shared().send(HttpRequest::create()); }},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(onAnotherThread(c.call), "off the main thread") << c.door;
    }
}

TEST(MainThread, IsRecordedOnceAndAnotherThreadCannotTakeItOver) {
    recordMainThread();
    bool workerIsMain = true;
    onAnotherThread([&workerIsMain] {
        recordMainThread();
        workerIsMain = isMainThread();
    });
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(isMainThread());
}

}  // namespace

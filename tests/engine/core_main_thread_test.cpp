// Engine objects belong to the main thread. In test builds each door into them asserts it,
// so a call from another thread stops at once, naming the fault, instead of racing. The log
// is the one part other threads may use (the photo writer logs a photo it could not write).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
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

TEST(MainThread, LinesLoggedFromAnotherThreadAtTheSameTimeArriveWholeAndOnce) {
    constexpr int kLinesPerThread = 2000;
    std::vector<std::string> lines;
    setLogToStandardError(false);
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    std::thread worker([] {
        for (int i = 0; i < kLinesPerThread; ++i) log("worker line %d", i);
    });
    for (int i = 0; i < kLinesPerThread; ++i) log("main line %d", i);
    worker.join();
    setLogSink({});
    setLogToStandardError(true);

    ASSERT_EQ(lines.size(), 2u * kLinesPerThread);
    int workerLines = 0;
    for (const std::string& line : lines) {
        const bool fromWorker = line.rfind("worker line ", 0) == 0;
        EXPECT_TRUE(fromWorker || line.rfind("main line ", 0) == 0) << "a torn line: " << line;
        workerLines += fromWorker;
    }
    EXPECT_EQ(workerLines, kLinesPerThread);
}

}  // namespace

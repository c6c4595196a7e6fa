// One frame's worth of engine work at scale: action updates, a visit of the node tree into a
// draw list, and scheduled timers, each for 1 000 and 10 000 nodes.
#include <benchmark/benchmark.h>

#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kNodesPerGroup = 100;  // the tree is groups of siblings under the scene

// A running scene of `count` nodes in groups; `decorate` sets up each node.
template <class Decorate>
Scene* buildScene(int count, Decorate decorate) {
    Director& director = Director::shared();
    director.reset();
    Scene* scene = Scene::create();
    Node* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % kNodesPerGroup == 0) {
            group = Node::create();
            group->setPosition(static_cast<float>(i % 7), static_cast<float>(i % 5));
            scene->addChild(group);
        }
        Node* node = decorate(i);
        node->setPosition(static_cast<float>(i % 1000), static_cast<float>(i % 700));
        group->addChild(node, i % 3 - 1);
    }
    director.runWithScene(scene);
    AutoreleasePool::current().drain();
    return scene;
}

void ActionUpdates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    buildScene(count, [](int i) {
        Node* node = Node::create();
        // What the game runs most: a looping pulse or bob.
        if (i % 2 == 0) {
            node->runAction(RepeatForever::create(
                Sequence::create({ScaleTo::create(0.7, 1.0f), ScaleTo::create(0.7, 0.95f)})));
        } else {
            node->runAction(RepeatForever::create(Sequence::create(
                {MoveBy::create(0.5, Point(0, 20)), MoveBy::create(0.5, Point(0, -20))})));
        }
        return node;
    });
    ActionManager& actions = Director::shared().actionManager();
    for (auto _ : state) actions.update(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * count);
    Director::shared().reset();
}
BENCHMARK(ActionUpdates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void TreeVisit(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    buildScene(count, [](int i) {
        LayerColor* quad = LayerColor::create(Color4B{200, 100, 50, 255}, 32, 32);
        quad->setRotation(static_cast<float>(i % 360));
        return quad;
    });
    DrawList list;
    for (auto _ : state) {
        Director::shared().buildDrawList(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    Director::shared().reset();
}
BENCHMARK(TreeVisit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A node with a member timer, as scenes schedule their call-backs.
class Ticker : public Node {
public:
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void tick(float deltaSeconds) { elapsed += deltaSeconds; }
    float elapsed = 0;
};

void ScheduledTimers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    buildScene(count, [](int i) {
        Ticker* ticker = Ticker::create();
        // Half fire every frame, half every tenth of a second.
        ticker->schedule(&Ticker::tick, i % 2 == 0 ? 0.0 : 0.1);
        return ticker;
    });
    Scheduler& scheduler = Director::shared().scheduler();
    for (auto _ : state) scheduler.update(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * count);
    Director::shared().reset();
}
BENCHMARK(ScheduledTimers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FullStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    buildScene(count, [](int i) {
        LayerColor* quad = LayerColor::create(Color4B{200, 100, 50, 255}, 32, 32);
        quad->runAction(RepeatForever::create(RotateBy::create(1.0, i % 2 ? 90.0f : -90.0f)));
        return quad;
    });
    for (auto _ : state) Director::shared().step(kFrameSeconds);
    state.SetItemsProcessed(state.iterations() * count);
    Director::shared().reset();
}
BENCHMARK(FullStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

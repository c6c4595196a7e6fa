// Shared fixture of the cross-promotion tests: the JVM host, a headless director over the
// game's resources, a clean controller and game manager, and readers of the host calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileSystem.h"
#include "promo/CrossPromo.h"
#include "promo/CrossPromoX.h"
#include "support/HeadlessHarness.h"
#include "support/ParentalGateOff.h"
#include "support/jvm_host.h"

namespace promo_test {

constexpr int kOnline = 2;  // NetworkIsPresent: 2 = reachable

class PromoTest : public jvmhost::JvmHostTest {
protected:
    void SetUp() override {
        JvmHostTest::SetUp();
        harness_ = std::make_unique<plumcrest::headless::HeadlessHarness>();
        engine::FileSystem& files = engine::FileSystem::shared();
        files.setResourceRoot(PLUMCREST_RESOURCE_DIR);
        files.setResourceDirectory("Images");
        resetController();
        GameManager* manager = GameManager::sharedGameManager();
        manager->publisherBrand = 1;
        manager->orientation = 2;
        manager->iconsBannerPosition = 1;
        manager->isServiceRequestPending = true;
        PelkoGRPServer::instance()->clearRecordedRequests();
    }
    void TearDown() override {
        harness_.reset();
        resetController();
        GameManager* manager = GameManager::sharedGameManager();
        manager->publisherBrand = 1;
        manager->iconsBannerPosition = 1;
        engine::AutoreleasePool::current().drain();
        JvmHostTest::TearDown();
    }
    static void resetController() {
        CrossPromoX* controller = CrossPromoX::sharedCrossPromoX();
        controller->serverGameItems = nullptr;
        controller->iconsBanner = nullptr;
        controller->isSignInAnswered = false;
    }

    plumcrest::headless::HeadlessHarness& harness() { return *harness_; }

    // Calls of one host method, oldest first.
    std::vector<jvmhost::RecordedCall> callsOf(const std::string& method) {
        std::vector<jvmhost::RecordedCall> found;
        for (const jvmhost::RecordedCall& call : host().calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }
    // The arguments of every call of `method`, one text per call joined by "|".
    std::vector<std::string> argumentsOf(const std::string& method) {
        std::vector<std::string> found;
        for (const jvmhost::RecordedCall& call : callsOf(method)) {
            std::string text;
            for (const auto& argument : call.arguments) {
                if (!text.empty()) text += "|";
                text += argument.value_or("<null>");
            }
            found.push_back(text);
        }
        return found;
    }

    // A promoted game named `name` with the picture `icon` and package "pkg.<name>".
    static CrossPromo* game(const std::string& name, const std::string& icon) {
        return CrossPromo::create(1, name, icon, icon, "market://details?id=pkg." + name, "",
                                  "pkg." + name);
    }
    // The name of game `number`: "g0", "g1", ... Appended rather than written
    // "g" + std::to_string(n), which GCC 12 at -O3 misreads as an overlapping copy.
    static std::string gameName(std::size_t number) {
        std::string name = "g";
        name += std::to_string(number);
        return name;
    }

    // `count` games g0, g1, ... with the shipped icons in turn.
    static engine::Array* games(std::size_t count) {
        static const char* const kIcons[] = {
            "CrossPromoX/cpx_icon_pipkinpets.png", "CrossPromoX/cpx_icon_mossyfarm.png",
            "CrossPromoX/cpx_icon_bloopsea.png",   "CrossPromoX/cpx_icon_trundletrain.png",
            "CrossPromoX/cpx_icon_dinodabble.png", "CrossPromoX/cpx_icon_duckysuds.png",
            "CrossPromoX/cpx_icon_pizzaloo.png"};
        engine::Array* list = engine::Array::create();
        for (std::size_t i = 0; i < count; ++i) {
            list->addObject(game(gameName(i), kIcons[i % std::size(kIcons)]));
        }
        return list;
    }

private:
    ParentalGateOff gateOff_;
    std::unique_ptr<plumcrest::headless::HeadlessHarness> harness_;
};

}  // namespace promo_test

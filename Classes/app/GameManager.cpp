// The game manager: catalogue, switches, distance conversion, session keys and the
// configuration request with its delegate answers.
#include "app/GameManager.h"

#include <string>

#include "ads/PelkoAdServiceX.h"
#include "app/BuildSettings.h"
#include "catalogue/DataProvider.h"
#include "config/PelkoGRPServer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/SettingsStore.h"
#include "host/GameCenter.h"
#include "host/Host.h"
#include "promo/CrossPromoX.h"

namespace {

constexpr int kPelkoBrand = 1;
constexpr int kLandscape = 2;
constexpr int kIconsBannerAtTop = 1;
constexpr float kDesignWidthDivisor = 768.0f;         // widths: window width / 768
constexpr float kDesignHeightScale = 1.0f / 1024.0f;  // heights: window height × 1/1024

constexpr const char* kAfterFirstSessionKey = "isAfterFirstSession";
constexpr const char* kSessionCountKey = "GameSessionCount";

}  // namespace

GameManager* GameManager::sharedGameManager() {
    // Kept by this one reference for the life of the process, never autoreleased.
    static GameManager* const shared = [] {
        auto* manager = new GameManager();
        manager->init();
        return manager;
    }();
    return shared;
}

bool GameManager::init() {
    publisherBrand = kPelkoBrand;
    orientation = kLandscape;
    iconsBannerPosition = kIconsBannerAtTop;
    showIconsBanner = false;
    isServiceRequestPending = true;
    grpServer = nullptr;
    getData();
    player = Player::create();
    return true;
}

void GameManager::getData() {
    isAfterFirstSession = false;
    isRateUsDecided = false;
    cupboardData = DataProvider::getCupboardData();
    soundsData = DataProvider::getSoundsData();
    frameData = DataProvider::getFrameData();
    ovenData = DataProvider::getOvenData();
    utencilsData = DataProvider::getUtencilsData();
    wallpapersData = DataProvider::getWallpapersData();
    windowsData = DataProvider::getWindowsData();
    glassesData = DataProvider::getGlassesData();
    bowlsData = DataProvider::getBowlsData();
    candiesData = DataProvider::getCandiesData();
    fruitsData = DataProvider::getFruitsData();
}

float GameManager::getWidthAdjustedPoint(float x) {
    return x * (engine::Director::shared().winSize().width / kDesignWidthDivisor);
}

float GameManager::getHeightAdjustedPoint(float x) {
    return x * (engine::Director::shared().winSize().height * kDesignHeightScale);
}

bool GameManager::checkAfterFisrtSession() {
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    isAfterFirstSession = false;
    if (settings.boolForKey(kAfterFirstSessionKey, false)) {
        isAfterFirstSession = true;
    } else {
        settings.setBoolForKey(kAfterFirstSessionKey, true);
        settings.flush();
    }
    return isAfterFirstSession;
}

bool GameManager::launchRateUsAutoPopUp() {
    if (isRateUsDecided) return false;
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    isRateUsDecided = true;
    if (!isAfterFirstSession) {
        settings.setIntForKey(kSessionCountKey, 0);
        settings.flush();
        return false;
    }
    if (settings.intForKey(kSessionCountKey, 0) != 0) return false;
    settings.setIntForKey(kSessionCountKey, 1);
    settings.flush();
    return true;
}

void GameManager::initiatePelkoGRPSDK() {
    if (!isServiceRequestPending) return;
    engine::log("SDK::TEST::initiatePelkoGRPSDK()");

    // Neither the address nor the token is ever logged.
    std::string email;
    std::string token;
    if (Host::current().GC_isSignedIn()) {
        email = GameCenter::getUserEmailAddress();
        token = GameCenter::getUserGPAuthToken();
    }

    grpServer = PelkoGRPServer::instance();
    grpServer->setAdDelegate(this);
    grpServer->gameImplementationAPI(BuildSettings::kGameImplementationKey, email, token);
    isServiceRequestPending = false;
}

void GameManager::onCrossPromoResponse(engine::Array* items, bool superCrossPromo) {
    engine::log("GRPSDK::Delegate Received");
    engine::log("GRPSDK::SuperCrossPromo Value : %s", superCrossPromo ? "True" : "False");
    CrossPromoX::sharedCrossPromoX()->CPX_setGamesItemsOnResponse(items);
}

void GameManager::onAdMediationResponse(engine::Dictionary* placements) {
    engine::log("SDK::Ad Mediation Dictionary Received");
    PelkoAdServiceX::sharedPelkoAdServiceX()->configureDictionary(placements);
}

// The Chartboost bridge: a native singleton whose Java half lives in the host. It passes
// the app's credentials, starts the session, caches and shows interstitials by location
// and the more-apps wall, and hands the Java half's notifications to an optional delegate.
#pragma once

#include <jni.h>

#include <string>

// Receives the Java half's notifications; every operation does nothing by default.
class ChartboostBridgeDelegate {
public:
    virtual ~ChartboostBridgeDelegate() = default;
    virtual void didCacheInterstitial(const std::string& /*location*/) {}
    virtual void didFailToLoadInterstitial(const std::string& /*location*/) {}
    virtual void didDismissInterstitial(const std::string& /*location*/) {}
    virtual void didCloseInterstitial(const std::string& /*location*/) {}
    virtual void didClickInterstitial(const std::string& /*location*/) {}
    virtual void didCacheMoreApps() {}
    virtual void didFailToLoadMoreApps() {}
    virtual void didDismissMoreApps() {}
    virtual void didCloseMoreApps() {}
    virtual void didClickMoreApps() {}
};

class ChartboostBridge {
public:
    static ChartboostBridge* sharedChartboostBridge();

    void setAppId(const std::string& appId);
    void setAppSignature(const std::string& appSignature);
    void startSession();
    void cacheInterstitial(const std::string& location);
    void showInterstitial(const std::string& location);
    void cacheMoreApps();
    void showMoreApps();

    // Not owned; null (the game's case) drops the notifications.
    void setDelegate(ChartboostBridgeDelegate* delegate) { delegate_ = delegate; }
    ChartboostBridgeDelegate* delegate() const { return delegate_; }

private:
    ChartboostBridge() = default;
    ChartboostBridgeDelegate* delegate_ = nullptr;
};

// The Java half's notifications, exported under their JNI names.
extern "C" {
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCacheInterstitial(
    JNIEnv* env, jclass type, jstring location);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didFailToLoadInterstitial(
    JNIEnv* env, jclass type, jstring location);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didDismissInterstitial(
    JNIEnv* env, jclass type, jstring location);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCloseInterstitial(
    JNIEnv* env, jclass type, jstring location);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didClickInterstitial(
    JNIEnv* env, jclass type, jstring location);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCacheMoreApps(JNIEnv* env,
                                                                                       jclass type);
JNIEXPORT void JNICALL
Java_com_pelkoapps_AdNetworks_ChartboostBridge_didFailToLoadMoreApps(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL
Java_com_pelkoapps_AdNetworks_ChartboostBridge_didDismissMoreApps(JNIEnv* env, jclass type);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCloseMoreApps(JNIEnv* env,
                                                                                       jclass type);
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didClickMoreApps(JNIEnv* env,
                                                                                       jclass type);
}

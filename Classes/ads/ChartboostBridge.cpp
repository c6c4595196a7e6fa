// The Chartboost bridge's native half: each operation is one static call into the Java
// half; each notification from Java goes to the delegate when one is set.
#include "ads/ChartboostBridge.h"

#include "engine/platform/JniLookup.h"
#include "host/JavaStaticCall.h"

namespace {

constexpr const char* kTextSignature = "(Ljava/lang/String;)V";
constexpr const char* kNoArgumentSignature = "()V";

void callWithText(const char* method, const std::string& text) {
    JavaStaticCall::callVoid(JavaStaticCall::kChartboostBridgeClass, method, kTextSignature, text);
}

void callWithoutArguments(const char* method) {
    JavaStaticCall::callVoid(JavaStaticCall::kChartboostBridgeClass, method, kNoArgumentSignature);
}

template <typename Notify>
void notifyDelegate(Notify notify) {
    if (ChartboostBridgeDelegate* delegate =
            ChartboostBridge::sharedChartboostBridge()->delegate()) {
        notify(*delegate);
    }
}

}  // namespace

ChartboostBridge* ChartboostBridge::sharedChartboostBridge() {
    static ChartboostBridge* instance = new ChartboostBridge();  // lives until the process ends
    return instance;
}

void ChartboostBridge::setAppId(const std::string& appId) {
    callWithText("setAppId", appId);
}

void ChartboostBridge::setAppSignature(const std::string& appSignature) {
    callWithText("setAppSignature", appSignature);
}

void ChartboostBridge::startSession() {
    callWithoutArguments("startSession");
}

void ChartboostBridge::cacheInterstitial(const std::string& location) {
    callWithText("cacheInterstitial", location);
}

void ChartboostBridge::showInterstitial(const std::string& location) {
    callWithText("showInterstitial", location);
}

void ChartboostBridge::cacheMoreApps() {
    callWithoutArguments("cacheMoreApps");
}

void ChartboostBridge::showMoreApps() {
    callWithoutArguments("showMoreApps");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCacheInterstitial(
    JNIEnv* env, jclass, jstring location) {
    const std::string text = engine::jni::toStdString(env, location);
    notifyDelegate(
        [&](ChartboostBridgeDelegate& delegate) { delegate.didCacheInterstitial(text); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didFailToLoadInterstitial(
    JNIEnv* env, jclass, jstring location) {
    const std::string text = engine::jni::toStdString(env, location);
    notifyDelegate(
        [&](ChartboostBridgeDelegate& delegate) { delegate.didFailToLoadInterstitial(text); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didDismissInterstitial(
    JNIEnv* env, jclass, jstring location) {
    const std::string text = engine::jni::toStdString(env, location);
    notifyDelegate(
        [&](ChartboostBridgeDelegate& delegate) { delegate.didDismissInterstitial(text); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCloseInterstitial(
    JNIEnv* env, jclass, jstring location) {
    const std::string text = engine::jni::toStdString(env, location);
    notifyDelegate(
        [&](ChartboostBridgeDelegate& delegate) { delegate.didCloseInterstitial(text); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didClickInterstitial(
    JNIEnv* env, jclass, jstring location) {
    const std::string text = engine::jni::toStdString(env, location);
    notifyDelegate(
        [&](ChartboostBridgeDelegate& delegate) { delegate.didClickInterstitial(text); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCacheMoreApps(JNIEnv*,
                                                                                       jclass) {
    notifyDelegate([](ChartboostBridgeDelegate& delegate) { delegate.didCacheMoreApps(); });
}

JNIEXPORT void JNICALL
Java_com_pelkoapps_AdNetworks_ChartboostBridge_didFailToLoadMoreApps(JNIEnv*, jclass) {
    notifyDelegate([](ChartboostBridgeDelegate& delegate) { delegate.didFailToLoadMoreApps(); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didDismissMoreApps(JNIEnv*,
                                                                                         jclass) {
    notifyDelegate([](ChartboostBridgeDelegate& delegate) { delegate.didDismissMoreApps(); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCloseMoreApps(JNIEnv*,
                                                                                       jclass) {
    notifyDelegate([](ChartboostBridgeDelegate& delegate) { delegate.didCloseMoreApps(); });
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didClickMoreApps(JNIEnv*,
                                                                                       jclass) {
    notifyDelegate([](ChartboostBridgeDelegate& delegate) { delegate.didClickMoreApps(); });
}

}  // extern "C"

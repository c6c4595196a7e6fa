// The Chartboost bridge's native half: each operation goes to the installed host (the JNI
// backend calls the Java half); each notification from Java goes to the delegate when one
// is set.
#include "ads/ChartboostBridge.h"

#include "engine/platform/JniLookup.h"
#include "host/Host.h"

namespace {

// Runs the callable at once, on the thread Java called from, and passes the delegate by reference
// so that the callers need no null check. The pointer is read anew for each notification, so a
// delegate set or cleared in between takes effect with the next one. As the bridge doesn't own it,
// a delegate must be unset before it is destroyed.
template <typename Notify>
void notifyDelegate(Notify notify) {
    if (ChartboostBridgeDelegate* delegate =
            ChartboostBridge::sharedChartboostBridge()->delegate()) {
        notify(*delegate);
    }
}

}  // namespace

ChartboostBridge* ChartboostBridge::sharedChartboostBridge() {
    // Initialised on first use, with no delegate set, so notifications are dropped until
    // setDelegate is called.
    static ChartboostBridge* instance = new ChartboostBridge();  // lives until the process ends
    return instance;
}

void ChartboostBridge::setAppId(const std::string& appId) {
    // The host is looked up on every call and not kept, here and in the operations below, so a
    // request goes to whichever host is current at that moment.
    Host::current().CB_setAppId(appId);
}

void ChartboostBridge::setAppSignature(const std::string& appSignature) {
    Host::current().CB_setAppSignature(appSignature);
}

void ChartboostBridge::startSession() {
    Host::current().CB_startSession();
}

void ChartboostBridge::cacheInterstitial(const std::string& location) {
    // Returns without a result; the outcome can arrive later through didCacheInterstitial or
    // didFailToLoadInterstitial below.
    Host::current().CB_cacheInterstitial(location);
}

void ChartboostBridge::showInterstitial(const std::string& location) {
    Host::current().CB_showInterstitial(location);
}

void ChartboostBridge::cacheMoreApps() {
    Host::current().CB_cacheMoreApps();
}

void ChartboostBridge::showMoreApps() {
    Host::current().CB_showMoreApps();
}

extern "C" {

// The JVM finds this function by its name, which spells out the Java package, class and method.
// Renaming either side alone breaks the lookup.
JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_ChartboostBridge_didCacheInterstitial(
    JNIEnv* env, jclass, jstring location) {
    // Copied into a native string first, since the jstring is a local reference that is valid only
    // until this function returns.
    const std::string text = engine::jni::toStdString(env, location);
    // Capturing the text by reference is sound because notifyDelegate calls the lambda before it
    // returns. A delegate that needs the location later must copy it.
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

// Closing and dismissing are separate notifications; each reaches its own delegate method and
// neither implies the other here.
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

// The more-apps notifications carry no location, so the JNI arguments stay unnamed and the lambda
// captures nothing.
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

// The AdsHandler natives: each reads its Java arguments and passes them to the ad
// service singleton.
#include "host/AdsHandlerCallbacks.h"

#include <optional>
#include <string>

#include "ads/PelkoAdServiceX.h"
#include "engine/platform/JniLookup.h"

namespace {

// Keeps a missing Java string apart from an empty one: null gives nullopt, while any other
// reference, even to an empty text, gives an optional that holds a string.
std::optional<std::string> optionalText(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    return engine::jni::toStdString(env, text);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_signInStatus(JNIEnv*, jclass,
                                                                             jint status) {
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_signInStatus(status);
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_checkApplicationInstalled(
    JNIEnv*, jclass, jint installedFlag) {
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_checkApplicationInstalled(installedFlag);
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_showNativeMessageBox(
    JNIEnv* env, jclass, jstring title, jstring message) {
    // The optionals own the converted text and c_str() only points into them, so both must stay
    // named locals until the service call returns; after that the pointers dangle. A null title
    // with the message "Hi" reaches the service as nullptr and "Hi".
    const std::optional<std::string> titleText = optionalText(env, title);
    const std::optional<std::string> messageText = optionalText(env, message);
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_showNativeMessageBox(
        titleText ? titleText->c_str() : nullptr, messageText ? messageText->c_str() : nullptr);
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_rewardUser(JNIEnv*, jclass) {
    // Nothing here filters repeats: two calls from the host reach the service as two reward calls.
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_RewardUser();
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_bannerLoaded(JNIEnv*, jclass,
                                                                             jint network) {
    // The number goes on unchanged and unchecked, so the host and the service must number the
    // networks alike.
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_BannerLoaded(network);
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_bannerFailedToLoad(JNIEnv*, jclass,
                                                                                   jint network) {
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_BannerFailedToLoad(network);
}

JNIEXPORT void JNICALL Java_com_pelkoapps_AdNetworks_AdsHandler_interstitialFailedToLoad(
    JNIEnv* env, jclass, jint network, jstring placement) {
    // A null placement matches no placement of the service, as an unknown one does.
    const std::string placementText = engine::jni::toStdString(env, placement);
    // The service gets a string object here, not a pointer, so a null placement cannot arrive as
    // nullptr the way a null title does.
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_InterstitialFailedToLoad(network, placementText);
}

}  // extern "C"

// The JavaScript host's way back into the game: the same reports the Java host makes
// through the AdsHandler natives, as plain C functions the page calls (Module._name or
// ccall), and the photo the host asks for when the game saves a picture.
#include <emscripten.h>

#include <optional>
#include <string>

#include "ShownFrame.h"
#include "ads/PelkoAdServiceX.h"
#include "host/AdsHandlerCallbacks.h"

namespace {

EM_JS(void, pagePhotoTaken, (const char* name, const std::uint8_t* bytes, int length), {
    Module.plumcrestHost.photoTaken(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length));
});

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void plumcrest_host_sign_in_status(int status) {
    Java_com_pelkoapps_AdNetworks_AdsHandler_signInStatus(nullptr, nullptr, status);
}

EMSCRIPTEN_KEEPALIVE void plumcrest_host_application_installed(int installedFlag) {
    Java_com_pelkoapps_AdNetworks_AdsHandler_checkApplicationInstalled(nullptr, nullptr,
                                                                       installedFlag);
}

EMSCRIPTEN_KEEPALIVE void plumcrest_host_reward_user() {
    Java_com_pelkoapps_AdNetworks_AdsHandler_rewardUser(nullptr, nullptr);
}

EMSCRIPTEN_KEEPALIVE void plumcrest_host_banner_loaded(int network) {
    Java_com_pelkoapps_AdNetworks_AdsHandler_bannerLoaded(nullptr, nullptr, network);
}

EMSCRIPTEN_KEEPALIVE void plumcrest_host_banner_failed_to_load(int network) {
    Java_com_pelkoapps_AdNetworks_AdsHandler_bannerFailedToLoad(nullptr, nullptr, network);
}

// The Java entry point reads its placement through JNI; the page's is a C string already.
EMSCRIPTEN_KEEPALIVE void plumcrest_host_interstitial_failed_to_load(int network,
                                                                     const char* placement) {
    PelkoAdServiceX::sharedPelkoAdServiceX()->PAS_InterstitialFailedToLoad(
        network, placement ? placement : "");
}

// The photo the game saves: the frame as it stands, for the page's album, as the desktop's
// launcher captures it for the Java host's gallery. 0 when there is no frame to read.
EMSCRIPTEN_KEEPALIVE int plumcrest_host_capture_photo(const char* name) {
    std::optional<std::vector<std::uint8_t>> png = web::shownFrameAsPng();
    if (!png) return 0;
    pagePhotoTaken(name ? name : "", png->data(), static_cast<int>(png->size()));
    return 1;
}

}  // extern "C"

/*
 * Carries calls from the game to the page's JavaScript object. The EM_JS functions hold the
 * JavaScript and take only numbers and pointers, so the C++ functions below unpack strings,
 * vectors and flags for them.
 */
#include "WebPage.h"

#include <emscripten.h>

namespace web {
namespace {

EM_JS(void, pageMoment, (const char* name), { Module.plumcrestPage.moment(UTF8ToString(name)); });

// The slice copies the PNG out of the module's memory, so the page may keep it after the caller's
// vector is gone.
EM_JS(void, pageShot, (const char* name, const std::uint8_t* bytes, int length),
      { Module.plumcrestPage.shot(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length)); });

EM_JS(void, pageScriptEnded, (int finished, const char* reason),
      { Module.plumcrestPage.scriptEnded(finished != 0, UTF8ToString(reason)); });

EM_JS(void, pageScene, (const char* layers, double gameSeconds),
      { Module.plumcrestPage.scene(UTF8ToString(layers), gameSeconds); });

EM_JS(void, pageFullscreen, (), { Module.plumcrestPage.toggleFullscreen(); });

// A missing pixel ratio counts as 1; a width of 1280 at ratio 1.5 gives 1920.
EM_JS(int, pageWidthPixels, (),
      { return Math.round(window.innerWidth * (window.devicePixelRatio || 1)); });
EM_JS(int, pageHeightPixels, (),
      { return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });

}  // namespace

void markPageMoment(const char* name) {
    pageMoment(name);
}

void sendShotToPage(const std::string& name, const std::vector<std::uint8_t>& png) {
    pageShot(name.c_str(), png.data(), static_cast<int>(png.size()));
}

void tellPageScriptEnded(bool finished, const std::string& reason) {
    pageScriptEnded(finished ? 1 : 0, reason.c_str());
}

void tellPageScene(const std::string& layers, double gameSeconds) {
    pageScene(layers.c_str(), gameSeconds);
}

void togglePageFullscreen() {
    pageFullscreen();
}

PagePixels pageSizeInDevicePixels() {
    return {pageWidthPixels(), pageHeightPixels()};
}

}  // namespace web

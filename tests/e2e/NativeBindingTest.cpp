// JNI symbol names as the VM looks them up: the launcher binds the host's natives by them.
#include <gtest/gtest.h>

#include "NativeBinding.h"

namespace launcher {
namespace {

TEST(NativeBinding, SymbolNamesFollowJniEscapes) {
    struct Case {
        const char* classPath;
        const char* method;
        const char* symbol;
    };
    const Case cases[] = {
        {"com/pelkoapps/AdNetworks/AdsHandler", "signInStatus",
         "Java_com_pelkoapps_AdNetworks_AdsHandler_signInStatus"},
        {"com/android/googleplayservices/GameCenter", "cloudDataReceived",
         "Java_com_android_googleplayservices_GameCenter_cloudDataReceived"},
        {"org/plumcrest/engine/EngineActivity", "captureFrameToPng",
         "Java_org_plumcrest_engine_EngineActivity_captureFrameToPng"},
        {"a/b_c", "do_it", "Java_a_b_1c_do_1it"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jniSymbolName(c.classPath, c.method), c.symbol) << c.classPath << "." << c.method;
    }
}

}  // namespace
}  // namespace launcher

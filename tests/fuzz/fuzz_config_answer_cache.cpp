// The configuration answer as read back from the cache: the input is written as
// "ads.data" in a private writable directory and read through the service's cache path,
// once for both parts and once for the promotion list alone (the part a bad live
// promotion block falls back to), with the icon transfers kept off the network.
#include <cstddef>
#include <cstdint>

#include "ConfigFuzzSupport.h"
#include "FuzzSupport.h"
#include "config/FileOperation.h"
#include "config/PelkoHTTPServiceX.h"

namespace {

fuzz::ServiceHarness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = fuzz::startServiceHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeFile(FileOperation::cacheFilePath(), data, size);
    for (int part : {PelkoHTTPServiceX::kBothParts, PelkoHTTPServiceX::kCrossPromoOnly}) {
        // What a cache read does, without the worker a whole-cache read goes through.
        harness->service->parseResponseFromFile(FileOperation::readFile(), part);
    }
    fuzz::finishInput();
    return 0;
}

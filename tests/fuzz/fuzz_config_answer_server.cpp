// The configuration answer as it arrives from the server: the input is the response body,
// handed to the same completion the HTTP client calls, with a good cached answer to fall
// back on and the icon transfers kept off the network.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ConfigFuzzSupport.h"
#include "FuzzSupport.h"
#include "config/FileOperation.h"
#include "config/PelkoHTTPServiceX.h"

namespace {

constexpr long kHttpOk = 200;

fuzz::ServiceHarness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = fuzz::startServiceHarness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A good answer in the input would become the cache; every input starts from the same.
    FileOperation::saveToFile(engine::String::create(fuzz::kGoodCachedAnswer));

    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setTag("gameImplementationAPI");
    auto* response = engine::createAutoreleased<engine::HttpResponse>(request);
    response->setSucceed(true);
    response->setResponseCode(kHttpOk);
    response->mutableResponseData().assign(data, data + size);
    harness->service->onHttpResponseGameImplementation(&engine::HttpClient::shared(), response);

    fuzz::finishInput();
    return 0;
}

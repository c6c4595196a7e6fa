// The process-wide facade of the remote configuration service, used by the game manager:
// it owns the HTTP service that runs the exchange and forwards every operation to it.
#pragma once

#include <string>
#include <vector>

#include "config/PelkoHTTPServiceX.h"
#include "config/PelkoServiceDelegate.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"

class PelkoGRPServer : public engine::Ref {
public:
    // One exchange as the facade was asked to start it.
    struct GameImplementationRequest {
        std::string key;    // the game implementation key
        std::string email;  // the signed-in player's address, or empty
        std::string token;  // the signed-in player's auth token, or empty
    };

    // The singleton, created on first use and kept for the rest of the process.
    static PelkoGRPServer* instance();
    virtual bool init() { return true; }

    // Keeps a non-null listener; a null one leaves the previous listener in place.
    void setAdDelegate(PelkoServiceDelegate* delegate);
    // The listener as set, without the service's log line.
    PelkoServiceDelegate* adDelegate() const { return service_->delegate(); }
    // `key`: the game's implementation key; `email` and `token`: the signed-in player's
    // address and auth token, or two empty texts. The address is never sent.
    void gameImplementationAPI(const std::string& key, const std::string& email,
                               const std::string& token);

    bool isSuperCrossPromoMode() const { return service_->getSuperCrossPromoMode(); }
    engine::Dictionary* getAdPlacementData() const { return service_->getAdPlacementDictionay(); }
    engine::Array* getCrossPromoData() const { return service_->getCrossPromoList(); }
    void setDevMode(bool devMode) { service_->setDevMode(devMode); }
    bool isDevMode() const { return service_->getIsDevMode(); }
    // The configuration server for this run (the desktop launcher's --server), in place
    // of the build's production URL.
    void setServerBaseUrl(const std::string& url) { service_->setProdBaseUrl(url); }
    PelkoHTTPServiceX* service() const { return service_.get(); }

    // Every exchange started since start (or since clearRecordedRequests), oldest first,
    // so the game's tests can see what was asked for. Kept in memory only: never logged,
    // written or sent beyond what the exchange itself sends.
    const std::vector<GameImplementationRequest>& recordedRequests() const { return requests_; }
    void clearRecordedRequests() { requests_.clear(); }

protected:
    ~PelkoGRPServer() override = default;

private:
    engine::RefPtr<PelkoHTTPServiceX> service_ = PelkoHTTPServiceX::create();
    std::vector<GameImplementationRequest> requests_;
};

// The game-implementation exchange: one GET to the configuration server, the answer
// parsed into placement lists and promoted games, delivered to the delegate, and the
// cache or the shipped default answer used whenever the live answer is missing or bad.
#pragma once

#include <jansson.h>

#include <set>
#include <string>

#include "app/BuildSettings.h"
#include "config/PelkoServiceDelegate.h"
#include "engine/base/Containers.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/HttpClient.h"

class PelkoHTTPServiceX : public engine::Ref {
public:
    // Which parts of an answer a cache read delivers.
    enum Part { kBothParts = 0, kAdPlacementsOnly = 1, kCrossPromoOnly = 2 };

    static PelkoHTTPServiceX* create();

    virtual engine::Dictionary* getAdPlacementDictionay() const { return adPlacements_.get(); }
    virtual void setAdPlacementDictionay(engine::Dictionary* placements) {
        adPlacements_ = placements;
    }
    virtual engine::Array* getCrossPromoList() const { return crossPromoList_.get(); }
    virtual void setCrossPromoList(engine::Array* list) { crossPromoList_ = list; }
    virtual bool getSuperCrossPromoMode() { return superCrossPromoMode_; }
    virtual void setSuperCrossPromoMode(bool enabled) { superCrossPromoMode_ = enabled; }
    virtual bool init() { return true; }

    // The field, first created empty if it is missing.
    engine::Dictionary* getAdPlacementDictionay();
    engine::Array* getCrossPromoList();

    // Keeps a non-null listener (not retained); null leaves the old one in place.
    void setDelagate(PelkoServiceDelegate* delegate);
    PelkoServiceDelegate* getDelagate();
    PelkoServiceDelegate* delegate() const { return delegate_; }  // without the log line
    void setDevMode(bool devMode) { isDevMode_ = devMode; }
    bool getIsDevMode() const { return isDevMode_; }
    // The production base URL for this run (the desktop launcher's --server).
    void setProdBaseUrl(const std::string& url) { prodBaseUrl_ = url; }
    std::string getURL() const { return isDevMode_ ? devBaseUrl_ : prodBaseUrl_; }

    // Online: asks the server; offline: delivers the cached answer.
    void makeGameImplementationCall(const std::string& key, const std::string& email,
                                    const std::string& token);
    void getGameImplementationDetails(const std::string& key, const std::string& email,
                                      const std::string& token);
    void onHttpResponseGameImplementation(engine::HttpClient* client,
                                          engine::HttpResponse* response);

    // Both parsers deliver on success; on failure the live path reads that part from the
    // cache and the cache path delivers null or an empty list. They return success.
    bool parseAdPlacementPriorities(json_t* placements, bool fromCache);
    bool parseCrossPromo(json_t* crossPromo, bool fromCache);
    void sendCrossromoDelegate(engine::Array* list);
    // Stable ascending sort on CrossPromo priority, in place.
    void sortPriorities(engine::Array* list);

    void getGameImplementationFromFile(int part);
    void parseResponseFromFile(engine::String* text, int part);
    void sendResponseCallBacksInCaseOfFailure(int part);

    void downLoadImageWithParams(const std::string& iconUrl, const std::string& gameName);
    void onImageDownLoaded(engine::HttpClient* client, engine::HttpResponse* response);

protected:
    ~PelkoHTTPServiceX() override = default;

private:
    // Parses `text` as an answer: the document, or null after writing the error line to
    // standard error (a syntax error, or a root that is not an object).
    static json_t* parseAnswer(const std::string& text);
    // The same for a document already loaded (null: `error` says why), taking it.
    static json_t* acceptAnswer(json_t* root, const json_error_t& error);
    void readCrossPromoMode(json_t* root);
    // parseResponseFromFile for a document already parsed (null: none usable).
    void deliverCachedAnswer(json_t* root, int part);
    // The outcome of storing an icon: empty when saved, else why not.
    static void logIconSaved(const std::string& notSaved);
    // The games of the delivered promotion list, whose icons stay when it is cached.
    std::set<std::string> namesOfPromotedGames();

    bool isDevMode_ = false;
    std::string devBaseUrl_ = BuildSettings::kDevelopmentBaseUrl;
    std::string prodBaseUrl_ = BuildSettings::kProductionBaseUrl;
    PelkoServiceDelegate* delegate_ = nullptr;  // not retained: the listener outlives us
    // Tag -> Array of NetworkAdObj; tags are added or replaced, never removed.
    engine::RefPtr<engine::Dictionary> adPlacements_ = engine::Dictionary::create();
    engine::RefPtr<engine::Array> crossPromoList_ = engine::Array::create();  // CrossPromo
    bool superCrossPromoMode_ = false;
};

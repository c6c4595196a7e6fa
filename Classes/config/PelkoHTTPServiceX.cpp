// The exchange, the two answer parsers, the cache paths and the icon downloads. Parsing
// into records and every delivery run on the main thread; the transfers, loading the
// answer's JSON and preparing icons run on the HTTP client's transfer workers; reading
// the whole cache, writing it and writing icons run on its file worker, in that order of
// posting and never behind a transfer.
#include "config/PelkoHTTPServiceX.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ads/NetworkAdObj.h"
#include "config/FileOperation.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "host/Host.h"
#include "host/PelkoReachabilityX.h"
#include "promo/CrossPromo.h"

namespace {

constexpr double kConnectTimeoutSeconds = 60;
constexpr const char* kSignedInPathFormat = "%s/rest/game/impl";
constexpr const char* kKeyInPathFormat = "%s/rest/game/impl/%s";
constexpr const char* kExchangeTag = "gameImplementationAPI";
// Entries taken from each list of an answer (placements, the networks of one placement,
// promoted games); there are 17 networks and a banner shows four games, and a longer
// list only costs start-up time and log lines.
constexpr std::size_t kMaxEntriesTaken = 32;
// Lists up to this long are sorted with a line per comparison, as ever; longer ones by a
// stable sort with one line, so the log stays bounded. Both give the same order.
constexpr std::size_t kMaxEntriesSortedWithLog = 16;

// Answers that parsed stay alive for the rest of the process: NetworkAdObj texts point
// into them. A process-wide list, itself never destroyed, keeps them reachable to the end.
void keepForever(json_t* document) {
    static auto* const keptDocuments = new std::vector<json_t*>();
    keptDocuments->push_back(document);
}

// A missing or non-string field is empty text.
const char* textField(json_t* object, const char* key) {
    const char* text = json_string_value(json_object_get(object, key));
    return text ? text : "";
}

// A missing or non-integer field is 0.
int integerField(json_t* object, const char* key) {
    json_t* value = json_object_get(object, key);
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : 0;
}

// How many entries of `list` are taken, logging once what a long list loses.
std::size_t entriesTaken(json_t* list, const char* what) {
    const std::size_t count = json_array_size(list);
    if (count <= kMaxEntriesTaken) return count;
    engine::log("SDK::%s: %zu entries, the first %zu taken, %zu dropped", what, count,
                kMaxEntriesTaken, count - kMaxEntriesTaken);
    return kMaxEntriesTaken;
}

// Set before every send, since the cache path downloads icons without the exchange.
void useGameUserAgent(engine::HttpClient& http) {
    http.setUserAgent(std::string(BuildSettings::kGameName) + "/" + BuildSettings::kGameVersion);
}

void reportNotAnObject(std::size_t index) {
    std::fprintf(stderr, "error: commit data %d is not an object\n", static_cast<int>(index + 1));
}

// An answer loaded on the transfer's worker: jansson takes some 40 ms a megabyte, too long
// for a frame. The document is released unless the main thread keeps it.
struct LoadedAnswer {
    std::string text;
    json_t* document = nullptr;
    json_error_t error{};
    LoadedAnswer() = default;
    LoadedAnswer(const LoadedAnswer&) = delete;
    LoadedAnswer& operator=(const LoadedAnswer&) = delete;
    ~LoadedAnswer() {
        if (document) json_decref(document);
    }
    json_t* take() { return std::exchange(document, nullptr); }
};

// The body as a C text: up to its first zero byte.
std::string bodyText(const std::vector<char>& body) {
    if (body.empty()) return {};  // an empty vector may have no storage to search
    const void* zero = std::memchr(body.data(), 0, body.size());
    std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - body.data()) : body.size();
    return std::string(body.data(), length);
}

std::shared_ptr<LoadedAnswer> loadAnswer(const std::vector<char>& body) {
    auto loaded = std::make_shared<LoadedAnswer>();
    loaded->text = bodyText(body);
    loaded->document = json_loads(loaded->text.c_str(), JSON_DECODE_ANY, &loaded->error);
    return loaded;
}

}  // namespace

PelkoHTTPServiceX* PelkoHTTPServiceX::create() {
    return engine::createAutoreleased<PelkoHTTPServiceX>();
}

engine::Dictionary* PelkoHTTPServiceX::getAdPlacementDictionay() {
    if (!adPlacements_) adPlacements_ = engine::Dictionary::create();
    return adPlacements_.get();
}

engine::Array* PelkoHTTPServiceX::getCrossPromoList() {
    if (!crossPromoList_) crossPromoList_ = engine::Array::create();
    return crossPromoList_.get();
}

void PelkoHTTPServiceX::setDelagate(PelkoServiceDelegate* delegate) {
    if (!delegate) {
        engine::log("SDK::TEST::delegate not fine");
        return;
    }
    delegate_ = delegate;
    engine::log("SDK::TEST::delegate is fine");
}

PelkoServiceDelegate* PelkoHTTPServiceX::getDelagate() {
    engine::log(delegate_ ? "SDK::TEST::delegate is fine and returtning"
                          : "SDK::TEST::Null delegate returning");
    return delegate_;
}

void PelkoHTTPServiceX::makeGameImplementationCall(const std::string& key, const std::string& email,
                                                   const std::string& token) {
    if (Host::current().networkStatus() != PelkoReachabilityX::kNetworkPresent) {
        getGameImplementationFromFile(kBothParts);
        return;
    }
    getGameImplementationDetails(key, email, token);
}

void PelkoHTTPServiceX::getGameImplementationDetails(const std::string& key, const std::string&,
                                                     const std::string& token) {
    // The e-mail address is never sent; the token, the address and the key are never
    // logged, and neither is the unsigned URL, which holds the key.
    engine::HttpRequest* request = engine::HttpRequest::create();
    std::string base = getURL();
    char url[1024];
    if (!token.empty()) {
        std::snprintf(url, sizeof url, kSignedInPathFormat, base.c_str());
        request->setHeaders({"Authorization:" + token, "GIK:" + key});
        engine::log("SDK::Game Center Singned In ");
    } else {
        std::snprintf(url, sizeof url, kKeyInPathFormat, base.c_str(), key.c_str());
        engine::log("SDK::User not signed in");
    }
    request->setUrl(url);
    request->setTag(kExchangeTag);
    // The status is not consulted: the body decides.
    request->setBodyProcessor([](long, std::vector<char>& body) -> std::any {
        std::shared_ptr<LoadedAnswer> loaded = loadAnswer(body);
        body = {};
        return loaded;
    });
    request->setResponseCallback(
        this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
            onHttpResponseGameImplementation(client, response);
        });
    engine::HttpClient& http = engine::HttpClient::shared();
    http.setTimeoutForConnect(kConnectTimeoutSeconds);
    useGameUserAgent(http);
    http.send(request);
}

json_t* PelkoHTTPServiceX::parseAnswer(const std::string& text) {
    json_error_t error;
    return acceptAnswer(json_loads(text.c_str(), JSON_DECODE_ANY, &error), error);
}

json_t* PelkoHTTPServiceX::acceptAnswer(json_t* root, const json_error_t& error) {
    if (!root) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return nullptr;
    }
    if (!json_is_object(root)) {
        std::fputs("error: root is not a valid JSON object\n", stderr);
        json_decref(root);
        return nullptr;
    }
    keepForever(root);
    return root;
}

void PelkoHTTPServiceX::readCrossPromoMode(json_t* root) {
    json_t* mode = json_object_get(root, "crossPromoMode");
    if (!json_is_boolean(mode)) return;
    superCrossPromoMode_ = json_is_true(mode);
    engine::log("crossPromoMode = %s", superCrossPromoMode_ ? "TRUE" : "FALSE");
}

void PelkoHTTPServiceX::onHttpResponseGameImplementation(engine::HttpClient*,
                                                         engine::HttpResponse* response) {
    engine::log("SDK::Http Response Game Implementation");
    // A transfer that did not complete (refused, timed out, cut off, over the size cap)
    // counts as no response: a partial body must never be parsed or cached.
    if (!response || !response->errorBuffer().empty()) {
        if (response) engine::log("SDK::Http transfer failed: %s", response->errorBuffer().c_str());
        getGameImplementationFromFile(kBothParts);
        return;
    }
    // A body the worker did not load (a response built by hand) is loaded here.
    const auto* processed = std::any_cast<std::shared_ptr<LoadedAnswer>>(&response->processed());
    std::shared_ptr<LoadedAnswer> loaded =
        processed ? *processed : loadAnswer(response->responseData());
    const std::string& body = loaded->text;
    json_t* root = acceptAnswer(loaded->take(), loaded->error);
    if (!root) {
        getGameImplementationFromFile(kBothParts);
        return;
    }
    readCrossPromoMode(root);

    engine::log("SDK::ADMEDIATION PARSING");
    bool placementsParsed = false;
    json_t* placements = json_object_get(root, "adPlacementPriorities");
    if (json_is_array(placements)) {
        placementsParsed = parseAdPlacementPriorities(placements, false);
    } else {
        engine::log("SDK::adPlacementPriorities data not find");
        std::fputs("error: Ad Placement Priorities is not a valid JSON Array\n", stderr);
        getGameImplementationFromFile(kAdPlacementsOnly);
    }

    engine::log("SDK::CROSS PROMO PARSING");
    bool crossPromoParsed = false;
    json_t* crossPromo = json_object_get(root, "crossPromo");
    if (json_is_object(crossPromo)) {
        crossPromoParsed = parseCrossPromo(crossPromo, false);
    } else {
        getGameImplementationFromFile(kCrossPromoOnly);
    }

    // Only an answer good in both parts may replace the cached one.
    if (placementsParsed && crossPromoParsed) {
        engine::log("SDK::Saving Server Response : %s", FileOperation::answerForLog(body).c_str());
        FileOperation::saveAnswerInBackground(body, namesOfPromotedGames());
    }
}

bool PelkoHTTPServiceX::parseAdPlacementPriorities(json_t* placements, bool fromCache) {
    engine::log("SDK::Inside parseAdPlacementPriorities");
    engine::Dictionary* dictionary = getAdPlacementDictionay();
    bool parsed = true;
    const std::size_t placementsTaken = entriesTaken(placements, "adPlacementPriorities");
    for (std::size_t i = 0; parsed && i < placementsTaken; ++i) {
        json_t* placement = json_array_get(placements, i);
        if (!json_is_object(placement)) {
            engine::log("SDK::adPlacementPriorities data not find 1");
            reportNotAnObject(i);
            parsed = false;
            break;
        }
        const char* tag = textField(placement, "adPlacementTag");
        engine::log("SDK::id: %d, Placement Tag: %s", static_cast<int>(i), tag);
        json_t* networks = json_object_get(placement, "adPriorities");
        if (!json_is_array(networks)) {
            engine::log("SDK::adNetworks data not find");
            std::fputs("error: Ad Network Priorities is not a valid JSON Array\n", stderr);
            parsed = false;
            break;
        }
        engine::Array* entries = engine::Array::create();
        const std::size_t networksTaken = entriesTaken(networks, "adPriorities");
        for (std::size_t j = 0; j < networksTaken; ++j) {
            json_t* network = json_array_get(networks, j);
            if (!json_is_object(network)) {
                reportNotAnObject(j);
                parsed = false;
                break;
            }
            const char* name = textField(network, "adNetworkName");
            const char* type = textField(network, "adTypeTag");
            int priority = integerField(network, "priority");
            engine::log("SDK::Network id: %d | Name: %s | Priority : %d | Type: %s",
                        static_cast<int>(j), name, priority, type);
            entries->addObject(networkAdObj(name, static_cast<int>(j), priority, type));
        }
        if (parsed) dictionary->setObject(entries, tag);
    }

    if (!parsed) {
        // The placements stored before the fault stay.
        if (!fromCache) {
            getGameImplementationFromFile(kAdPlacementsOnly);
        } else if (delegate_) {
            delegate_->onAdMediationResponse(nullptr);
        }
        return false;
    }
    engine::log("SDK::Done Parsing Ad Mediation");
    if (delegate_) {
        engine::log("SDK::TEST::Sending Ad Mediation Delegate");
        delegate_->onAdMediationResponse(dictionary);
    } else {
        engine::log("SDK::TEST::No Ad Mediation Delegate set");
    }
    return true;
}

bool PelkoHTTPServiceX::parseCrossPromo(json_t* crossPromo, bool fromCache) {
    json_t* details = json_object_get(crossPromo, "crossPromoDetails");
    bool parsed = json_is_array(details) && json_array_size(details) > 0;
    if (!json_is_array(details)) {
        engine::log("SDK::cross Promo Details tag empty");
        std::fputs("error: Cross Promo Details is not a valid JSON Array\n", stderr);
    }
    engine::Array* list = engine::Array::create();
    if (parsed)
        engine::log("SDK::cross promo array size %i", static_cast<int>(json_array_size(details)));
    const std::size_t gamesTaken = parsed ? entriesTaken(details, "crossPromoDetails") : 0;
    for (std::size_t i = 0; parsed && i < gamesTaken; ++i) {
        json_t* entry = json_array_get(details, i);
        if (!json_is_object(entry)) {
            engine::log("SDK::cross Promo Details object empty == %i", static_cast<int>(i));
            reportNotAnObject(i);
            parsed = false;
            break;
        }
        int priority = integerField(entry, "priority");
        json_t* game = json_object_get(entry, "gameImpl");
        if (!json_is_object(game)) {
            engine::log("SDK::Game Implementation Details object empty == %i", static_cast<int>(i));
            reportNotAnObject(i);
            parsed = false;
            break;
        }
        std::string name = textField(game, "gameImplementationName");
        std::string icon = textField(game, "icon");
        list->addObject(CrossPromo::create(
            priority, name, icon, FileOperation::iconPathFor(name), textField(game, "link"),
            textField(game, "gameImplementationKey"), textField(game, "packageName")));
        downLoadImageWithParams(icon, name);
    }

    if (!parsed) {
        // Icon downloads already started keep running.
        if (fromCache) {
            sendCrossromoDelegate(engine::Array::create());
        } else {
            getGameImplementationFromFile(kCrossPromoOnly);
        }
        return false;
    }
    engine::log("SDK::coss Promo Games Array %i", static_cast<int>(list->count()));
    sortPriorities(list);
    crossPromoList_ = list;
    engine::log("SDK::Going to send delegate");
    if (delegate_) {
        engine::log("SDK::TEST::Sending Delegate");
        sendCrossromoDelegate(list);
        engine::log("SDK::Done Sending Delegate");
    } else {
        engine::log("SDK::TEST::No Cross Promo Delegate set");
    }
    return true;
}

void PelkoHTTPServiceX::sendCrossromoDelegate(engine::Array* list) {
    if (!delegate_) return;
    engine::log("SDK::Sending Empty Array in Delegate");
    delegate_->onCrossPromoResponse(list, superCrossPromoMode_);
    engine::log("SDK::Done Sending Delegate");
}

void PelkoHTTPServiceX::sortPriorities(engine::Array* list) {
    std::vector<engine::RefPtr<CrossPromo>> games;
    for (const engine::RefPtr<engine::Ref>& object : *list) {
        games.push_back(dynamic_cast<CrossPromo*>(object.get()));
    }
    const std::size_t count = games.size();
    if (count <= kMaxEntriesSortedWithLog) {
        // Bubble sort: swapping only on strictly greater keeps equal priorities in order.
        for (std::size_t pass = 0; pass < count; ++pass) {
            for (std::size_t x = 0; x + 1 < count; ++x) {
                int left = games[x]->getPriority();
                int right = games[x + 1]->getPriority();
                engine::log("Sorted Array y==%d x==%d", static_cast<int>(pass),
                            static_cast<int>(x));
                engine::log("Sorted Array obj==%d obj1==%d", left, right);
                if (left > right) {
                    std::swap(games[x], games[x + 1]);
                    engine::log("Sorted Array Count %d", static_cast<int>(x));
                }
            }
        }
    } else {
        std::stable_sort(games.begin(), games.end(), [](const auto& left, const auto& right) {
            return left->getPriority() < right->getPriority();
        });
    }
    engine::log("Sorted Array Count End %d", static_cast<int>(count));
    list->removeAllObjects();
    for (const engine::RefPtr<CrossPromo>& game : games) {
        list->addObject(game.get());
        engine::log("priority List %i", game->getPriority());
    }
}

void PelkoHTTPServiceX::getGameImplementationFromFile(int part) {
    engine::log("SDK::Reading game implementation From File");
    if (part != kBothParts) {
        // One part stands in for a failed part of a live answer; the other part follows
        // at once, so this delivery cannot wait for a worker.
        parseResponseFromFile(FileOperation::readFile(), part);
        return;
    }
    // The whole cache is the last thing its caller does, so a cache of megabytes is read
    // and loaded on a worker (jansson takes some 40 ms a megabyte) and delivered after.
    engine::RefPtr<PelkoHTTPServiceX> self(this);
    engine::HttpClient::shared().runOnFileWorker(
        [path = FileOperation::cacheFilePath()]() -> std::any {
            std::vector<std::string> logLines;
            std::optional<std::string> text = FileOperation::readCacheText(path, logLines);
            std::shared_ptr<LoadedAnswer> loaded;
            if (text) {
                loaded = std::make_shared<LoadedAnswer>();
                loaded->text = std::move(*text);
                loaded->document =
                    json_loads(loaded->text.c_str(), JSON_DECODE_ANY, &loaded->error);
            }
            return std::make_pair(std::move(logLines), std::move(loaded));
        },
        [self](std::any& result) {
            auto& [logLines, loaded] =
                std::any_cast<std::pair<std::vector<std::string>, std::shared_ptr<LoadedAnswer>>&>(
                    result);
            for (const std::string& line : logLines) engine::log("%s", line.c_str());
            if (!loaded) {
                self->parseResponseFromFile(FileOperation::readDefaultAnswer(), kBothParts);
                return;
            }
            FileOperation::textRead(engine::String::create(loaded->text));
            self->deliverCachedAnswer(acceptAnswer(loaded->take(), loaded->error), kBothParts);
        });
}

void PelkoHTTPServiceX::parseResponseFromFile(engine::String* text, int part) {
    deliverCachedAnswer(text ? parseAnswer(text->text()) : nullptr, part);
}

void PelkoHTTPServiceX::deliverCachedAnswer(json_t* root, int part) {
    if (!root) {
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    readCrossPromoMode(root);
    if (part == kBothParts || part == kAdPlacementsOnly) {
        json_t* placements = json_object_get(root, "adPlacementPriorities");
        if (!json_is_array(placements)) {
            std::fputs("error: Ad Placement Priorities is not a valid JSON Array\n", stderr);
            if (delegate_) {
                engine::log("SDK::Sending Ad Mediation Delegate");
                delegate_->onAdMediationResponse(nullptr);
            }
            return;  // no promotion list follows, even for both parts
        }
        parseAdPlacementPriorities(placements, true);
    }
    if (part == kAdPlacementsOnly) return;
    engine::log("SDK::CROSS PROMO PARSING");
    json_t* crossPromo = json_object_get(root, "crossPromo");
    if (json_is_object(crossPromo)) {
        parseCrossPromo(crossPromo, true);
    } else {
        sendCrossromoDelegate(engine::Array::create());
    }
}

void PelkoHTTPServiceX::sendResponseCallBacksInCaseOfFailure(int part) {
    if (!delegate_) return;
    if (part == kBothParts || part == kAdPlacementsOnly) delegate_->onAdMediationResponse(nullptr);
    if (part == kBothParts || part == kCrossPromoOnly)
        sendCrossromoDelegate(engine::Array::create());
}

void PelkoHTTPServiceX::downLoadImageWithParams(const std::string& iconUrl,
                                                const std::string& gameName) {
    // The name becomes a file name in the writable directory; one that could climb out
    // of it or name another file is refused, and its record's picture stays missing.
    if (!FileOperation::isSafeIconName(gameName)) {
        engine::log("SDK::icon not downloaded: the game name is not a safe file name");
        return;
    }
    engine::log("gameName == %s", gameName.c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(iconUrl);
    request->setTag(gameName);
    // Checking, decoding, scaling and encoding the picture stay off the main thread; an
    // error answer's body is never decoded.
    request->setBodyProcessor([](long responseCode, std::vector<char>& body) {
        return std::make_shared<FileOperation::PreparedIcon>(
            FileOperation::prepareIcon(responseCode, body));
    });
    request->setResponseCallback(
        this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
            onImageDownLoaded(client, response);
        });
    engine::HttpClient& http = engine::HttpClient::shared();
    useGameUserAgent(http);
    http.send(request);
}

void PelkoHTTPServiceX::onImageDownLoaded(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response) {
        engine::log("No Response");
        return;
    }
    engine::log("response code: %d", static_cast<int>(response->responseCode()));
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->errorBuffer().c_str());
        return;
    }
    const std::string& gameName = response->request()->tag();
    std::string path = FileOperation::iconPathFor(gameName);
    engine::log("name == %s.png", gameName.c_str());
    engine::log("image saved writable path %s", path.c_str());
    const auto* processed =
        std::any_cast<std::shared_ptr<FileOperation::PreparedIcon>>(&response->processed());
    std::shared_ptr<FileOperation::PreparedIcon> prepared = processed ? *processed : nullptr;
    if (!prepared || !prepared->notStored.empty()) {
        logIconSaved(prepared ? prepared->notStored : "the icon was not processed");
        return;
    }
    // Written on the file worker, in turn with the cache, never behind a transfer.
    engine::HttpClient::shared().runOnFileWorker(
        [prepared, gameName, directory = engine::FileSystem::shared().writablePath()]()
            -> std::any { return FileOperation::writeIcon(prepared->png, gameName, directory); },
        [](std::any& notSaved) { logIconSaved(std::any_cast<std::string&>(notSaved)); });
}

void PelkoHTTPServiceX::logIconSaved(const std::string& notSaved) {
    if (!notSaved.empty()) engine::log("SDK::icon not saved: %s", notSaved.c_str());
    engine::log(notSaved.empty() ? "Image saved successfully" : "Image saved unsuccessfully");
}

std::set<std::string> PelkoHTTPServiceX::namesOfPromotedGames() {
    std::set<std::string> named;
    for (const engine::RefPtr<engine::Ref>& object : *getCrossPromoList()) {
        if (auto* game = dynamic_cast<CrossPromo*>(object.get()))
            named.insert(game->getName()->text());
    }
    return named;
}

// Parse time of configuration answers through the service (records, sorting, delivery,
// its log lines formatted and dropped) against jansson's bare load of the same text, for
// the shipped default answer and a large one; prints the ratio of the two for each.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "config/PelkoHTTPServiceX.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"

namespace {

// With four networks per placement this makes 4,000 priority records, which sets the size of the
// large answer far more than the 100 games do.
constexpr int kLargePlacements = 1000;
// Must not exceed the number of names in kNetworks, because largeAnswer() indexes that table with
// every value below this one.
constexpr int kLargeNetworksPerPlacement = 4;
constexpr int kLargePromotedGames = 100;

class IgnoringDelegate : public PelkoServiceDelegate {
public:
    void onCrossPromoResponse(engine::Array*, bool) override {}
    void onAdMediationResponse(engine::Dictionary*) override {}
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string and no error.
std::string readText(const char* path) {
    std::string text;
    if (FILE* file = std::fopen(path, "rb")) {
        char buffer[4096];
        // fread returns 0 both at the end of the file and on an error, and either ends the loop; a
        // short last block is appended with its own length.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// Icons without an address fail at once on the HTTP worker, so the bench needs no server.
std::string largeAnswer() {
    static const char* const kNetworks[] = {"ADMOB", "CHARTBOOST", "HEYZAP", "VUNGLE"};
    std::string text = "{\"crossPromoMode\": true, \"adPlacementPriorities\": [";
    for (int p = 0; p < kLargePlacements; ++p) {
        if (p > 0) text += ",";
        text += "{\"adPlacementTag\": \"placement_" + std::to_string(p) + "\", \"adPriorities\": [";
        for (int n = 0; n < kLargeNetworksPerPlacement; ++n) {
            if (n > 0) text += ",";
            text += std::string("{\"adNetworkName\": \"") + kNetworks[n] +
                    "\", \"adTypeTag\": \"Interstitial\", \"priority\": " + std::to_string(n + 1) +
                    "}";
        }
        text += "]}";
    }
    text += "], \"crossPromo\": {\"crossPromoDetails\": [";
    for (int g = 0; g < kLargePromotedGames; ++g) {
        if (g > 0) text += ",";
        std::string name = "Game " + std::to_string(g);
        // Since 37 and 100 share no factor, the priorities run through 0 to 99 once each but out
        // of order (0, 37, 74, 11, ...), so sorting the games has real work to do. A game count
        // divisible by 37 would give repeated priorities.
        text += "{\"priority\": " + std::to_string((g * 37) % kLargePromotedGames) +
                ", \"gameImpl\": {\"gameImplementationName\": \"" + name +
                "\", \"icon\": \"\", \"link\": \"market://details?id=game" + std::to_string(g) +
                "\", \"gameImplementationKey\": \"\", \"packageName\": \"com.example.game" +
                std::to_string(g) + "\"}}";
    }
    text += "]}}";
    return text;
}

// The shipped default answer, found from this source file's place in the tree.
std::string defaultAnswerPath() {
    // Two steps up from this source file lead from bench/ to the root of the tree. The path is
    // fixed at compile time, so the tree must still be there when the bench runs.
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "Resources" /
            "SampleJson.txt")
        .string();
}

// The default answer's icons name hosts that do not resolve; without an address they fail
// at once, so the bench measures parsing and not name lookups.
std::string withoutIconAddresses(std::string text) {
    // The match is exact, with one space after the colon; an icon key written with other spacing
    // keeps its address.
    static const std::string kIconKey = "\"icon\": \"";
    // Each search resumes just past the key it found, where the emptied value now ends, so the
    // loop moves forward even though the text shrinks.
    for (std::size_t at = text.find(kIconKey); at != std::string::npos;
         at = text.find(kIconKey, at + kIconKey.size())) {
        std::size_t start = at + kIconKey.size();
        // Removes everything up to the next quote and keeps the quote itself: "icon": "abc"
        // becomes "icon": "".
        text.erase(start, text.find('"', start) - start);
    }
    return text;
}

// Index 0 is the shipped answer and 1 the large one, the order that the Arg values and the names
// in printRatios() rely on. Both texts are built on the first call, before a timed loop starts,
// and are then shared by both benchmarks.
const std::string& answerText(int which) {
    static const std::string texts[] = {withoutIconAddresses(readText(defaultAnswerPath().c_str())),
                                        largeAnswer()};
    return texts[which];
}

void prepareEngine() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count; the static makes this set-up run once.
    static bool prepared = [] {
        engine::setLogToStandardError(false);
        std::string writable =
            (std::filesystem::temp_directory_path() / "plumcrest-bench-config").string();
        engine::FileSystem::shared().setWritablePath(writable);
        return true;
    }();
    (void)prepared;
}

// The baseline: each iteration builds the full jansson tree and frees it again, both inside the
// timing.
void BM_JanssonLoad(benchmark::State& state) {
    const std::string& text = answerText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        json_error_t error;
        json_t* root = json_loads(text.c_str(), 0, &error);
        benchmark::DoNotOptimize(root);
        json_decref(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ServiceParse(benchmark::State& state) {
    prepareEngine();
    const std::string& text = answerText(static_cast<int>(state.range(0)));
    // Declared before the service, so it is destroyed after it and the pointer handed over stays
    // valid for the service's whole life.
    IgnoringDelegate delegate;
    engine::RefPtr<PelkoHTTPServiceX> service = PelkoHTTPServiceX::create();
    service->setDelagate(&delegate);
    for (auto _ : state) {
        service->parseResponseFromFile(engine::String::create(text), PelkoHTTPServiceX::kBothParts);
        // What the parse left behind is cleared off the clock: first the HTTP worker finishes,
        // then the main-thread queue is emptied, then the pool. Another order could let work from
        // one iteration run inside the timing of the next.
        state.PauseTiming();
        engine::HttpClient::shared().waitUntilIdle();
        engine::MainThreadQueue::shared().drain();
        engine::AutoreleasePool::current().drain();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The Arg becomes part of the benchmark's name, as in BM_JanssonLoad/1, which printRatios() looks
// up. Both benchmarks need the same unit, since the recorded times are in it and are divided by
// each other.
BENCHMARK(BM_JanssonLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServiceParse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the service's time over jansson's per answer.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows such as means are left out, and so are runs without iterations. A
            // name reported twice keeps its last time.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                timesPerIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void printRatios() const {
        const char* const answers[] = {"SampleJson.txt", "large answer"};
        for (int which = 0; which < 2; ++which) {
            const std::string suffix = std::string("/").append(std::to_string(which));
            auto service = timesPerIteration_.find("BM_ServiceParse" + suffix);
            auto jansson = timesPerIteration_.find("BM_JanssonLoad" + suffix);
            // A benchmark left out by a command-line filter has no time, so that answer's ratio is
            // skipped.
            if (service == timesPerIteration_.end() || jansson == timesPerIteration_.end())
                continue;
            std::printf("%s: service parse / jansson load = %.1f\n", answers[which],
                        service->second / jansson->second);
        }
    }

private:
    std::map<std::string, double> timesPerIteration_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    // Stops the client while main still runs, before static objects are destroyed.
    engine::HttpClient::shared().shutdown();
    benchmark::Shutdown();
    return 0;
}

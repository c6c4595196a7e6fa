// Reads the include lines of the engine, the game and the launcher and holds them to the
// layer order: an engine folder includes only its own and lower folders, the engine never
// includes the game or the launcher, and the game never includes the launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The engine's folders from the bottom up, as engine/README.md states them; a folder may
// include its own and lower ones, with no exceptions: where a lower layer needs something
// of a higher one it declares an interface that the higher one implements.
const std::vector<std::string> kEngineLayers = {"base",  "platform", "render",  "core",
                                                "scene", "action",   "director"};

// Where a source file or an included header lives.
struct Unit {
    enum class Part { Engine, Game, Launcher, Other } part = Part::Other;
    std::string engineLayer;  // for Part::Engine: the folder below engine/
};

std::optional<std::size_t> rankOf(const std::string& layer) {
    auto it = std::find(kEngineLayers.begin(), kEngineLayers.end(), layer);
    if (it == kEngineLayers.end()) return std::nullopt;
    return static_cast<std::size_t>(it - kEngineLayers.begin());
}

// `path` relative to the source root, with forward slashes.
Unit unitOfPath(const std::string& path) {
    if (path.rfind("engine/", 0) == 0) {
        const std::size_t end = path.find('/', 7);
        return {Unit::Part::Engine, end == std::string::npos ? "" : path.substr(7, end - 7)};
    }
    if (path.rfind("Classes/", 0) == 0) return {Unit::Part::Game, ""};
    if (path.rfind("host/desktop/", 0) == 0) return {Unit::Part::Launcher, ""};
    return {};
}

// What an include names, given the folders it may resolve against: engine headers by their
// engine/… path, game and launcher headers by their bare names (both folders are on the
// include path of their users), anything else by the including file's own folder.
struct IncludeResolver {
    fs::path root;
    std::string resolve(const std::string& including, const std::string& name) const {
        if (name.rfind("engine/", 0) == 0) return name;
        for (const char* folder : {"Classes/", "host/desktop/"}) {
            if (fs::exists(root / folder / name)) return folder + name;
        }
        const fs::path sibling = fs::path(including).parent_path() / name;
        return sibling.lexically_normal().generic_string();
    }
};

// Why `file` may not include `target` (both relative to the root), or nothing when it may.
std::optional<std::string> violation(const std::string& file, const std::string& target) {
    const Unit from = unitOfPath(file);
    const Unit to = unitOfPath(target);
    if (from.part == Unit::Part::Engine) {
        if (to.part == Unit::Part::Game) return "the engine includes the game";
        if (to.part == Unit::Part::Launcher) return "the engine includes the launcher";
        if (to.part != Unit::Part::Engine) return std::nullopt;
        const auto fromRank = rankOf(from.engineLayer);
        const auto toRank = rankOf(to.engineLayer);
        if (!fromRank) return "engine/" + from.engineLayer + " is in no layer: add it to the order";
        if (!toRank) return "engine/" + to.engineLayer + " is in no layer: add it to the order";
        if (*toRank <= *fromRank) return std::nullopt;
        return "engine/" + from.engineLayer + " is below engine/" + to.engineLayer;
    }
    if (from.part == Unit::Part::Game && to.part == Unit::Part::Launcher) {
        return "the game includes the launcher";
    }
    return std::nullopt;
}

struct IncludeLine {
    std::string file;  // relative to the root
    int line;
    std::string name;  // as written between the quotes
};

std::vector<IncludeLine> quotedIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<IncludeLine> found;
    for (const char* folder : {"engine", "Classes", "host/desktop"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            int number = 0;
            std::smatch match;
            while (std::getline(in, text)) {
                ++number;
                if (std::regex_search(text, match, include))
                    found.push_back({file, number, match[1]});
            }
        }
    }
    return found;
}

TEST(IncludeOrder, TellsEachKindOfForbiddenInclude) {
    struct Case {
        const char* file;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"engine/scene/Sprite.cpp", "engine/base/Log.h", true},
        {"engine/scene/Sprite.cpp", "engine/scene/Node.h", true},
        {"engine/render/SdlRenderer.cpp", "engine/platform/Image.h", true},
        {"engine/render/Texture.cpp", "engine/director/Director.h", false},
        {"engine/platform/HttpClient.cpp", "engine/core/Scheduler.h", false},
        {"engine/scene/Sprite.h", "engine/action/Animate.h", false},
        {"engine/director/Director.cpp", "engine/scene/Sprite.h", true},
        {"engine/director/Director.cpp", "engine/action/ActionManager.h", true},
        {"engine/action/ActionManager.cpp", "engine/scene/ActionRunner.h", true},
        // The node tree and what runs it once knew each other; none of these may come back.
        {"engine/scene/Node.cpp", "engine/director/Director.h", false},
        {"engine/scene/Node.cpp", "engine/action/ActionManager.h", false},
        {"engine/core/Scheduler.cpp", "engine/scene/Node.h", false},
        {"engine/gadgets/Widget.cpp", "engine/base/Log.h", false},  // a folder in no layer
        {"engine/scene/Node.cpp", "Classes/GameManager.h", false},
        {"engine/director/Director.cpp", "host/desktop/GameRun.h", false},
        {"Classes/BaseScene.cpp", "engine/action/Actions.h", true},
        {"Classes/BaseScene.cpp", "host/desktop/GameRun.h", false},
        {"host/desktop/GameRun.cpp", "Classes/AppDelegate.h", true},
    };
    for (const Case& c : cases) {
        const auto why = violation(c.file, c.target);
        EXPECT_EQ(!why.has_value(), c.allowed)
            << c.file << " includes " << c.target << ": " << why.value_or("allowed");
    }
}

TEST(IncludeOrder, TheOrderIsTheOneTheEngineReadmeStates) {
    std::ifstream readme(fs::path(PLUMCREST_SOURCE_DIR) / "engine" / "README.md");
    ASSERT_TRUE(readme) << "engine/README.md is missing: it states the layer order";
    static const std::regex layerName("`([a-z]+)`");
    static const std::string kOrderLine = "From the bottom up: ";
    std::string line;
    while (std::getline(readme, line) && line.rfind(kOrderLine, 0) != 0) {
    }
    std::vector<std::string> stated;
    for (std::sregex_iterator it(line.begin(), line.end(), layerName), end; it != end; ++it)
        stated.push_back((*it)[1]);
    EXPECT_EQ(stated, kEngineLayers) << "engine/README.md's line \"" << kOrderLine
                                     << "…\" and this test's kEngineLayers must agree";
}

TEST(IncludeOrder, EveryIncludeOfTheTreeKeepsTheLayerOrder) {
    const fs::path root = PLUMCREST_SOURCE_DIR;
    const IncludeResolver resolver{root};
    const std::vector<IncludeLine> includes = quotedIncludes(root);
    ASSERT_GT(includes.size(), 100u) << "the walk found too few include lines under " << root;
    std::vector<std::string> faults;
    for (const IncludeLine& include : includes) {
        const std::string target = resolver.resolve(include.file, include.name);
        if (const auto why = violation(include.file, target)) {
            faults.push_back(include.file + ":" + std::to_string(include.line) + " includes " +
                             include.name + ": " + *why);
        }
    }
    EXPECT_TRUE(faults.empty()) << [&faults] {
        std::string all;
        for (const std::string& fault : faults) all += "\n  " + fault;
        return all;
    }();
}

}  // namespace

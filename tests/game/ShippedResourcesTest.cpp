// The shipped resources against the code that names them: every picture, sound, particle
// description, font and text file the game or the engine names by a literal path is under
// Resources/, and every file under Resources/ is named by the code — directly, by one of its
// name formats ("Grid/Cupboards/%s.png"), by a particle description's texture, or as the
// licence beside a shipped font. The names are read from the sources, not from a hand list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = PLUMCREST_SOURCE_DIR;
const fs::path kResourceRoot = PLUMCREST_RESOURCE_DIR;
constexpr const char* kImagesFolder = "Images/";  // looked up first, then the root
constexpr const char* kCodeFolders[] = {"Classes", "engine"};
constexpr const char* kLicenceSuffix = ".LICENSE.txt";

std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every quoted resource path in the code: the literal itself, with its name formats kept.
std::set<std::string> namedPaths() {
    const std::regex quotedPath(R"re("([^"\n]*[A-Za-z0-9_%]\.(png|wav|plist|ttf|txt))")re");
    std::set<std::string> paths;
    for (const char* folder : kCodeFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            // Comments give example paths; only code names real files.
            const std::string text =
                std::regex_replace(readText(entry.path()), std::regex(R"(\n[ \t]*//[^\n]*)"), "\n");
            for (std::sregex_iterator match(text.begin(), text.end(), quotedPath), end;
                 match != end; ++match) {
                paths.insert((*match)[1].str());
            }
        }
    }
    return paths;
}

bool isFormat(const std::string& path) {
    return path.find('%') != std::string::npos;
}

// Where the engine's lookup would find `path`: under "Images" first, then at the root.
std::vector<std::string> lookupCandidates(const std::string& path) {
    return {kImagesFolder + path, path};
}

std::regex formatPattern(const std::string& format) {
    std::string pattern = "^(Images/)?";
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            pattern += format[i + 1] == 'd' ? "[0-9]+" : ".+";
            ++i;
        } else if (std::string("\\^$.|?*+()[]{}").find(format[i]) != std::string::npos) {
            pattern += std::string("\\") + format[i];
        } else {
            pattern += format[i];
        }
    }
    return std::regex(pattern + "$");
}

std::vector<std::string> shippedFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kResourceRoot)) {
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), kResourceRoot).generic_string());
    }
    return files;
}

// The pictures the particle descriptions name, as shipped files.
std::set<std::string> particleTextures(const std::vector<std::string>& files) {
    const std::regex textureKey(R"(<key>textureFileName</key>\s*<string>([^<]+)</string>)");
    std::set<std::string> textures;
    for (const std::string& file : files) {
        if (fs::path(file).extension() != ".plist") continue;
        const std::string text = readText(kResourceRoot / file);
        std::smatch match;
        if (!std::regex_search(text, match, textureKey)) continue;
        std::vector<std::string> candidates = lookupCandidates(match[1].str());
        candidates.push_back((fs::path(file).parent_path() / match[1].str()).generic_string());
        for (const std::string& candidate : candidates) textures.insert(candidate);
    }
    return textures;
}

TEST(ShippedResources, EveryPathTheCodeNamesIsShipped) {
    std::vector<std::string> missing;
    for (const std::string& path : namedPaths()) {
        if (isFormat(path)) continue;
        bool found = false;
        for (const std::string& candidate : lookupCandidates(path))
            found = found || fs::is_regular_file(kResourceRoot / candidate);
        if (!found) missing.push_back(path);
    }
    EXPECT_TRUE(missing.empty()) << "named in the code but not under Resources/ (add it with "
                                    "art/build or fix the name): "
                                 << ::testing::PrintToString(missing);
}

TEST(ShippedResources, EveryShippedFileIsNamedByTheCode) {
    const std::set<std::string> named = namedPaths();
    std::set<std::string> direct;
    std::vector<std::regex> formats;
    for (const std::string& path : named) {
        if (isFormat(path)) {
            formats.push_back(formatPattern(path));
        } else {
            for (const std::string& candidate : lookupCandidates(path)) direct.insert(candidate);
        }
    }
    const std::vector<std::string> files = shippedFiles();
    const std::set<std::string> textures = particleTextures(files);
    std::vector<std::string> unused;
    for (const std::string& file : files) {
        bool used = direct.count(file) > 0 || textures.count(file) > 0;
        for (const std::regex& format : formats) used = used || std::regex_match(file, format);
        const auto licenceAt = file.rfind(kLicenceSuffix);
        if (licenceAt != std::string::npos &&
            licenceAt + std::string(kLicenceSuffix).size() == file.size()) {
            const std::string fontStem = file.substr(0, licenceAt);
            used = used || fs::is_regular_file(kResourceRoot / (fontStem + ".ttf"));
        }
        if (!used) unused.push_back(file);
    }
    EXPECT_TRUE(unused.empty()) << "shipped but named nowhere in the code (remove it from "
                                   "art/ or use it): "
                                << ::testing::PrintToString(unused);
}

}  // namespace

// Where the launcher looks for libjvm: $JAVA_HOME first, never a path that is not there,
// and no library listed twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "JavaVirtualMachine.h"

namespace launcher {
namespace {

TEST(JavaVirtualMachine, JavaHomeComesFirstAndOnlyExistingLibrariesAreListed) {
    const auto jdk =
        std::filesystem::temp_directory_path() /
        ("plumcrest-fake-jdk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(jdk / "lib/server");
    // A text file is enough because the search only lists paths; nothing here loads the library.
    std::ofstream(jdk / "lib/server/libjvm.so") << "not really a library";

    const std::vector<std::string> withHome = candidateJvmLibraries(jdk.c_str());
    ASSERT_FALSE(withHome.empty());
    // The list holds canonical paths, so the expected one is resolved too; otherwise a temporary
    // folder reached through a symbolic link would not match.
    EXPECT_EQ(withHome.front(), std::filesystem::canonical(jdk / "lib/server/libjvm.so"));
    for (const std::string& path : withHome) {
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        EXPECT_EQ(std::count(withHome.begin(), withHome.end(), path), 1) << path;
    }

    const std::vector<std::string> missingHome =
        candidateJvmLibraries((jdk / "no-such-jdk").c_str());
    // The list need not be empty, since the machine may have a Java of its own. Only the fake
    // library, reachable through the first JAVA_HOME alone, must be gone.
    EXPECT_EQ(std::count(missingHome.begin(), missingHome.end(), withHome.front()), 0);
    std::filesystem::remove_all(jdk);
}

}  // namespace
}  // namespace launcher

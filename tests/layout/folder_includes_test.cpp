// The source folders stand on one another in the order a run flows: the base
// (core), then the input reader, the echo, the section analysis and the soil
// models, then the lateral solver, the special analyses and the run driver on
// top. These tests read the #include lines of every source file, so that a
// change that makes a lower folder reach a higher one fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Graph = std::map<std::string, std::set<std::string>>;

const fs::path kSourceDir = QOREL_SOURCE_DIR;

std::string read_file(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every source file of src/, as (folder, contents).
std::vector<std::pair<std::string, std::string>> source_files() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& folder : fs::directory_iterator(kSourceDir)) {
        if (!folder.is_directory()) continue;
        for (const auto& f : fs::directory_iterator(folder.path())) {
            const auto ext = f.path().extension();
            if (ext == ".cpp" || ext == ".hpp") files.emplace_back(folder.path().filename().string(), read_file(f.path()));
        }
    }
    return files;
}

// Folder -> the other folders whose headers it includes.
Graph folder_includes() {
    static const std::regex include_line(R"re(#include\s+"([a-z_]+)/)re");
    Graph g;
    for (const auto& [folder, text] : source_files()) {
        g[folder];
        for (std::sregex_iterator it(text.begin(), text.end(), include_line), end; it != end; ++it) {
            const std::string target = (*it)[1];
            if (target != folder) g[folder].insert(target);
        }
    }
    return g;
}

// The folders each folder may use (the README's layout table).
const Graph kMayUse = {
    {"core", {}},
    {"section", {"core"}},
    {"input", {"core", "section"}},
    {"echo", {"core"}},
    {"soil", {"core", "section"}},
    {"solver", {"core", "section", "soil"}},
    {"analyses", {"core", "section", "soil", "solver"}},
    {"driver", {"core", "input", "echo", "section", "soil", "solver", "analyses"}},
};

// A folder that reaches itself through the folders it includes.
std::string find_cycle(const Graph& g) {
    for (const auto& [start, direct] : g) {
        std::set<std::string> seen;
        std::vector<std::string> stack(direct.begin(), direct.end());
        while (!stack.empty()) {
            const std::string f = stack.back();
            stack.pop_back();
            if (f == start) return start;
            if (!seen.insert(f).second) continue;
            auto it = g.find(f);
            if (it != g.end()) stack.insert(stack.end(), it->second.begin(), it->second.end());
        }
    }
    return "";
}

// The folder whose sources match `definition`.
std::set<std::string> folders_defining(const std::string& definition) {
    const std::regex re(definition);
    std::set<std::string> folders;
    for (const auto& [folder, text] : source_files())
        if (std::regex_search(text, re)) folders.insert(folder);
    return folders;
}

TEST(FolderLayout, EveryFolderUsesOnlyTheFoldersBelowIt) {
    const Graph g = folder_includes();
    for (const auto& [folder, uses] : g) {
        auto allowed = kMayUse.find(folder);
        ASSERT_NE(allowed, kMayUse.end()) << "src/" << folder << "/ has no place in the layout";
        for (const auto& target : uses)
            EXPECT_TRUE(allowed->second.count(target)) << "src/" << folder << "/ includes a header of src/" << target << "/";
    }
}

TEST(FolderLayout, NoFolderReachesItselfThroughOthers) {
    EXPECT_EQ(find_cycle(folder_includes()), "");
    // The check finds a cycle where there is one.
    EXPECT_NE(find_cycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "");
}

TEST(FolderLayout, TheDriverIsOnTopAndApartFromTheSolver) {
    const auto zuv = folders_defining(R"(\bint\s+ZUV\s*\([^;]*\)\s*\{)");
    const auto pass = folders_defining(R"(\bvoid\s+Solve_Pile_Deflections\s*\([^;]*\)\s*\{)");
    ASSERT_EQ(zuv.size(), 1u);
    ASSERT_EQ(pass.size(), 1u);
    EXPECT_NE(*zuv.begin(), *pass.begin());
    for (const auto& [folder, uses] : folder_includes())
        EXPECT_FALSE(uses.count(*zuv.begin())) << "src/" << folder << "/ includes the folder of ZUV";
}

}  // namespace

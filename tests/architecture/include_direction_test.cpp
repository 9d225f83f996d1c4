// SPDX-License-Identifier: MIT
// Dependencies point one way, from the composition root down to the platform. These checks read
// every include of the sources and name each one that points the other way, so a stray include
// fails on the day it is written rather than once other code has come to lean on it.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::architecture {
namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view folder; // under src/
    int rank;
};

// Lowest first. A folder may include itself and every folder of a lower rank; folders that share
// a rank know nothing of each other.
constexpr std::array<Layer, 13> kLayers{{
    {"platform", 0},
    {"text", 1},
    {"style", 1},
    {"store", 2},
    {"i18n", 3},
    {"feed", 4},
    {"app", 5},
    {"shell", 6},
    {"screens", 7},
    {"screens/matches", 8},
    {"screens/standings", 9},
    {"screens/squads", 9},
    {"wiring", 10},
}};

// The folders a tool may take code from: the tools themselves and the leaf libraries.
constexpr std::array<std::string_view, 4> kToolSources{"tools", "text", "style", "platform"};

constexpr std::array<std::string_view, 3> kScreenFolders{"matches", "standings", "squads"};

std::vector<std::string> partsOf(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string_view::npos;
         start = slash + 1) {
        parts.emplace_back(path.substr(start, slash - start));
    }
    parts.emplace_back(path.substr(start));
    return parts;
}

// The folder of the order a path under src/ belongs to. The screens' own files sit at the root of
// screens/, below the folders of the screens themselves.
std::string folderOf(std::string_view path) {
    const std::vector<std::string> parts = partsOf(path);
    if (parts.size() > 2 && parts[0] == "screens" &&
        std::ranges::find(kScreenFolders, parts[1]) != kScreenFolders.end()) {
        return "screens/" + parts[1];
    }
    return parts[0];
}

std::optional<int> rankOf(std::string_view folder) {
    const auto layer = std::ranges::find(kLayers, folder, &Layer::folder);
    if (layer == kLayers.end()) {
        return std::nullopt;
    }
    return layer->rank;
}

// Why an include of `header` in `file` (both as seen from src/) breaks the order, or nothing when
// it keeps it. Files outside the folders of the order (main.cpp) and headers of other libraries
// are not the order's business.
std::optional<std::string> directionFault(std::string_view file, std::string_view header) {
    if (header.starts_with("tools/")) {
        return "the app never includes the tools";
    }
    const std::string from = folderOf(file);
    const std::string to = folderOf(header);
    const std::optional<int> fromRank = rankOf(from);
    const std::optional<int> toRank = rankOf(to);
    if (!fromRank || !toRank) {
        return std::nullopt;
    }
    if (*toRank > *fromRank) {
        return to + " sits above " + from;
    }
    if (*toRank == *fromRank && to != from) {
        return to + " and " + from + " must not include each other";
    }
    return std::nullopt;
}

struct Include {
    std::string file; // relative to the folder scanned
    int line;
    std::string header; // as written between the quotes or the angle brackets
    bool quoted;
};

std::string where(std::string_view scanned, const Include& include) {
    const char open = include.quoted ? '"' : '<';
    const char close = include.quoted ? '"' : '>';
    return std::string(scanned) + "/" + include.file + ":" + std::to_string(include.line) +
           " includes " + open + include.header + close;
}

// Every include of every .h and .cpp under VELMORA_SOURCE_DIR/`scanned`, in file order. Finding
// none fails the test: a folder that moved must not leave these checks passing with nothing read.
std::vector<Include> includesUnder(std::string_view scanned) {
    const fs::path dir = fs::path(VELMORA_SOURCE_DIR) / scanned;
    std::vector<fs::path> files;
    if (fs::is_directory(dir)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const fs::path& path = entry.path();
            if (entry.is_regular_file() &&
                (path.extension() == ".h" || path.extension() == ".cpp")) {
                files.push_back(path);
            }
        }
    }
    std::ranges::sort(files);

    std::vector<Include> includes;
    for (const fs::path& path : files) {
        std::ifstream in(path);
        if (!in) {
            ADD_FAILURE() << path.string() << " cannot be read";
            continue;
        }
        const std::string file = path.lexically_relative(dir).generic_string();
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            constexpr std::string_view kDirective = "#include ";
            if (!text.starts_with(kDirective) || text.size() <= kDirective.size()) {
                continue;
            }
            const char open = text[kDirective.size()];
            if (open != '"' && open != '<') {
                continue;
            }
            const std::size_t close = text.find(open == '"' ? '"' : '>', kDirective.size() + 1);
            if (close == std::string::npos) {
                continue;
            }
            includes.push_back({file, line,
                                text.substr(kDirective.size() + 1, close - kDirective.size() - 1),
                                open == '"'});
        }
    }
    if (includes.empty()) {
        ADD_FAILURE() << "no include found in any .h or .cpp under " << dir.string()
                      << "; has the folder moved?";
    }
    return includes;
}

TEST(IncludeDirection, TheOrderLetsAFolderIncludeOnlyItselfAndWhatLiesBelow) {
    const struct {
        const char* file;
        const char* header;
        bool allowed;
    } cases[] = {
        {"wiring/velmora.cpp", "platform/platform.h", true},
        {"feed/calendar.cpp", "feed/records.h", true},
        {"screens/matches/detalles.cpp", "screens/screen_context.h", true},
        {"screens/squads/plantilla.cpp", "screens/matches/formacion.h", true},
        {"main.cpp", "wiring/velmora.h", true},
        {"store/database.cpp", "app/app.h", false},
        {"screens/screen_context.h", "screens/matches/detalles.h", false},
        {"screens/standings/tabla.cpp", "screens/squads/plantilla.h", false},
        {"text/ascii_case.cpp", "style/palette.h", false},
        {"app/feed_documents.cpp", "tools/feed/cup.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!directionFault(c.file, c.header).has_value(), c.allowed)
            << c.file << " including " << c.header;
    }
}

TEST(IncludeDirection, NoSourceIncludesAHigherOrSiblingFolder) {
    for (const Include& include : includesUnder("src")) {
        if (!include.quoted) {
            continue;
        }
        if (const auto fault = directionFault(include.file, include.header)) {
            ADD_FAILURE() << where("src", include) << ": " << *fault;
        }
    }
}

TEST(IncludeDirection, TheFeedIncludesNoQtHeader) {
    for (const Include& include : includesUnder("src")) {
        if (folderOf(include.file) == "feed" && !include.quoted &&
            include.header.starts_with('Q')) {
            ADD_FAILURE() << where("src", include) << ": the feed decodes into plain data, no Qt";
        }
    }
}

TEST(IncludeDirection, ToolsTakeOnlyToolsAndTheLeafLibraries) {
    for (const Include& include : includesUnder("tools")) {
        if (include.quoted && std::ranges::find(kToolSources, partsOf(include.header).front()) ==
                                  kToolSources.end()) {
            ADD_FAILURE() << where("tools", include)
                          << ": a tool may include only tools/, text/, style/ and platform/";
        }
    }
}

} // namespace
} // namespace velmora::architecture

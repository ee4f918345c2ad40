#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The include rules of the source tree, checked by reading every #include of its sources.

// One #include of a source file: the path as written, with its brackets or quotes.
struct Include {
    std::filesystem::path file;
    int line = 0;
    std::string included;  // <QWidget> or "plot/plot.h"
};

// Whether a source file (its path relative to the tree's root, such as "tools/analysis/main.cpp")
// must not include what it includes (such as "plot/plot.h" with its quotes).
using IncludeTest = std::function<bool(const std::string& file, const std::string& included)>;

// A rule: no source file under `folder` (relative to the tree's root) includes what `forbidden`
// accepts.
struct IncludeRule {
    std::string folder;
    std::string description;
    IncludeTest forbidden;
};

// Every #include of the .h and .cpp files under `folder`.
std::vector<Include> IncludesUnder(const std::filesystem::path& folder);

// A description of each include that breaks a rule: "file:line includes X: rule".
std::vector<std::string> Violations(const std::filesystem::path& root, const std::vector<IncludeRule>& rules);

// Accepts includes the regular expression (ECMAScript) matches from their start.
IncludeTest Matching(const std::string& pattern);

// Accepts <Header> includes of the headers in one folder, such as the QtWidgets module's.
IncludeTest HeaderOf(const std::filesystem::path& moduleFolder);

// A folder of the tree (such as "plot/render") and the floor it stands on; the lowest floor is 1.
struct Floor {
    std::string folder;
    int floor = 0;
};

// The floors table of the architecture page: the rows "| 2 | `plot/render/` |..." of the table
// under its heading "## Floors". A folder named with a placeholder, like `tools/solvers/<tool>/`,
// stands for the folder before the placeholder.
std::vector<Floor> FloorsOf(const std::filesystem::path& page);

// The folder of the table a path of the tree lies in (the longest that holds it), or nullptr.
const Floor* FloorOf(const std::vector<Floor>& floors, const std::string& path);

// Accepts the quoted includes, by a file of `folder` itself (not of a folder of the table inside
// it), of files on a floor above the folder's. Files outside the table's folders are not judged.
IncludeTest AboveTheFloorOf(const std::vector<Floor>& floors, const std::string& folder);

// One rule per folder of the table: nothing includes a file of a floor above its own.
std::vector<IncludeRule> FloorRules(const std::vector<Floor>& floors);

// Accepts a tool's include of another tool's files. A tool is tools/<name> or tools/solvers/<name>;
// tools/common is shared by all of them.
IncludeTest AnotherTool();

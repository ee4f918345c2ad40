/*
 * Scans the .h and .cpp files of a tree for their #include lines and checks each one against
 * rules, each rule being a folder plus a predicate over the including file's root-relative path
 * and the include as written. Violations runs IncludesUnder once per rule folder and formats every
 * include the predicate accepts. Matching, HeaderOf, AboveTheFloorOf and AnotherTool build those
 * predicates. Floors come from a markdown table read by FloorsOf; FloorOf picks the longest table
 * folder holding a path, and FloorRules makes one rule per table folder.
 */
#include "tests/layering/includescan.h"

#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

std::vector<Include> IncludesUnder(const fs::path& folder) {
    // Group 1 keeps the delimiters, so it reads <QString> or "engine/ok.h"; spaces are allowed
    // before and after the #, as in "  #  include <QString>".
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::vector<Include> includes;
    // An absent folder yields no includes rather than letting the directory iterator throw, so a
    // rule naming a folder the tree lacks finds nothing.
    if (!fs::is_directory(folder)) return includes;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // Only regular files with exactly the .h or .cpp extension are read; any other extension
        // is skipped.
        if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
        std::ifstream in(path);
        std::string text;
        // Line numbers are 1-based and restart for each file.
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            if (std::regex_search(text, match, kInclude)) includes.push_back({path, line, match[1].str()});
        }
    }
    return includes;
}

std::vector<std::string> Violations(const fs::path& root, const std::vector<IncludeRule>& rules) {
    std::vector<std::string> found;
    for (const IncludeRule& rule : rules) {
        // A file is scanned once for every rule whose folder holds it, so "plot" and "plot/render"
        // both read the files under plot/render, and each rule reports on its own.
        for (const Include& include : IncludesUnder(root / rule.folder)) {
            // The predicates and the message see a forward-slash path relative to root, such as
            // "engine/sub/bad.cpp".
            const std::string file = fs::relative(include.file, root).generic_string();
            if (!rule.forbidden(file, include.included)) continue;
            // Yields, for example, "engine/ok.h:2 includes "plot/render/axes.h": a floor includes
            // nothing of the floors above it".
            found.push_back(file + ":" + std::to_string(include.line) + " includes " + include.included +
                            ": " + rule.description);
        }
    }
    return found;
}

IncludeTest Matching(const std::string& pattern) {
    // The pattern is compiled once and copied into the predicate; a malformed pattern throws
    // std::regex_error here, when the rule is built.
    const std::regex expression(pattern);
    return [expression](const std::string&, const std::string& included) {
        // match_continuous anchors the match at the first character, the quote or bracket, so
        // "plot/ accepts "plot/x.h" but not "engine/plot/x.h".
        return std::regex_search(included, expression, std::regex_constants::match_continuous);
    };
}

IncludeTest HeaderOf(const fs::path& moduleFolder) {
    std::set<std::string> headers;
    if (fs::is_directory(moduleFolder)) {
        // Only the folder's direct entries count, each wrapped as <Name>, so a file QLabel gives
        // <QLabel>.
        for (const fs::directory_entry& entry : fs::directory_iterator(moduleFolder))
            headers.insert("<" + entry.path().filename().string() + ">");
    }
    // For a folder ending in QtWidgets this prefix is "<QtWidgets/", so <QtWidgets/QLabel> is
    // accepted as well.
    const std::string module = "<" + moduleFolder.filename().string() + "/";
    return [headers, module](const std::string&, const std::string& included) {
        return headers.contains(included) || included.starts_with(module);
    };
}

std::vector<Floor> FloorsOf(const fs::path& page) {
    // Matches a table row whose first cell is a number and captures the second cell, such as "| 2
    // | `plot/render/` |".
    static const std::regex kRow(R"(^\|\s*(\d+)\s*\|([^|]*)\|)");
    // Captures the leading run of lowercase letters, digits, _ and /, so `tools/solvers/<tool>/`
    // gives "tools/solvers/".
    static const std::regex kFolder(R"(`([a-z0-9_/]+)[^`]*`)");
    std::vector<Floor> floors;
    std::ifstream in(page);
    std::string text;
    bool inTable = false;
    while (std::getline(in, text)) {
        // Each level-2 heading switches the table on or off, so rows are read only between "##
        // Floors" and the next "## " heading.
        if (text.starts_with("## ")) inTable = text == "## Floors";
        std::smatch row;
        if (!inTable || !std::regex_search(text, row, kRow)) continue;
        const int floor = std::stoi(row[1].str());
        const std::string cell = row[2].str();
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), kFolder); it != std::sregex_iterator();
             ++it) {
            std::string folder = (*it)[1].str();
            // Trailing slashes are stripped: "tools/solvers/" becomes "tools/solvers", the form
            // FloorOf compares against.
            while (folder.ends_with('/'))
                folder.pop_back();
            // A cell naming several backticked folders gives one Floor for each, all on the row's
            // floor.
            floors.push_back({folder, floor});
        }
    }
    return floors;
}

const Floor* FloorOf(const std::vector<Floor>& floors, const std::string& path) {
    const Floor* found = nullptr;
    for (const Floor& floor : floors) {
        // The appended slash makes "plot" hold "plot/x.h" but not "plotting/x.h".
        const bool holds = path.starts_with(floor.folder + "/");
        // The longest holding folder wins: "plot/render/axesdrawing.h" goes to "plot/render" over
        // "plot". On a tie the earlier row stays.
        if (holds && (!found || floor.folder.size() > found->folder.size())) found = &floor;
    }
    return found;
}

IncludeTest AboveTheFloorOf(const std::vector<Floor>& floors, const std::string& folder) {
    return [floors, folder](const std::string& file, const std::string& included) {
        const Floor* own = FloorOf(floors, file);
        // Only files whose own deepest folder is this rule's folder are judged, so a file under
        // plot/render is judged by the plot/render rule and not by the plot rule that also scans
        // it.
        if (!own || own->folder != folder) return false;
        // Angle-bracket includes are never judged; the size check keeps the substr below within
        // bounds.
        if (included.size() < 2 || included.front() != '"') return false;
        // Strips both quotes: "plot/render/axes.h" in quotes becomes plot/render/axes.h.
        const Floor* target = FloorOf(floors, included.substr(1, included.size() - 2));
        // Only a strictly higher floor is forbidden; the same floor, a lower one, or a target
        // outside the table passes.
        return target && target->floor > own->floor;
    };
}

std::vector<IncludeRule> FloorRules(const std::vector<Floor>& floors) {
    std::vector<IncludeRule> rules;
    for (const Floor& floor : floors) {
        // Each predicate holds its own copy of the whole floors vector.
        rules.push_back({floor.folder, "a floor includes nothing of the floors above it",
                         AboveTheFloorOf(floors, floor.folder)});
    }
    return rules;
}

namespace {

// The tool folder a path lies in ("tools/analysis", "tools/solvers/vertexa"), or "" outside tools.
std::string ToolFolder(const std::string& path) {
    // The optional solvers/ group makes "tools/solvers/x/y.h" give "tools/solvers/x/", while
    // "tools/analysis/y.h" gives "tools/analysis/".
    static const std::regex kTool(R"(^tools/(solvers/)?[^/]+/)");
    std::smatch match;
    if (!std::regex_search(path, match, kTool)) return {};
    // Drops the trailing slash of the match.
    return match.str().substr(0, match.length() - 1);
}

}  // namespace

IncludeTest AnotherTool() {
    return [](const std::string& file, const std::string& included) {
        if (included.size() < 2 || included.front() != '"') return false;
        const std::string target = ToolFolder(included.substr(1, included.size() - 2));
        // Includes outside tools, and any include of tools/common, are always allowed.
        if (target.empty() || target == "tools/common") return false;
        // A tools/common file is its own tool here, so its include of a solver's file is
        // forbidden.
        return target != ToolFolder(file);
    };
}

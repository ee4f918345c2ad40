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

// A rule: no source file under `folder` (relative to the tree's root) includes what `forbidden`
// accepts.
struct IncludeRule {
    std::string folder;
    std::string description;
    std::function<bool(const std::string& included)> forbidden;
};

// Every #include of the .h and .cpp files under `folder`.
std::vector<Include> IncludesUnder(const std::filesystem::path& folder);

// A description of each include that breaks a rule: "file:line includes X: rule".
std::vector<std::string> Violations(const std::filesystem::path& root, const std::vector<IncludeRule>& rules);

// Accepts includes the regular expression (ECMAScript) matches from their start.
std::function<bool(const std::string&)> Matching(const std::string& pattern);

// Accepts <Header> includes of the headers in one folder, such as the QtWidgets module's.
std::function<bool(const std::string&)> HeaderOf(const std::filesystem::path& moduleFolder);

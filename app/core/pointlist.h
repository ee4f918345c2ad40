#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// A function row may hold a list of points instead of a formula: "[", a header naming the grid and
// the order of every pair, then ";first,second" for each point, and "]". Nothing escapes ";", ","
// or "]" inside a pair.

// One header: its text in the editor markup (theta written "q..symb") and in the translated
// expression text, whether its pairs come second coordinate first, and the grid.
struct PointListHeader {
    std::string_view markup;
    std::string_view translated;
    bool swapped;
    bool polar;
};

inline constexpr PointListHeader kPointListHeaders[] = {
    {"x,y", "x,y", false, false},
    {"y,x", "y,x", true, false},
    {"r,q..symb", "r,theta", false, true},
    {"q..symb,r", "theta,r", true, true},
};

// The most points a list written by the point list editor holds.
inline constexpr int kMaxPointListPoints = 50;

// A point's two texts in grid order: x then y, or r then theta.
struct PointTexts {
    std::string first;
    std::string second;
    friend bool operator==(const PointTexts&, const PointTexts&) = default;
};

struct PointList {
    bool polar = false;
    std::vector<PointTexts> points;
    friend bool operator==(const PointList&, const PointList&) = default;
};

// Whether a row text is a point list: it begins with "[".
bool IsPointList(std::string_view markup);

// The number of points of a list: its count of ";".
int PointListCount(std::string_view markup);

// Reads a list in the editor markup. The grid and order come from the header at the start of the
// text; any other header reads as x,y. Every ";" starts a pair; a pair's first text ends at its first
// ",", its second text is the rest without any "]"; a pair without "," has an empty first text.
PointList ReadPointList(std::string_view markup);

// The list as the editor writes it: the header "x,y" or "r,q..symb" and only the points whose
// two texts are both non-empty, exactly as given.
std::string WritePointList(const PointList& list);

// How many table rows the editor shows for a list of count points: its points, and one empty row
// after them while there is room for it; a list of at most one point fills the first row only.
int PointListEditorRows(int count);

}  // namespace core

/*
 * Reads and writes the point lists a function row may hold, and sizes the editor's table for them.
 * ReadPointList takes the grid and order from the header, then splits at every ";", so the part
 * before the first ";" is skipped. WritePointList writes only the two unswapped headers.
 */
#include "app/core/pointlist.h"

#include "app/core/plaintext.h"

#include <algorithm>

namespace core {

bool IsPointList(std::string_view markup) {
    return markup.starts_with('[');
}

int PointListCount(std::string_view markup) {
    return static_cast<int>(std::count(markup.begin(), markup.end(), ';'));
}

PointList ReadPointList(std::string_view markup) {
    PointList list;
    bool swapped = false;
    // The first header in table order that follows "[" wins; with none, the list stays x,y and
    // unswapped.
    for (const PointListHeader& header : kPointListHeaders) {
        if (IsPointList(markup) && markup.substr(1).starts_with(header.markup)) {
            list.polar = header.polar;
            swapped = header.swapped;
            break;
        }
    }
    std::vector<std::string> parts = Split(markup, ";");
    for (size_t k = 1; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        const size_t comma = part.find(',');
        PointTexts point;
        if (comma != std::string::npos) point.first = part.substr(0, comma);
        // Without a comma the whole part becomes the second text: ";5]" gives "" and "5".
        point.second = part.substr(comma == std::string::npos ? 0 : comma + 1);
        std::erase(point.second, ']');
        if (swapped) std::swap(point.first, point.second);
        list.points.push_back(std::move(point));
    }
    return list;
}

std::string WritePointList(const PointList& list) {
    std::string text = list.polar ? "[r,q..symb" : "[x,y";
    for (const PointTexts& point : list.points) {
        if (point.first.empty() || point.second.empty()) continue;
        text += ';' + point.first + ',' + point.second;
    }
    return text + ']';
}

int PointListEditorRows(int count) {
    // 3 points give 4 rows; 49 or more give 50.
    if (count <= 1) return 1;
    return std::min(count + 1, kMaxPointListPoints);
}

}  // namespace core

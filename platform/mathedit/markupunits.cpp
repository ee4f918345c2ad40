#include "platform/mathedit/markupunits.h"

#include "platform/mathedit/mathsymbols.h"

#include <algorithm>

namespace platform {

namespace {

int unitLength(QStringView markup, int at) {
    if (const auto length = symbolNameLength(markup, at); length > 0) return int(length);
    return splitsSurrogatePair(markup, at + 1) ? 2 : 1;
}

// The last unit boundary at or before `position`, read from the start of the markup as the
// markup parser reads it: in "q..symb..symb" the symbol name is the first seven units, not "b..symb".
int boundaryAtOrBefore(QStringView markup, int position) {
    int at = 0;
    while (at < markup.size()) {
        const int next = at + unitLength(markup, at);
        if (next > position) break;
        at = next;
    }
    return at;
}

}  // namespace

bool splitsSurrogatePair(QStringView text, int position) {
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
           text[position].isLowSurrogate();
}

int unitStartBefore(QStringView markup, int position) {
    position = std::clamp(position, 0, int(markup.size()));
    return position == 0 ? 0 : boundaryAtOrBefore(markup, position - 1);
}

int unitEndAfter(QStringView markup, int position) {
    const int size = int(markup.size());
    const int at = boundaryAtOrBefore(markup, std::clamp(position, 0, size));
    return at == size ? size : at + unitLength(markup, at);
}

int unitBoundaryAt(QStringView markup, int position) {
    return boundaryAtOrBefore(markup, std::clamp(position, 0, int(markup.size())));
}

}  // namespace platform

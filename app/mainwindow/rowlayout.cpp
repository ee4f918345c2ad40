/*
 * Computes the geometry of the function-row list in twips. Each row's frame is stacked under the
 * one before it, and the list's total height sets the scroll range, the steps and the value.
 * LayOutRows turns the clamped scroll value into the list's top through ListTopForScroll, and
 * RowInSight uses that top to tell which frames show.
 */
#include "app/mainwindow/rowlayout.h"

#include "app/core/functionrowtag.h"

#include <algorithm>
#include <cmath>

namespace mainwindow {

using namespace rowgeometry;

// For example, a scroll value of 300 gives 120 - 300 = -180, which moves the list up past the
// group's top.
double ListTopForScroll(int scrollValue) {
    return kListTopAtZero - scrollValue;
}

bool RowInSight(const RowLayout& row, double listTop, double groupHeight) {
    const double top = listTop + row.frameTop;
    return top < groupHeight && top + row.frameHeight > 0;
}

ListLayout LayOutRows(const std::vector<RowLayoutInput>& rows, int activeIndex, double groupHeight,
                      int scrollValue, bool scrollToEnd) {
    ListLayout list;
    list.rows.reserve(rows.size());
    double nextTop = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowLayoutInput& in = rows[i];
        RowLayout out;
        // The frame holds the editor plus its top offset and bottom margin, but is never less than
        // kMinFrameHeight. An editor of 795 gives 795 + 210 + 60 = 1065, which is raised to 1125.
        out.frameHeight = std::max(in.editorHeight + kEditorTop + kFrameBottomMargin, kMinFrameHeight);
        out.frameTop = nextTop;
        out.editorHeight = in.editorHeight;
        nextTop += out.frameHeight;
        out.editorVisible = !in.noteVisible;
        out.highlighted = static_cast<int>(i) == activeIndex;
        out.bottomLineY = kEditorTop + std::max(in.editorHeight, kMinEditorHeight);

        const bool plotted = core::ParseFunctionRowTag(in.tag).plotted;
        const bool viewCommand = in.text.contains(QLatin1String("command"));
        // True when exactly one of the two holds: a plotted view command, or an ordinary row that
        // is not plotted. A view command that is not plotted still gets the ViewCommand picture
        // below, but its icon stays hidden and its colour picker stays shown.
        const bool iconShown = viewCommand != !plotted;
        out.statusIconVisible = iconShown;
        if (iconShown) out.icon = RowIcon::Hidden;
        if (viewCommand) out.icon = RowIcon::ViewCommand;
        if (in.noteVisible) {
            out.icon = RowIcon::Note;
            out.statusIconVisible = true;
            out.colorPickerVisible = false;
        } else {
            out.colorPickerVisible = !iconShown;
        }
        list.rows.push_back(out);
    }
    list.listHeight = nextTop;
    // For example, a list of 3000 in a group of 2000 gives 3000 - 2000 + 150 = 1150.
    list.scrollMaximum = list.listHeight - groupHeight + kScrollSlack;
    const double firstHeight = list.rows.empty() ? kMinFrameHeight : list.rows.front().frameHeight;
    // Both steps follow the first row's frame, or the minimum frame height when there are no rows;
    // the large step is five of them.
    list.smallStep = firstHeight;
    list.largeStep = kRowsPerLargeStep * firstHeight;
    list.scrollVisible = groupHeight < list.listHeight;
    // A list shorter than its group has nothing to scroll: the value stays within 0 and the maximum.
    const int maximum = std::max(0, static_cast<int>(std::lround(list.scrollMaximum)));
    list.scrollValue = std::clamp(scrollToEnd ? maximum : scrollValue, 0, maximum);
    list.listTop = ListTopForScroll(list.scrollValue);
    return list;
}

}  // namespace mainwindow

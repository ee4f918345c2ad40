#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace mainwindow {

// Geometry of the function-row list in twips, as the list's design gives it.
namespace rowgeometry {
inline constexpr double kFrameLeft = 30;
inline constexpr double kFrameWidth = 6555;
inline constexpr double kMinFrameHeight = 1125;
inline constexpr double kFrameBottomMargin = 60;
inline constexpr double kEditorLeft = 780;
inline constexpr double kEditorTop = 210;
inline constexpr double kEditorWidth = 5295;
inline constexpr double kMinEditorHeight = 795;
// A note grows with its text up to this height; a longer note scrolls in its box.
inline constexpr double kMaxNoteHeight = 3600;
inline constexpr double kColorLeft = 90;
inline constexpr double kColorTop = 360;
inline constexpr double kColorWidth = 675;
inline constexpr double kColorHeight = 435;
inline constexpr double kIconLeft = 150;
inline constexpr double kIconTop = 420;
inline constexpr double kIconWidth = 525;
inline constexpr double kIconHeight = 375;
inline constexpr double kMoreLeft = 6210;
inline constexpr double kMoreTop = 450;
inline constexpr double kMoreWidth = 255;
inline constexpr double kMoreHeight = 285;
inline constexpr double kLineLeft = 60;
inline constexpr double kLineRight = 6480;
inline constexpr double kLineTop = 180;
inline constexpr double kListLeft = 60;
inline constexpr double kListWidth = 6615;
inline constexpr double kListTopAtZero = 120;
inline constexpr double kScrollLeft = 6720;
inline constexpr double kScrollTop = 120;
inline constexpr double kScrollWidth = 255;
inline constexpr double kScrollSlack = 150;
inline constexpr int kRowsPerLargeStep = 5;
}  // namespace rowgeometry

// Icons of a row's status button.
enum class RowIcon { Note = 1, Hidden = 2, ViewCommand = 4 };

// What the layout reads of one row.
struct RowLayoutInput {
    double editorHeight = rowgeometry::kMinEditorHeight;
    bool noteVisible = false;
    QString text;
    QString tag;
};

// Where the layout puts one row (twips, relative to the list or to the row's frame).
struct RowLayout {
    double frameTop = 0;
    double frameHeight = rowgeometry::kMinFrameHeight;
    double editorHeight = rowgeometry::kMinEditorHeight;  // the input's, for the editor and note
    bool editorVisible = true;
    bool highlighted = false;
    double bottomLineY = 0;  // also the end of the two side lines
    bool statusIconVisible = false;
    std::optional<RowIcon> icon;  // the picture the status icon gets; unset keeps the one it has
    bool colorPickerVisible = true;
};

struct ListLayout {
    std::vector<RowLayout> rows;
    double listHeight = 0;
    double scrollMaximum = 0;
    double smallStep = 0;
    double largeStep = 0;
    bool scrollVisible = false;
    int scrollValue = 0;
    double listTop = rowgeometry::kListTopAtZero;
};

// Lays out every row: stacked frames, the selected row's highlight, the choice between colour
// picker and status icon, and the list's height and scroll range. groupHeight is the height of the
// group that shows the list; scrollValue the scroll bar's present value.
ListLayout LayOutRows(const std::vector<RowLayoutInput>& rows, int activeIndex, double groupHeight,
                      int scrollValue, bool scrollToEnd);

// The top of the list for a scroll value.
double ListTopForScroll(int scrollValue);

// Whether a row's frame shows in a group of groupHeight whose list is at the layout's scroll value.
bool RowInSight(const RowLayout& row, double listTop, double groupHeight);

}  // namespace mainwindow

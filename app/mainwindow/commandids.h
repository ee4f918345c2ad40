#pragma once

#include "app/core/plotalldriver.h"
#include "app/core/viewswitchcommands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace mainwindow {

// Command ids of the main window's bars.
namespace cmd {
inline constexpr int New = 57600;
inline constexpr int Open = 57601;
inline constexpr int Exit = 57602;
inline constexpr int Save = 57603;
inline constexpr int SaveAs = 57604;

inline constexpr int Replot = 1023;
inline constexpr int SavePicture = 3006;
inline constexpr int SavePng = 1024;
inline constexpr int SaveJpg = 1025;
inline constexpr int SaveBmp = 1030;
inline constexpr int FullScreen = 1033;
inline constexpr int DefaultRange = 1034;
inline constexpr int Range = 1052;
inline constexpr int BackColor = 1042;
inline constexpr int AxisColor = 1044;

inline constexpr int Abacist = 1054;
inline constexpr int Vertexa = 1055;
inline constexpr int Areamark = 1056;
inline constexpr int Slopewise = 1057;
inline constexpr int Nestwork = 1058;
inline constexpr int Pointwell = 1167;

inline constexpr int PanRight = 1066;
inline constexpr int PanLeft = 1067;
inline constexpr int PanUp = 1068;
inline constexpr int PanDown = 1069;
inline constexpr int ZoomIn = 1071;
inline constexpr int ZoomOut = 1072;
inline constexpr int ResetRange = 1073;
inline constexpr int ZoomAxis = 1126;
inline constexpr int ZoomX = 1127;
inline constexpr int ZoomY = 1128;
inline constexpr int ZoomXY = 1129;

inline constexpr int Help = 1076;
inline constexpr int Tutorial = 1079;
inline constexpr int Contact = 1080;

// The transparent background, which every redraw copies onto the graph with the drawn view switches.
// The view switches' ids are in core::kViewSwitchCommands.
inline constexpr int TransparentBackground = core::kSwitchTransparentBackground;

inline constexpr int QualitySlider = 1113;
inline constexpr int QualityText = 1119;
inline constexpr int ThicknessText = 1121;
inline constexpr int ThicknessSlider = 1122;

inline constexpr int TabInfo = 10010;
inline constexpr int TabSavePicture = 10011;
inline constexpr int TabSamples = 10012;
inline constexpr int TabWhatIsNew = 10013;
inline constexpr int TabSupportUs = 10014;

inline constexpr int PaneStatus = 9000;
inline constexpr int PaneReplot = 9001;
inline constexpr int PaneThickness = 9002;
inline constexpr int PaneThicknessSlider = 9003;
inline constexpr int PaneQuality = 9004;
inline constexpr int PaneQualitySlider = 9005;

// Furniture of the bars that is accepted and does nothing.
inline constexpr int Furniture1 = 9604;
inline constexpr int Furniture2 = 57607;
inline constexpr int Furniture3 = 57665;

// The row menu.
inline constexpr int RowRemove = 1107;
inline constexpr int RowMoveUp = 1108;
inline constexpr int RowMoveDown = 1109;
inline constexpr int RowMoveTo = 1134;
inline constexpr int RowDerivative = 1130;
inline constexpr int RowIntegral = 1132;
inline constexpr int RowAsymptote = 1133;
inline constexpr int RowShowPoints = 1162;
inline constexpr int RowPlotted = 1169;
inline constexpr int RowFirstDerivativeSign = 1172;
inline constexpr int RowSecondDerivativeSign = 1173;
inline constexpr int RowNote = 1135;
inline constexpr int RowPoints = 1174;

// The note menu.
inline constexpr int NoteFont = 1137;
inline constexpr int NoteFontToo = 1161;
inline constexpr int NoteColor = 1144;
inline constexpr int NoteSizeFirst = 1145;  // 1145 to 1160: 8 to 72 points
inline constexpr int NoteSizeLast = 1160;
inline constexpr int NoteSizeMenu = 1163;  // the sub-menu of the sizes; it runs nothing
inline constexpr int NoteCopy = 1164;
inline constexpr int NotePaste = 1165;
inline constexpr int NoteCut = 1166;

// Every id above; with the view switches' ids they are all different, checked when this compiles.
// An id with a branch is checked again when it is registered (CommandTable::Register), in every
// build, so a command missing here cannot share an id with another command.
// clang-format off
inline constexpr int kCommandIds[] = {
    New, Open, Exit, Save, SaveAs,
    Replot, SavePicture, SavePng, SaveJpg, SaveBmp, FullScreen, DefaultRange, Range, BackColor, AxisColor,
    Abacist, Vertexa, Areamark, Slopewise, Nestwork, Pointwell,
    PanRight, PanLeft, PanUp, PanDown, ZoomIn, ZoomOut, ResetRange, ZoomAxis, ZoomX, ZoomY, ZoomXY,
    Help, Tutorial, Contact,
    TransparentBackground,
    QualitySlider, QualityText, ThicknessText, ThicknessSlider,
    TabInfo, TabSavePicture, TabSamples, TabWhatIsNew, TabSupportUs,
    PaneStatus, PaneReplot, PaneThickness, PaneThicknessSlider, PaneQuality, PaneQualitySlider,
    Furniture1, Furniture2, Furniture3,
    RowRemove, RowMoveUp, RowMoveDown, RowMoveTo, RowDerivative, RowIntegral, RowAsymptote, RowShowPoints,
    RowPlotted, RowFirstDerivativeSign, RowSecondDerivativeSign, RowNote, RowPoints,
    NoteFont, NoteFontToo, NoteColor, NoteSizeFirst, NoteSizeLast, NoteSizeMenu, NoteCopy, NotePaste, NoteCut,
};
// clang-format on
}  // namespace cmd

static_assert(
    [] {
        constexpr std::size_t kOwn = std::size(cmd::kCommandIds);
        std::array<int, kOwn + plot::kViewSwitchCount> ids{};
        std::ranges::copy(cmd::kCommandIds, ids.begin());
        for (std::size_t i = 0; i < plot::kViewSwitchCount; ++i)
            ids[kOwn + i] = core::kViewSwitchCommands[i].command;
        std::ranges::sort(ids);
        return std::ranges::adjacent_find(ids) == ids.end();
    }(),
    "no two commands of the bars share an id");

}  // namespace mainwindow

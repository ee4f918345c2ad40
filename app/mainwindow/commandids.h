#pragma once

#include "app/core/plotalldriver.h"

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

// The view switches that every redraw copies onto the graph, and the mouse coordinates.
inline constexpr int TransparentBackground = core::kSwitchTransparentBackground;
inline constexpr int ShowAxis = core::kSwitchShowAxis;
inline constexpr int ShowGrid = core::kSwitchShowGrid;
inline constexpr int ShowOuterFrame = core::kSwitchShowOuterFrame;
inline constexpr int ShowNumbers = core::kSwitchShowNumbers;
inline constexpr int ShowMouseCoordinates = 1092;
inline constexpr int ShowTips = core::kSwitchShowTips;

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
}  // namespace cmd

}  // namespace mainwindow

/*
 * Applies the one look shared by the bars: the Fusion style, a light palette and a style sheet
 * whose rules mostly key on the object names the widgets set, such as RibbonGroup,
 * RibbonSeparator, StatusPaneButton or StatusSliderPane. Renaming an object therefore changes its
 * look, and a plain QWidget only gets the sheet's background rules when it sets
 * WA_StyledBackground. Rules chosen by object name or property are matched when a widget is
 * polished, which is why code that switches a widget's name repolishes it afterwards. The
 * popupMode selectors match QToolButton's MenuButtonPopup (1) and InstantPopup (2) and widen the
 * right padding to leave room for the arrow or the menu part. The palette repeats the sheet's main
 * colours, so widgets that no rule names still agree with the bars: the window colour equals the
 * ribbon and status bar background, and the highlight equals the blue accent.
 */
#include "platform/commandbars/theme.h"

#include "platform/commandbars/commandicons.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform {
namespace {

// A clean, light look: white surfaces, a pale ribbon and backstage column, one blue accent for
// the File button, the backstage's back button and current tab, and the selection.
constexpr const char* kStyleSheet = R"(
QWidget#RibbonBar { background: #f5f7fa; border-bottom: 1px solid #d4d9e1; }
QWidget#QuickAccessBar QToolButton { padding: 2px; border: 1px solid transparent; border-radius: 3px; }
QWidget#QuickAccessBar QToolButton:hover { background: #e1ebf7; border-color: #b9cfe9; }

QToolButton#RibbonFileButton {
    background: #1f5fa8; color: white; font-weight: bold;
    padding: 4px 16px; border: none; margin-right: 4px;
}
QToolButton#RibbonFileButton:hover { background: #2a72c4; }

QTabBar#RibbonTabBar::tab {
    background: transparent; color: #333a44; padding: 4px 14px;
    border: 1px solid transparent; border-bottom: none; margin-right: 1px;
}
QTabBar#RibbonTabBar::tab:hover { color: #1f5fa8; }
QTabBar#RibbonTabBar::tab:selected {
    background: #ffffff; color: #1f5fa8; border-color: #d4d9e1;
    border-top-left-radius: 3px; border-top-right-radius: 3px;
}

QStackedWidget#RibbonPages { background: #ffffff; border-top: 1px solid #d4d9e1; }
QWidget#RibbonTab { background: #ffffff; }
QScrollBar#RibbonScrollBar:horizontal { height: 10px; background: #ffffff; border: none; }
QScrollBar#RibbonScrollBar::handle:horizontal {
    background: #c3cbd6; border-radius: 3px; min-width: 40px; margin: 2px 0;
}
QScrollBar#RibbonScrollBar::handle:horizontal:hover { background: #9eabbb; }
QScrollBar#RibbonScrollBar::add-line:horizontal,
QScrollBar#RibbonScrollBar::sub-line:horizontal { width: 0; border: none; }
QScrollBar#RibbonScrollBar::add-page:horizontal,
QScrollBar#RibbonScrollBar::sub-page:horizontal { background: none; }
QWidget#RibbonGroup { background: transparent; border-right: 1px solid #e3e7ed; }
QLabel#RibbonGroupCaption { color: #6b7482; font-size: 11px; padding-top: 1px; }
QFrame#RibbonSeparator { color: #e3e7ed; }

QToolButton#RibbonLargeButton, QToolButton#RibbonSmallButton {
    color: #222831; border: 1px solid transparent; border-radius: 3px; padding: 2px 4px;
}
QToolButton#RibbonLargeButton { padding: 3px 6px; }
QToolButton#RibbonLargeButton[popupMode="1"], QToolButton#RibbonSmallButton[popupMode="1"] { padding-right: 18px; }
QToolButton#RibbonLargeButton[popupMode="2"], QToolButton#RibbonSmallButton[popupMode="2"] { padding-right: 14px; }
QToolButton#RibbonLargeButton::menu-button, QToolButton#RibbonSmallButton::menu-button {
    border: 1px solid transparent; border-top-right-radius: 3px; border-bottom-right-radius: 3px; width: 14px;
}
QToolButton#RibbonLargeButton::menu-button:hover, QToolButton#RibbonSmallButton::menu-button:hover {
    background: #c9dcf2; border-color: #8fb3de;
}
QToolButton#RibbonLargeButton:hover, QToolButton#RibbonSmallButton:hover {
    background: #e1ebf7; border-color: #b9cfe9;
}
QToolButton#RibbonLargeButton:pressed, QToolButton#RibbonSmallButton:pressed,
QToolButton#RibbonLargeButton:checked, QToolButton#RibbonSmallButton:checked {
    background: #c9dcf2; border-color: #8fb3de;
}
QToolButton#RibbonLargeButton:disabled, QToolButton#RibbonSmallButton:disabled { color: #a3a9b2; }
QLabel#RibbonText { color: #222831; padding: 2px 4px; }

QWidget#BackstageView { background: #ffffff; }
QWidget#BackstageColumn { background: #eef3f9; border-right: 1px solid #d4d9e1; }
QWidget#BackstageColumn QToolButton {
    color: #1d2733; background: transparent; border: none; padding: 8px 18px; text-align: left;
}
QWidget#BackstageColumn QToolButton:hover { background: #dce8f6; }
QWidget#BackstageColumn QToolButton:checked { background: #1f5fa8; color: white; }
QWidget#BackstageColumn QToolButton#BackstageBack {
    background: #1f5fa8; border-radius: 19px; padding: 4px; margin-left: 14px;
}
QWidget#BackstageColumn QToolButton#BackstageBack:hover { background: #2a72c4; }
QFrame#BackstageSeparator { color: #d4d9e1; margin: 6px 18px; }
QStackedWidget#BackstagePages { background: #ffffff; }

QStatusBar#StatusBar { background: #f5f7fa; border-top: 1px solid #d4d9e1; color: #333a44; }
QStatusBar#StatusBar::item { border: none; }
QWidget#StatusPaneButton { border: 1px solid transparent; border-radius: 3px; }
QWidget#StatusPaneButton:hover { background: #e1ebf7; border-color: #b9cfe9; }
QWidget#StatusSliderPane QToolButton { border: none; padding: 0 4px; font-weight: bold; }
QWidget#StatusSliderPane QToolButton:hover { background: #e1ebf7; }

QMenu { background: #ffffff; border: 1px solid #c8ced8; padding: 3px; }
QMenu::item { padding: 4px 24px 4px 26px; border-radius: 3px; }
QMenu::item:selected { background: #e1ebf7; color: #10151c; }
QMenu::item:disabled { color: #a3a9b2; }
QMenu::icon:checked { background: #c9dcf2; border: 1px solid #8fb3de; border-radius: 2px; }
QMenu::separator { height: 1px; background: #e3e7ed; margin: 3px 6px; }
)";

}  // namespace

void Theme::apply(QApplication& application) {
    // QApplication takes ownership of the created style.
    application.setStyle(QStyleFactory::create("Fusion"));
    // Starting from Fusion's own standard palette keeps every role not set below at Fusion's
    // value.
    QPalette palette = application.style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xf5, 0xf7, 0xfa));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf0, 0xf3, 0xf7));
    // Same blue as the File button and the selected tab in the sheet, so selections in lists and
    // edits match the bars.
    palette.setColor(QPalette::Highlight, QColor(0x1f, 0x5f, 0xa8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, QColor(0x22, 0x28, 0x31));
    application.setPalette(palette);
    // Set after the palette; for the widgets the sheet names, its rules take precedence over the
    // palette colours.
    application.setStyleSheet(QString::fromUtf8(kStyleSheet));
    // Our icon on every window; a window with an icon of its own (a tool's) keeps that one, and
    // dialogs show their window's.
    application.setWindowIcon(CommandIcons::icon(QStringLiteral("curvetta")));
}

// The same static text that apply installs, so the pointer stays valid for the whole program.
const char* Theme::styleSheet() {
    return kStyleSheet;
}

}  // namespace platform

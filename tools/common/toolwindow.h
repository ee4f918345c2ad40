#pragma once

#include <QRect>
#include <QString>

class QApplication;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tools {

// The tools' italic Times New Roman at a size in points, the face of their formulas.
QFont ItalicTimesFont(double pointSize);

// Controls placed in twips: an auto-sized label (in the parent's font unless given one), an edit box and
// a push button, the latter two named for tests and the pointer's lookups.
QLabel* PlaceLabel(QWidget* parent, const QString& text, double leftTwips, double topTwips,
                   const QFont* font = nullptr);
QLineEdit* PlaceBox(QWidget* parent, const char* name, const QString& text, const QRect& place);
QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, const QRect& place);

// The look every tool window shares: white background and the tool's icon
// (resources/icons/<iconName>.svg).
void SetUpToolWindow(QWidget& window, const QString& caption, const QString& iconName);

// A window of fixed size (in twips) with a close button but no minimise or maximise buttons.
void FixToolWindowSize(QWidget& window, double widthTwips, double heightTwips);

// The start of every tool program: the application with the suite's theme.
void SetUpToolApplication(QApplication& application);

// Marks a box whose input is unusable (red background), or clears the mark.
void MarkInvalid(QWidget& box, bool invalid);
bool IsMarkedInvalid(const QWidget& box);

}  // namespace tools

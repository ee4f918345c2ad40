#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform {
class ColorPicker;
class MathEdit;
}  // namespace platform

namespace mainwindow {

class InputPanelsHost;

// The controls the input panels are built of, made and wired alike on every tab.

// Back colours of a box whose text is refused, and of the zoom box whose text is fine.
inline constexpr qint32 kRefusedBoxColor = 0x0000FF;  // red
inline constexpr qint32 kPlainBoxColor = 0xFFFFFF;    // white

QLabel* Label(QWidget& parent, const QString& caption, const char* name = nullptr);
QComboBox* Combo(QWidget& parent, const char* name, const QStringList& items, int current);
platform::ColorPicker* Picker(QWidget& parent, const char* name, const QString& caption, qint32 color);
void SetBackColor(QWidget* box, const QColor& color);

// A formula field whose entry by the user is reported to the host as the field of that kind and
// index.
platform::MathEdit* FormulaField(QWidget& parent, const char* name, const QString& markup,
                                 InputPanelsHost& host, int kind, int index);
// A text box whose edits mark the project modified.
QLineEdit* MarkingBox(QWidget& parent, const char* name, const QString& text, InputPanelsHost& host);
// Edits of the formula field mark the project modified and redraw the graph, unless the program
// writes it.
void ReplotOnChange(platform::MathEdit* editor, InputPanelsHost& host);
// Writes a formula as the program, so that its change handling stays quiet.
void WriteGuarded(platform::MathEdit* editor, const QString& markup);

}  // namespace mainwindow

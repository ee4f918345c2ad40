/*
 * Builds the controls of the input panels with their object names and first values, and wires them
 * to the panel host. Formula fields report user entry, text boxes mark the project modified, and
 * formula edits mark it modified and redraw the graph. WriteGuarded and ReplotOnChange share one
 * rule through the editor's tag: while the tag equals kProgramChangeTag, a text change marks the
 * project modified but does not redraw.
 */
#include "app/mainwindow/panelwidgets.h"

#include "app/mainwindow/focushold.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/inputpanelhost.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace mainwindow {

// The object name is set only when one is given; a label made without one keeps Qt's empty name.
QLabel* Label(QWidget& parent, const QString& caption, const char* name) {
    auto* label = new QLabel(caption, &parent);
    if (name) label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* Combo(QWidget& parent, const char* name, const QStringList& items, int current) {
    auto* combo = new QComboBox(&parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

platform::ColorPicker* Picker(QWidget& parent, const char* name, const QString& caption, qint32 color) {
    auto* picker = new platform::ColorPicker(&parent);
    picker->setObjectName(QLatin1String(name));
    picker->setText(caption);
    picker->setColor(color);
    // The base colour starts equal to the current colour.
    picker->setBaseColor(color);
    return picker;
}

void SetBackColor(QWidget* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

platform::MathEdit* FormulaField(QWidget& parent, const char* name, const QString& markup,
                                 InputPanelsHost& host, int kind, int index) {
    auto* editor = new platform::MathEdit(&parent);
    editor->setObjectName(QLatin1String(name));
    editor->setText(markup);
    editor->setMinimumHeight(28);
    // The host is captured by reference, so it must outlive the editor.
    WatchUserEntry(editor, [&host, kind, index] { host.FormulaFieldEntered(kind, index); });
    return editor;
}

QLineEdit* MarkingBox(QWidget& parent, const char* name, const QString& text, InputPanelsHost& host) {
    auto* box = new QLineEdit(text, &parent);
    box->setObjectName(QLatin1String(name));
    // Every text change marks the project modified, including one made by setText from the
    // program.
    QObject::connect(box, &QLineEdit::textChanged, box, [&host] { host.MarkModified(); });
    return box;
}

void ReplotOnChange(platform::MathEdit* editor, InputPanelsHost& host) {
    QObject::connect(editor, &platform::MathEdit::textChanged, editor, [&host, editor] {
        host.MarkModified();
        if (editor->tag() != QLatin1String(kProgramChangeTag)) host.ReplotGraph();
    });
}

// The handler from ReplotOnChange runs inside setText while the program tag is set. Restoring the
// previous tag afterwards lets later user edits redraw again.
void WriteGuarded(platform::MathEdit* editor, const QString& markup) {
    const QString tag = editor->tag();
    editor->setTag(QLatin1String(kProgramChangeTag));
    editor->setText(markup);
    editor->setTag(tag);
}

}  // namespace mainwindow

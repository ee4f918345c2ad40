#include "app/mainwindow/notemenucommands.h"

#include "app/mainwindow/commandcontext.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/commandtable.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/rowmenucommands.h"
#include "app/mainwindow/rowmenus.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/prompt/prompt.h"
#include "platform/richtext/richtextbox.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>

namespace mainwindow {

namespace {

platform::RichTextBox& Note(const CommandContext& c, platform::CommandControl& control) {
    return *MenuRow(c, control).note();
}

// The six values of the selection's font go into the dialog, and those the user changed come back;
// cancel keeps them all. The dialog is shown the family the note is drawn in (a named family that
// is not installed is drawn in another), so that it opens on the font the user sees; the note keeps
// its own family name unless the user chose another family.
void ChooseFont(const CommandContext& c, platform::CommandControl& control) {
    platform::RichTextBox& note = Note(c, control);
    QFont shown(note.selectionFontName());
    shown.setFamily(QFontInfo(shown).family());
    if (note.selectionFontSize() > 0) shown.setPointSizeF(note.selectionFontSize());
    shown.setBold(note.selectionBold());
    shown.setItalic(note.selectionItalic());
    shown.setStrikeOut(note.selectionStrikethrough());
    shown.setUnderline(note.selectionUnderline());
    const std::optional<QFont> chosen = platform::prompt().font(c.window, shown, QStringLiteral("Font"));
    if (!chosen) return;
    if (chosen->bold() != shown.bold()) note.setSelectionBold(chosen->bold());
    if (chosen->italic() != shown.italic()) note.setSelectionItalic(chosen->italic());
    if (chosen->strikeOut() != shown.strikeOut()) note.setSelectionStrikethrough(chosen->strikeOut());
    if (chosen->underline() != shown.underline()) note.setSelectionUnderline(chosen->underline());
    if (chosen->family() != shown.family()) note.setSelectionFontName(chosen->family());
    if (chosen->pointSizeF() > 0 && chosen->pointSizeF() != shown.pointSizeF())
        note.setSelectionFontSize(chosen->pointSizeF());
}

enum class ClipboardCommand { Copy, Cut, Paste };

// Plain text only, and only while the note is shown.
void UseClipboard(const CommandContext& c, platform::CommandControl& control, ClipboardCommand command) {
    platform::RichTextBox& note = Note(c, control);
    if (note.isHidden()) return;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    if (command == ClipboardCommand::Paste) {
        const QString text = clipboard.text();
        if (!text.isEmpty()) note.setSelectedText(text);
        return;
    }
    clipboard.setText(note.selectedText());
    if (command == ClipboardCommand::Cut) note.setSelectedText(QString());
}

}  // namespace

void RegisterNoteMenuCommands(CommandTable& table, const CommandContext& context) {
    const CommandContext& c = context;
    using platform::CommandControl;
    for (const int id : {cmd::NoteFont, cmd::NoteFontToo})
        table.Register(id, [c](CommandControl& control) { ChooseFont(c, control); });
    table.Register(cmd::NoteColor,
                   [c](CommandControl& control) { Note(c, control).setSelectionColor(control.color()); });
    for (int id = cmd::NoteSizeFirst; id <= cmd::NoteSizeLast; ++id) {
        table.Register(id, [c](CommandControl& control) {
            Note(c, control).setSelectionFontSize(NoteFontSize(control.id()));
        });
    }
    table.Register(cmd::NoteCopy,
                   [c](CommandControl& control) { UseClipboard(c, control, ClipboardCommand::Copy); });
    table.Register(cmd::NoteCut,
                   [c](CommandControl& control) { UseClipboard(c, control, ClipboardCommand::Cut); });
    table.Register(cmd::NotePaste,
                   [c](CommandControl& control) { UseClipboard(c, control, ClipboardCommand::Paste); });
}

}  // namespace mainwindow

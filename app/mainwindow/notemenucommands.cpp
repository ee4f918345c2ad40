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
#include <QGuiApplication>

namespace mainwindow {

namespace {

platform::RichTextBox& Note(const CommandContext& c, platform::CommandControl& control) {
    return *MenuRow(c, control).note();
}

// The six values of the selection's font go into the dialog and come back; cancel keeps them.
void ChooseFont(const CommandContext& c, platform::CommandControl& control) {
    platform::RichTextBox& note = Note(c, control);
    QFont font(note.selectionFontName());
    if (note.selectionFontSize() > 0) font.setPointSizeF(note.selectionFontSize());
    font.setBold(note.selectionBold());
    font.setItalic(note.selectionItalic());
    font.setStrikeOut(note.selectionStrikethrough());
    font.setUnderline(note.selectionUnderline());
    const std::optional<QFont> chosen = platform::prompt().font(c.window, font, QStringLiteral("Font"));
    if (!chosen) return;
    note.setSelectionBold(chosen->bold());
    note.setSelectionItalic(chosen->italic());
    note.setSelectionStrikethrough(chosen->strikeOut());
    note.setSelectionUnderline(chosen->underline());
    note.setSelectionFontName(chosen->family());
    if (chosen->pointSizeF() > 0) note.setSelectionFontSize(chosen->pointSizeF());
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

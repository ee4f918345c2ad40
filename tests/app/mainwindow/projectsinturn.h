/*
 * Builds a set of project files, first in memory and then on disk, together with what each should
 * show once opened. For every row that is the formula, whether its note is shown, and how the
 * note's plain text starts. FunctionLine and NoteBlock write the file's [Function] and [Note]
 * sections. Projects() assembles five files from them alongside their expected rows. Folder writes
 * those bytes into a QTemporaryDir, and path() gives the file the caller opens.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// A folder of projects that differ where opening one after another strains the window: rows with
// and without notes, a note of hundreds of lines, a note in Windows-1252, more and fewer rows.
namespace projectsinturn {

struct Row {
    QString formula;
    bool noteShown = false;
    QString noteStart;  // what the note's text begins with
};

struct Project {
    QString name;
    QByteArray bytes;
    std::vector<Row> rows;
};

// Only the index, the formula and the note-shown flag (True or False) vary; the 255 and the other
// fields are fixed. Every line ends in CRLF.
inline QByteArray FunctionLine(int index, const char* formula, bool noteShown) {
    return QByteArray("[Function](") + QByteArray::number(index) + ")=[255:" + formula +
           ":False,False,False,True,True,0:" + (noteShown ? "True" : "False") + "]\r\n";
}

// Wraps the RTF body in a minimal document with one font table entry, between [Note](index) and
// [EndNote].
inline QByteArray NoteBlock(int index, const QByteArray& rtfBody) {
    return QByteArray("[Note](") + QByteArray::number(index) +
           ")\r\n{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\r\n" + rtfBody + "\r\n}\r\n[EndNote]\r\n";
}

inline std::vector<Project> Projects() {
    // Expected start of a row's note when its file has no note block for it.
    const QString resetNote = QStringLiteral("Your note here.");
    QByteArray longNote;
    for (int line = 1; line <= 300; ++line)
        longNote += "\\f0 Line " + QByteArray::number(line) + " of a \\b long\\b0  note\\par\r\n";
    QByteArray manyNotes;
    std::vector<Row> manyRows;
    // Six rows, each with a shown note and no formula, at \fs sizes from 20 to 60 in steps of 8 (i
    // = 5 gives 20 + 40 = 60).
    for (int i = 0; i < 6; ++i) {
        manyNotes +=
            FunctionLine(i, "", true) + NoteBlock(i, "\\fs" + QByteArray::number(20 + 8 * i) + " Note " +
                                                         QByteArray::number(i) + "\\par second line\\par");
        manyRows.push_back({QString(), true, QStringLiteral("Note %1").arg(i)});
    }
    // Listed in the order the test opens them, so each file replaces one with a different row
    // count and note layout. In long.cvp, row 2 keeps a note while the note is not shown.
    return {
        {QStringLiteral("two formulas.cvp"),
         "[Tab]=0\r\n" + FunctionLine(0, "y=x^2", false) + FunctionLine(1, "y=sin(x)", false),
         {{QStringLiteral("y=x^2"), false, resetNote}, {QStringLiteral("y=sin(x)"), false, resetNote}}},
        {QStringLiteral("one note.cvp"),
         FunctionLine(0, "", true) + NoteBlock(0, "\\f0 A note in \\b bold\\b0\\par") +
             FunctionLine(1, "y=x", false),
         {{QString(), true, QStringLiteral("A note in bold")}, {QStringLiteral("y=x"), false, resetNote}}},
        {QStringLiteral("long.cvp"),
         FunctionLine(0, "y=1", false) + FunctionLine(1, "", true) + NoteBlock(1, longNote) +
             FunctionLine(2, "y=2x", false) + NoteBlock(2, "\\f0 kept for later\\par"),
         {{QStringLiteral("y=1"), false, resetNote},
          {QString(), true, QStringLiteral("Line 1 of a long note")},
          {QStringLiteral("y=2x"), false, QStringLiteral("kept for later")}}},
        {QStringLiteral("ansi note.cvp"),
         FunctionLine(0, "y=x/2", false) + FunctionLine(1, "", true) +
             NoteBlock(1, "\\f0 Caf\xE9 \x80 au lait\\par \xBD cup\\par"),
         {{QStringLiteral("y=x/2"), false, resetNote},
          {QString(), true, QStringLiteral("Caf\u00e9 \u20ac au lait")}}},
        {QStringLiteral("notes everywhere.cvp"), manyNotes, manyRows},
    };
}

// The projects written into a temporary folder.
class Folder {
  public:
    Folder() : projects_(Projects()) {
        for (const Project& project : projects_) {
            QFile file(path(project));
            // Once a write fails, ok_ stays false and, by short-circuit, later files are not even
            // opened; a write counts only if every byte was written.
            ok_ = ok_ && file.open(QIODevice::WriteOnly) && file.write(project.bytes) == project.bytes.size();
        }
    }
    // dir_ is checked too, because paths into a folder that could not be made lead nowhere.
    bool ok() const { return ok_ && dir_.isValid(); }
    const std::vector<Project>& projects() const { return projects_; }
    QString path(const Project& project) const { return dir_.filePath(project.name); }

  private:
    // Removed with its files when the Folder is destroyed, as QTemporaryDir does by default.
    QTemporaryDir dir_;
    std::vector<Project> projects_;
    bool ok_ = true;
};

}  // namespace projectsinturn

/*
 * Turns the window's project into a file and back, and drives Save, Save As, Open and the
 * unsaved-changes question around that. SaveProject and LoadProject do the file work and report
 * their own errors. SaveThisFile and OpenThisFile wrap them with the file dialogs and keep
 * document_'s current path in step. Save and MayDiscardChanges choose among these from the path
 * and the modified flag. QtFileFilter turns the pipe-separated filter strings into Qt filters
 * before a dialog sees them, and ProjectFileName adds the extension of the chosen filter.
 */
#include "app/mainwindow/projectcommands.h"

#include "app/core/documentstate.h"
#include "app/core/parametervalues.h"
#include "app/core/projectencoding.h"
#include "app/core/projectfile.h"
#include "app/core/projectparser.h"
#include "app/core/projectrecognition.h"
#include "app/core/projectwriter.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/projectwindow.h"
#include "platform/prompt/prompt.h"
#include "platform/savefile/savefile.h"

#include <QFileInfo>
#include <QStringList>

namespace mainwindow {

namespace {

// Names and patterns alternate, separated by '|'; QtFileFilter reads them in pairs.
const QString kSaveFilter = QStringLiteral(
    "Curvetta Project File(*.cvp) |*.cvp|KWAD Project File(*.Kwad) |*.kwad|Function(*.Fun) |*.fun|Text "
    "files(*.txt)|*.txt| All files(*.*)| *.*");
const QString kOpenFilter = QStringLiteral(
    "All supported files (*.cvp, *.Kwad)|*.cvp;*.Kwad|Curvetta Project File(*.cvp) |*.cvp|KWAD Project "
    "File(*.Kwad) |*.kwad|Function File(*.Fun) |*.fun|Text files(*.txt)|*.txt| All files(*.*)| *.*");

// An empty description shows nothing, so a failure without text passes silently.
void ShowError(QWidget* parent, const QString& title, const QString& description,
               platform::PromptIcon icon = platform::PromptIcon::Warning) {
    if (description.isEmpty()) return;
    platform::prompt().message(parent, title, description, icon, platform::PromptButtons::Ok);
}

// Lower-cases the pattern and raises only its first letter: "*.KWAD" gives "*.Kwad", and "*.*",
// which has no letter, stays as it is.
QString Capitalised(const QString& pattern) {
    QString result = pattern.toLower();
    for (QChar& c : result) {
        if (c.isLetter()) {
            c = c.toUpper();
            break;
        }
    }
    return result;
}

}  // namespace

QString ProjectFileName(const QString& chosen, const QString& selectedFilter) {
    if (!QFileInfo(chosen).suffix().isEmpty()) return chosen;
    // The last parentheses are used because a converted filter name keeps its own: in "Name(*.cvp)
    // (*.cvp *.Cvp *.CVP)" the pattern list is the second pair.
    const qsizetype open = selectedFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = selectedFilter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open) return chosen;
    const QString first = selectedFilter.mid(open + 1, close - open - 1).section(QLatin1Char(' '), 0, 0);
    const QString suffix = first.startsWith(QLatin1String("*.")) ? first.mid(2) : QString();
    // The first pattern "*.cvp" gives "cvp", so "graph" becomes "graph.cvp". "*.*" gives "*", and
    // a pattern without "*." gives nothing; both keep the name as typed.
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*'))) return chosen;
    return chosen + QLatin1Char('.') + suffix;
}

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in pairs of name and patterns; an odd last part has no patterns and is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& given : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = given.trimmed();
            // A form already listed is skipped, so "*.*" yields one pattern and "*.cvp" yields
            // three.
            for (const QString& form : {pattern.toLower(), Capitalised(pattern), pattern.toUpper()}) {
                if (!patterns.contains(form)) patterns << form;
            }
        }
        entries << parts[i].trimmed() + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return entries.join(QLatin1String(";;"));
}

ProjectCommands::ProjectCommands(ProjectWindow& window, core::DocumentState& document,
                                 core::ParameterValues& parameters)
    : window_(window), document_(document), parameters_(parameters) {}

bool ProjectCommands::SaveProject(const QString& path) {
    const auto error = core::WriteProjectFile(path, core::WriteProject(window_.CollectProject()));
    if (error) {
        // A write failure shows its description. If no file exists at the path afterwards, a
        // second, critical message says the save failed.
        ShowError(window_.DialogParent(), QStringLiteral("Err-[0010]"), *error);
        if (!QFileInfo::exists(path)) {
            ShowError(window_.DialogParent(), QStringLiteral("Err-[0011]"),
                      QStringLiteral("Could not save the file."), platform::PromptIcon::Critical);
        }
        return false;
    }
    document_.SetFileModified(false);
    return true;
}

bool ProjectCommands::LoadProject(const QString& path) {
    const core::ProjectFileRead read = core::ReadProjectFile(path);
    if (!read.bytes) {
        ShowError(window_.DialogParent(), QStringLiteral("Err-[0014]"), read.error);
        return false;
    }
    const QString text = core::DecodeProjectBytes(*read.bytes);
    if (const std::optional<QString> refusal = core::NotAProject(text)) {
        ShowError(window_.DialogParent(), QStringLiteral("Err-[0014]"),
                  platform::OpenFailure(path, *refusal));
        return false;
    }
    // The parse starts from the window's current project, as CollectProject gives it.
    const core::ProjectParse parse = core::ParseProject(text, window_.CollectProject());
    if (!parse.project) {
        ShowError(window_.DialogParent(), QStringLiteral("Err-[0014]"),
                  platform::OpenFailure(path, parse.fault.Description()));
        return false;
    }
    // Parameter values are cleared only after the file has been read and parsed, so a failed load
    // leaves them.
    parameters_.Clear();
    window_.ApplyProject(*parse.project);
    // The project is as the file holds it: what writing it into the window marked is no change, and
    // a close while it draws has nothing to ask.
    document_.SetFileModified(false);
    window_.DrawProject();
    if (parse.rowsCut) {
        // A file cut short opens untitled: no Save overwrites its longer original unasked.
        document_.SetCurrentFilePath({});
        ShowRowLimitNotice(window_.DialogParent());
    }
    return true;
}

bool ProjectCommands::SaveThisFile() {
    const QString filter = QtFileFilter(kSaveFilter);
    for (;;) {
        // Each pass opens the dialog on the first filter again; the dialog writes the chosen one
        // back into selectedFilter.
        QString selectedFilter = filter.section(QLatin1String(";;"), 0, 0);
        const QString chosen = platform::prompt().saveFileName(
            window_.DialogParent(), QStringLiteral("Save Project..."),
            QString::fromStdString(document_.CurrentFilePath()), filter, &selectedFilter);
        if (chosen.isEmpty()) return false;
        const QString path = ProjectFileName(chosen, selectedFilter);
        if (QFileInfo::exists(path)) {
            const platform::PromptAnswer answer = platform::prompt().message(
                window_.DialogParent(), QStringLiteral("Overwrite - [Msg-0003]"),
                QStringLiteral("File is already exsit, overwrite the file?"), platform::PromptIcon::Question,
                platform::PromptButtons::YesNoCancel);
            // No asks for another name; Cancel, or closing the box, gives up.
            if (answer == platform::PromptAnswer::No) continue;
            if (answer != platform::PromptAnswer::Yes) return false;
        }
        if (!SaveProject(path)) return false;
        // The path is kept only after the save succeeded.
        document_.SetCurrentFilePath(path.toStdString());
        return true;
    }
}

bool ProjectCommands::OpenThisFile() {
    if (!MayDiscardChanges()) return false;
    const QString path = platform::prompt().openFileName(
        window_.DialogParent(), QStringLiteral("Open Project..."),
        QString::fromStdString(document_.CurrentFilePath()), QtFileFilter(kOpenFilter), nullptr);
    if (path.isEmpty()) return false;
    // The path is set first: a file that opens cut short takes it away again.
    const std::string previous = document_.CurrentFilePath();
    document_.SetCurrentFilePath(path.toStdString());
    if (LoadProject(path)) return true;
    // The load failed and the window is unchanged, so the path goes back to the one before.
    document_.SetCurrentFilePath(previous);
    return false;
}

bool ProjectCommands::Save() {
    // An untitled project goes through Save As; a titled one without changes is not rewritten.
    if (document_.CurrentFilePath().empty()) return SaveThisFile();
    if (!document_.FileModified()) return true;
    return SaveProject(QString::fromStdString(document_.CurrentFilePath()));
}

bool ProjectCommands::MayDiscardChanges() {
    if (!document_.FileModified()) return true;
    switch (platform::prompt().message(window_.DialogParent(), QStringLiteral("Unsaved file - [Msg-0006]"),
                                       QStringLiteral("Do you want to save changes you made?"),
                                       platform::PromptIcon::Question,
                                       platform::PromptButtons::YesNoCancel)) {
        case platform::PromptAnswer::Yes:
            // Yes saves, which for an untitled project opens Save As. Cancelling there, or a
            // failed save, keeps the work.
            return Save();
        case platform::PromptAnswer::No:
            return true;
        default:
            return false;
    }
}

}  // namespace mainwindow

/*
 * Decides whether decoded text may be a project. The checks run in order: empty text, then the
 * first character that IsTextCharacter rejects (reported with its line and code), then whether any
 * line would be taken by the parser. The recognised key names come from walking VisitProjectFormat
 * with KeyNames over a default ProjectData, so they follow the format table.
 */
#include "app/core/projectrecognition.h"

#include "app/core/projectformat.h"

#include <QSet>

#include <algorithm>

namespace core {

namespace {

bool IsTextCharacter(QChar c) {
    const char16_t code = c.unicode();
    if (code == u'\t' || code == u'\n' || code == u'\f' || code == u'\r') return true;
    // Rejects the rest of C0, DEL and C1 (0x7F to 0x9F); U+00A0 and above pass.
    return code >= 0x20 && (code < 0x7F || code > 0x9F);
}

// The line (counted from 1) of the character at position; CR LF, LF and CR each end a line.
qsizetype LineOf(const QString& text, qsizetype position) {
    qsizetype line = 1;
    for (qsizetype i = 0; i < position; ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) ++line;
    }
    return line;
}

// The names of the keys that the reader takes.
class KeyNames {
  public:
    void Section(const char*) {}
    void Rows(const std::vector<ProjectRow>&) {}
    template <typename Field>
    void Key(const ProjectKey& key, const Field&) {
        names.insert(QString::fromLatin1(key.name));
    }
    QSet<QString> names;
};

bool IsProjectLine(QStringView line, const QSet<QString>& keys) {
    if (line.startsWith(u"[Note]")) return true;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return false;
    const QStringView key = line.first(equals);
    // Keys compare exactly, letter case included, as the parser's do.
    return key.startsWith(u"[Function]") || keys.contains(key.toString());
}

bool HoldsProjectLine(const QString& text) {
    const ProjectData any;
    KeyNames keys;
    VisitProjectFormat(any, keys);
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (IsProjectLine(QStringView(text).sliced(begin, end - begin), keys.names)) return true;
        // After CR LF this starts an empty line, which IsProjectLine rejects, so it changes no
        // answer.
        begin = end + 1;
    }
    return false;
}

}  // namespace

std::optional<QString> NotAProject(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("it is empty");
    const auto foreign = std::find_if_not(text.begin(), text.end(), IsTextCharacter);
    if (foreign != text.end()) {
        const qsizetype position = foreign - text.begin();
        // Four upper-case hex digits: code 0x1 gives 0001.
        const QString code = QString::number(foreign->unicode(), 16).toUpper().rightJustified(4, u'0');
        return QStringLiteral("it is not a text file (line %1 holds the control character U+%2)")
            .arg(LineOf(text, position))
            .arg(code);
    }
    if (!HoldsProjectLine(text)) {
        return QStringLiteral("it is not a project: none of its lines holds a setting, a function or a note");
    }
    return std::nullopt;
}

}  // namespace core

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextEdit>

namespace platform {

// The longest note the box shows, in characters of its RTF (of its text, for a plain-text note): far
// above any real note, and short enough that the note lays out at once.
inline constexpr qsizetype kMaxNoteLength = 1000000;

// The TextRTF that a note box in the given font gives for a note set with setTextRTF, without
// making the box: RTF as it was given, plain text as the RTF of its paragraphs in that font.
QString noteBoxRtf(const QString& note, const QFont& font);

// The note box: a rich-text box whose TextRTF reads and writes RTF through our codec. A note that
// has not been edited since its RTF was set gives that RTF back unchanged, so older files keep
// formatting that the codec does not know. The selection members serve the note menu; each setter
// formats the selection (or the caret's format when nothing is selected).
class RichTextBox : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString TextRTF READ textRTF WRITE setTextRTF)

  public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString textRTF() const;
    // Text that does not start with "{\rtf" (after blanks and line breaks) is taken as plain text.
    // A note longer than kMaxNoteLength is shown up to there, with a word to the user; TextRTF gives
    // the whole note back until it is edited.
    void setTextRTF(const QString& rtf);
    // Loads an RTF file (unescaped 8-bit characters read as Windows-1252). False, and nothing
    // changed, when the file cannot be read.
    bool loadFile(const QString& path);

    QString selectedText() const;
    // Replaces the selection (inserts at the caret when nothing is selected); refused with a word,
    // as a paste is, where the note would grow past kMaxNoteLength.
    void setSelectedText(const QString& text);

    QColor selectionColor() const;
    void setSelectionColor(const QColor& color);
    double selectionFontSize() const;
    void setSelectionFontSize(double points);
    QString selectionFontName() const;
    void setSelectionFontName(const QString& name);
    bool selectionBold() const;
    void setSelectionBold(bool on);
    bool selectionItalic() const;
    void setSelectionItalic(bool on);
    bool selectionUnderline() const;
    void setSelectionUnderline(bool on);
    bool selectionStrikethrough() const;
    void setSelectionStrikethrough(bool on);

  signals:
    void focusReceived();
    // A right-button press; the box shows no menu of its own.
    void contextClicked(const QPoint& globalPos);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // Qt's own painting, then the labels of lists numbered from other than 1, which Qt leaves out.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Whether the selection may be replaced by this many characters; says why not where not.
    bool roomFor(qsizetype inserted);
    // Breaks lines anywhere while the text holds a word wider than the box, between words otherwise.
    void fitWrapToWords(QStringView text);

    QTextCharFormat selectionFormat() const;

    QString givenRtf_;
    bool untouched_ = false;
    bool loading_ = false;
    qsizetype longestWord_ = 0;  // in characters
};

}  // namespace platform

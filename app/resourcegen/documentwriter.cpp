/*
 * Turns Markdown into the two document forms: RTF through a rich-text box's own writer, and PDF by
 * printing a QTextDocument onto a QPdfWriter that wraps the caller's device.
 */
#include "app/resourcegen/documentwriter.h"

#include "platform/richtext/richtextbox.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace resourcegen {

QString RtfFromMarkdown(const QString& markdown) {
    // The box is built only to use its RTF writer, so the output matches what the program's boxes
    // save.
    platform::RichTextBox box;
    box.document()->setMarkdown(markdown);
    return box.textRTF();
}

void WritePdfFromMarkdown(const QString& markdown, const QString& title, QIODevice& device) {
    QTextDocument document;
    document.setMarkdown(markdown);
    QPdfWriter pdf(&device);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Curvetta"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(96);
    document.print(&pdf);
}

}  // namespace resourcegen

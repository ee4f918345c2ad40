#include "app/resourcegen/documentwriter.h"

#include "platform/richtext/richtextbox.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace resourcegen {

QString RtfFromMarkdown(const QString& markdown) {
    platform::RichTextBox box;
    box.document()->setMarkdown(markdown);
    return box.textRTF();
}

bool WritePdfFromMarkdown(const QString& markdown, const QString& title, const QString& path) {
    QTextDocument document;
    document.setMarkdown(markdown);
    QPdfWriter pdf(path);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Curvetta"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(96);
    document.print(&pdf);
    return QFile::exists(path);
}

}  // namespace resourcegen

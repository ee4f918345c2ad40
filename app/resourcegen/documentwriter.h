#pragma once

#include <QString>

namespace resourcegen {

// The rich text of a Markdown document as the program's rich-text boxes write it.
QString RtfFromMarkdown(const QString& markdown);

// Prints a Markdown document to a PDF file of A4 pages; false when the file could not be written.
bool WritePdfFromMarkdown(const QString& markdown, const QString& title, const QString& path);

}  // namespace resourcegen

#pragma once

#include <QString>

class QIODevice;

namespace resourcegen {

// The rich text of a Markdown document as the program's rich-text boxes write it.
QString RtfFromMarkdown(const QString& markdown);

// Prints a Markdown document as PDF of A4 pages to the device; whether the bytes got there is the
// device's to tell.
void WritePdfFromMarkdown(const QString& markdown, const QString& title, QIODevice& device);

}  // namespace resourcegen

#pragma once

#include "platform/richtext/rtfcontent.h"

#include <QString>
#include <QTextFormat>
#include <QTextListFormat>

class QTextDocument;

namespace platform {

// The number of a list's first item, on its QTextListFormat, where it is not 1.
inline constexpr int kRtfListStartProperty = QTextFormat::UserProperty + 0x5254;

// The style of our content that a Qt list style stands for (decimal for one it does not know).
RtfListStyle rtfListStyle(QTextListFormat::Style style);

// Between our RTF content and a QTextDocument. Each list of the content at each level is one
// QTextList, which takes in the list's items across other paragraphs.
void fillDocument(QTextDocument* document, const RtfContent& content);
RtfContent documentContent(const QTextDocument& document);

// RTF text straight into and out of a document, through readRtf and writeRtf.
void setDocumentRtf(QTextDocument* document, QStringView rtf);
QString documentRtf(const QTextDocument& document);

}  // namespace platform

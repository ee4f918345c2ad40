#pragma once

#include "platform/richtext/rtfcontent.h"

#include <QString>

class QTextDocument;

namespace platform {

// Between our RTF content and a QTextDocument.
void fillDocument(QTextDocument* document, const RtfContent& content);
RtfContent documentContent(const QTextDocument& document);

// RTF text straight into and out of a document, through readRtf and writeRtf.
void setDocumentRtf(QTextDocument* document, QStringView rtf);
QString documentRtf(const QTextDocument& document);

}  // namespace platform

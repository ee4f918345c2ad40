#pragma once

#include "platform/richtext/rtfcontent.h"

#include <QString>

namespace platform {

// Writes the content as 7-bit RTF with a font table and a colour table; characters outside that
// range are written as \uN escapes with the fallback \'3f. defaultFont names \f0, used for runs
// without a font of their own. Lists are written in a list table, and each item's label as text
// for readers without lists.
QString writeRtf(const RtfContent& content, const QString& defaultFont);

}  // namespace platform

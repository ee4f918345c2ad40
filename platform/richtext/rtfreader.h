#pragma once

#include "platform/richtext/rtfcontent.h"

#include <QStringView>

namespace platform {

// Reads RTF into paragraphs of formatted runs. A list item (a paragraph with \pn numbering or a
// \ls list) comes with its kind and level and without its label. Unknown control words and
// destinations are skipped; malformed or truncated input never fails: every readable character is
// kept. Characters outside the 7-bit range that stand unescaped in the text are taken as they are.
RtfContent readRtf(QStringView rtf);

}  // namespace platform

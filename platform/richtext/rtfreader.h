#pragma once

#include "platform/richtext/rtfcontent.h"

#include <QStringView>

namespace platform {

// Reads RTF into paragraphs of formatted runs. A list item (a paragraph with \pn numbering or a
// \ls list that gives it a label) comes with its kind, level, list, style and start, as the list
// table says or else as its numbering and label do, and without its label. Unknown control words and
// destinations are skipped; malformed or truncated input never fails: every readable character is
// kept. Characters outside the 7-bit range that stand unescaped in the text are taken as they are.
RtfContent readRtf(QStringView rtf);

}  // namespace platform

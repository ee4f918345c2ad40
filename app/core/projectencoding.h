#pragma once

#include <QByteArrayView>
#include <QString>

namespace core {

// The text of a project file's bytes: a UTF-8 byte-order mark is skipped; bytes that are valid
// UTF-8 read as UTF-8 and anything else as Windows-1252, the code page of older files.
QString DecodeProjectBytes(QByteArrayView bytes);

}  // namespace core

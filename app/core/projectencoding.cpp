/*
 * Turns a project file's bytes into text: UTF-8 with any byte order mark dropped, or windows-1252
 * when the bytes are not valid UTF-8.
 */
#include "app/core/projectencoding.h"

#include <QStringDecoder>

namespace core {

QString DecodeProjectBytes(QByteArrayView bytes) {
    constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(kByteOrderMark)) bytes = bytes.sliced(kByteOrderMark.size());

    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;

    QStringDecoder ansi("windows-1252", QStringDecoder::Flag::Stateless);
    // Latin-1 is used when no windows-1252 codec is available.
    return ansi.isValid() ? QString(ansi.decode(bytes)) : QString::fromLatin1(bytes);
}

}  // namespace core

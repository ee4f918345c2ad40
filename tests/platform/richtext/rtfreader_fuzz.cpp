#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Any bytes as RTF: reading never fails, and what was read survives a trip through a text
// document and our writer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString rtf = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::RtfContent content = platform::readRtf(rtf);

    QTextDocument document;
    platform::fillDocument(&document, content);
    const platform::RtfContent again = platform::readRtf(platform::documentRtf(document));
    if (again.plainText() != content.plainText()) std::abort();
    return 0;
}

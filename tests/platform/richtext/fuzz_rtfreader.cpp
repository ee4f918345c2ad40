#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Any bytes as RTF: reading never fails, and what was read, text, formatting and lists alike,
// survives our writer and reader, and a trip through a text document.

namespace {

// The content as a reader sees it: a run without a font of its own is in the default font, and
// neighbouring runs of one format are one run.
platform::RtfContent normalized(const platform::RtfContent& content, const QString& defaultFont) {
    platform::RtfContent result;
    for (const auto& paragraph : content.paragraphs) {
        auto& normal = result.paragraphs.emplace_back();
        normal.list = paragraph.list;
        normal.listLevel = paragraph.listLevel;
        auto& runs = normal.runs;
        for (platform::RtfRun run : paragraph.runs) {
            if (run.format.fontName.isEmpty()) run.format.fontName = defaultFont;
            if (run.text.isEmpty()) continue;
            if (!runs.empty() && runs.back().format == run.format) {
                runs.back().text += run.text;
            } else {
                runs.push_back(std::move(run));
            }
        }
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString rtf = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::RtfContent content = platform::readRtf(rtf);

    const QString font = QStringLiteral("Times New Roman");
    const platform::RtfContent written = platform::readRtf(platform::writeRtf(content, font));
    if (normalized(written, font) != normalized(content, font)) std::abort();

    QTextDocument document;
    platform::fillDocument(&document, content);
    const QString documentFont = document.defaultFont().family();
    const platform::RtfContent again = platform::readRtf(platform::documentRtf(document));
    if (normalized(again, documentFont) != normalized(content, documentFont)) std::abort();
    return 0;
}

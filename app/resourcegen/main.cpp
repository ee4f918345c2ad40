// Builds the files that the program shows beside its samples and pages: a preview picture of
// every sample project, the pictures of the Info page and the contact window, the two rich-text
// documents of the backstage pages and the help document.
//
//     curvetta_resourcegen <resources source folder> <resources output folder>
#include "app/core/projectencoding.h"
#include "app/core/projectfile.h"
#include "app/core/projectparser.h"
#include "app/resourcegen/documentwriter.h"
#include "app/resourcegen/previewrenderer.h"
#include "platform/savefile/savefile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>
#include <optional>

namespace {

// Size of each sample's preview picture.
constexpr QSize kPreviewSize(512, 309);
constexpr QSize kAboutPictureSize(301, 269);
constexpr QSize kContactPictureSize(340, 300);
constexpr int kJpegQuality = 90;

// A picture drawn from one of the samples.
struct SamplePicture {
    // The sample's base name; it is read as <tag>.kwad from the Functions folder.
    const char* tag;
    const char* file;  // under the output folder
    QSize size;
};
// Drawn in addition to the previews, so each of these samples is read and drawn twice.
constexpr SamplePicture kPictures[] = {
    {"Flower", "pictures/about.jpg", kAboutPictureSize},
    {"Rainbow", "pictures/contact.jpg", kContactPictureSize},
};

struct Document {
    const char* source;  // under docs/ of the source folder
    const char* output;  // under the output folder
    // True means printed as PDF; false means written as RTF text.
    bool pdf;
};
constexpr Document kDocuments[] = {
    {"what-is-new.md", "What is new.rtf", false},
    {"support-us.md", "Support Us.rtf", false},
    {"help.md", "Help.pdf", true},
};

// Each message goes to stderr as one line, prefixed with the tool's name.
void Complain(const QString& text) {
    std::fprintf(stderr, "curvetta_resourcegen: %s\n", qPrintable(text));
}

// Reads, decodes and parses one sample over an empty ProjectData. A read failure and a parse
// failure are both reported here, so callers only need to skip.
std::optional<core::ProjectData> ReadSample(const QString& path) {
    const core::ProjectFileRead read = core::ReadProjectFile(path);
    if (!read.bytes) {
        Complain(read.error);
        return std::nullopt;
    }
    core::ProjectParse parse = core::ParseProject(core::DecodeProjectBytes(*read.bytes), core::ProjectData{});
    if (!parse.project) Complain(path + ": " + parse.fault.Description());
    return parse.project;
}

// Whether a file was written in one step; a failure is told with the path and its cause.
bool Saved(const std::optional<QString>& failure) {
    // An empty optional means the save succeeded.
    if (failure) Complain(*failure);
    return !failure;
}

bool WritePicture(const core::ProjectData& project, QSize size, const QString& path) {
    const QImage picture = resourcegen::RenderPreview(project, size);
    // A null picture (the drawing failed or the 3D drawing timed out) and a parent folder that
    // cannot be created are reported with the same message. mkpath creates folders such as
    // output/Functions as needed.
    if (picture.isNull() || !QDir().mkpath(QFileInfo(path).path())) {
        Complain(path + ": the picture could not be drawn");
        return false;
    }
    // The callback reports a failed encode through cause, filled from the image writer's error
    // string.
    return Saved(platform::SaveFile(path, [&picture](QIODevice& device, QString& cause) {
        QImageWriter writer(&device, "jpg");
        writer.setQuality(kJpegQuality);
        if (writer.write(picture)) return true;
        cause = writer.errorString();
        return false;
    }));
}

bool WriteText(const QString& path, const QString& text) {
    // The RTF text is stored as Latin-1 bytes.
    return Saved(platform::SaveFile(path, text.toLatin1()));
}

bool WriteDocument(const Document& document, const QDir& source, const QDir& output) {
    // The source is docs/<name> under the resources folder, read as UTF-8 below.
    QFile file(source.filePath(QStringLiteral("docs/%1").arg(QLatin1String(document.source))));
    if (!file.open(QIODevice::ReadOnly)) {
        Complain(file.fileName() + ": " + file.errorString());
        return false;
    }
    const QString markdown = QString::fromUtf8(file.readAll());
    const QString path = output.filePath(QLatin1String(document.output));
    if (!document.pdf) return WriteText(path, resourcegen::RtfFromMarkdown(markdown));
    // The PDF writer reports nothing back, so the callback always returns true; a write failure
    // can only come from SaveFile and the device.
    return Saved(platform::SaveFile(path, [&markdown](QIODevice& device, QString&) {
        resourcegen::WritePdfFromMarkdown(markdown, QStringLiteral("Curvetta Help"), device);
        return true;
    }));
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is created before anything is drawn or any rich-text box is built.
    QApplication app(argc, argv);
    if (argc != 3) {
        Complain(QStringLiteral("usage: curvetta_resourcegen <resources folder> <output folder>"));
        // Exit codes: 2 for wrong usage, 1 if any file failed, 0 if all were written.
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    bool ok = true;

    // Samples are the *.kwad files directly in Functions, taken in name order.
    const QDir samples(source.filePath(QStringLiteral("Functions")));
    for (const QFileInfo& file : samples.entryInfoList({QStringLiteral("*.kwad")}, QDir::Files, QDir::Name)) {
        const std::optional<core::ProjectData> project = ReadSample(file.filePath());
        const QString preview =
            output.filePath(QStringLiteral("Functions/%1.jpg").arg(file.completeBaseName()));
        // ok comes last in the expression, so each later file is still attempted after a failure.
        // A sample that cannot be read gets no picture. For example, Flower.kwad becomes
        // Functions/Flower.jpg in the output folder.
        ok = project && WritePicture(*project, kPreviewSize, preview) && ok;
    }
    for (const SamplePicture& picture : kPictures) {
        const std::optional<core::ProjectData> project =
            ReadSample(samples.filePath(QStringLiteral("%1.kwad").arg(QLatin1String(picture.tag))));
        ok = project && WritePicture(*project, picture.size, output.filePath(QLatin1String(picture.file))) &&
             ok;
    }
    // Every document is attempted even after an earlier failure.
    for (const Document& document : kDocuments)
        ok = WriteDocument(document, source, output) && ok;
    return ok ? 0 : 1;
}

// Picture files of the Plot widget.
#include "plot/plot.h"

#include "platform/prompt/prompt.h"
#include "plot/render/picturewriter.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>

#include <array>

namespace {

// One picture format: the file suffix, the ImageFormat it stands for, and its filter in the save
// dialog.
struct PictureKind {
    const char* suffix;
    ImageFormat format;
    const char* filter;
};

// PNG comes first and is the fallback wherever no entry matches.
constexpr std::array<PictureKind, 3> kPictureKinds = {{
    {"png", ImageFormat::PNG, "PNG File (*.png)"},
    {"jpg", ImageFormat::JPG, "Jpeg file (*.jpg)"},
    {"bmp", ImageFormat::BMP, "Bitmap image (*.bmp)"},
}};

// How many renders a save tries while each one is superseded before it gives up.
constexpr int kSaveAttempts = 4;

}  // namespace

// A name that already ends in a known suffix, in any letter case, is kept and sets the format;
// otherwise the suffix of bare is appended. Example: "graph.JPG" stays as it is with JPG; "graph"
// with BMP becomes "graph.bmp". A bare value not in the table gives png.
QString Plot::PictureFileName(const QString& chosen, ImageFormat bare, ImageFormat* format) {
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    for (const PictureKind& kind : kPictureKinds) {
        if (suffix == QLatin1String(kind.suffix)) {
            *format = kind.format;
            return chosen;
        }
    }
    const PictureKind* kind = &kPictureKinds[0];
    for (const PictureKind& candidate : kPictureKinds) {
        if (candidate.format == bare) kind = &candidate;
    }
    *format = kind->format;
    return chosen + QLatin1Char('.') + QLatin1String(kind->suffix);
}

// The filter only decides the format of a name without a known suffix; a filter not in the table
// leaves PNG.
QString Plot::PictureFileName(const QString& chosen, const QString& selectedFilter, ImageFormat* format) {
    ImageFormat bare = ImageFormat::PNG;
    for (const PictureKind& candidate : kPictureKinds) {
        if (selectedFilter == QLatin1String(candidate.filter)) bare = candidate.format;
    }
    return PictureFileName(chosen, bare, format);
}

void Plot::SaveDialog() {
    QStringList filters;
    for (const PictureKind& kind : kPictureKinds)
        filters << QLatin1String(kind.filter);
    // The PNG filter is preselected; the prompt writes back the filter that was chosen.
    QString selectedFilter = filters.front();
    const QString chosen =
        platform::prompt().saveFileName(this, QStringLiteral("Save graph as picture..."), QString(),
                                        filters.join(QStringLiteral(";;")), &selectedFilter);
    if (chosen.isEmpty()) return;  // cancelled
    ImageFormat format = ImageFormat::PNG;
    const QString path = PictureFileName(chosen, selectedFilter, &format);
    const QPointer<Plot> self(this);
    QString description;
    // The warning is shown only if the widget survived the save.
    if (!SaveGraphAsPicture(path, format, &description) && self) {
        platform::showMessage(this, QStringLiteral("Save graph as picture..."), description,
                              platform::PromptIcon::Warning);
    }
}

void Plot::CopyToClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first means that with no picture yet the clipboard ends up empty instead of keeping
    // what it held.
    clipboard->clear();
    if (!picture_.isNull()) clipboard->setImage(picture_);
}

bool Plot::SaveGraphAsPicture(const QString& Path, ImageFormat Format, QString* description) {
    // A transparent background is transparent only where the format holds it: JPG and BMP take the
    // background colour, never the checkerboard of the screen.
    const bool transparent = props_.TransparentBackground;
    // Not transparent draws as on screen; transparent PNG keeps a clear background; transparent
    // JPG or BMP is filled with a solid colour.
    const Backdrop backdrop = !transparent                 ? Backdrop::Screen
                              : Format == ImageFormat::PNG ? Backdrop::Clear
                                                           : Backdrop::Solid;
    QPointer<Plot> self(this);
    QString error;
    // A redraw for the screen that starts while the picture is drawn (a resize, a Replot) replaces it:
    // the picture is then drawn anew, a few times at most.
    RenderOutcome outcome = RenderOutcome::Superseded;
    // Stops at the first outcome other than Superseded, or after kSaveAttempts tries; the error is
    // cleared on each try, so only the last try's text remains.
    for (int attempt = 0; attempt < kSaveAttempts && outcome == RenderOutcome::Superseded; ++attempt) {
        error.clear();
        outcome = RenderGraph(backdrop, &error, true);
        // Returns at once if the widget was destroyed during the render.
        if (!self) return false;
    }
    bool written = false;
    // Any other outcome writes no file and keeps whatever error the render gave.
    if (outcome == RenderOutcome::Completed) {
        switch (Format) {
            case ImageFormat::PNG:
                written = plot::WritePicture(picture_, Path, plot::PictureFormat::Png, &error);
                break;
            case ImageFormat::JPG:
                written = plot::WritePicture(picture_, Path, plot::PictureFormat::Jpg, &error);
                break;
            case ImageFormat::BMP:
                written = plot::WritePicture(picture_, Path, plot::PictureFormat::Bmp, &error);
                break;
            default:
                error = QStringLiteral("Unknown picture format");
                break;
        }
    } else if (outcome == RenderOutcome::Superseded && error.isEmpty()) {
        error = QStringLiteral("The drawing was replaced by a newer one before it was complete");
    }
    // The on-screen picture is drawn for the screen again (its checkerboard, numbers clear of what lies
    // over it), whatever happened above.
    if (self) RenderGraph(Backdrop::Screen, nullptr);
    // description may be null; on success it is set to an empty string.
    if (description) *description = written ? QString() : error;
    return written;
}

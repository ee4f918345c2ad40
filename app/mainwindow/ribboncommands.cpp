/*
 * Binds the ribbon's commands to handlers in a CommandTable and keeps the bars' quality and
 * thickness displays in step with the graph. Each handler works through the plot, bars, document
 * and window services of its copy of the CommandContext. The helpers in the anonymous namespace do
 * the panning, picture saving, colour and zoom changes. They raise failures through Fail rather
 * than showing them here.
 */
#include "app/mainwindow/ribboncommands.h"

#include "app/core/appsettings.h"
#include "app/core/documentstate.h"
#include "app/core/viewswitchcommands.h"
#include "app/core/webaddresses.h"
#include "app/graphs/plotadapter.h"
#include "app/mainwindow/commandcontext.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/commandtable.h"
#include "app/mainwindow/windowservices.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"
#include "plot/plot.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

namespace mainwindow {

namespace {

// The helpers below report their failures here, as a std::runtime_error that carries the
// description.
[[noreturn]] void Fail(const QString& description) {
    throw std::runtime_error(description.toStdString());
}

void Redraw(Plot& plot) {
    graphs::PlotAdapter(plot).RePlot();
}

// Settings are written before the graph changes; a store that cannot be written is an error.
void WriteSetting(const char* key, const QString& value) {
    const auto settings = core::OpenAppSettings();
    // The key is stored under the Settings group, and sync flushes it at once so that status()
    // reflects this write.
    settings->setValue(QStringLiteral("Settings/") + QLatin1String(key), value);
    settings->sync();
    if (settings->status() != QSettings::NoError)
        Fail(QStringLiteral("The setting %1 could not be saved.").arg(QLatin1String(key)));
}

// Each of the four displays is updated only if the bars hold it; a missing one is skipped. For the
// value 5, the text box shows "5" and the pane shows its caption followed by "5".
void ShowValue(platform::CommandBars& bars, int textId, int sliderId, int paneId, int sliderPaneId,
               const QString& paneCaption, int value) {
    if (platform::CommandControl* text = bars.findControl(textId)) text->setText(QString::number(value));
    if (platform::CommandControl* slider = bars.findControl(sliderId)) slider->setPos(value);
    if (platform::StatusPane* pane = bars.statusBar()->pane(paneId))
        pane->setText(paneCaption + QString::number(value));
    if (platform::StatusPane* slider = bars.statusBar()->pane(sliderPaneId)) slider->setValue(value);
}

enum class PanDirection { Right, Left, Up, Down };

// Moves the range by one eighth of its extent, taken once; the maximum moves first.
void Pan(Plot& plot, PanDirection direction) {
    const bool horizontal = direction == PanDirection::Right || direction == PanDirection::Left;
    const double min = horizontal ? plot.xMin() : plot.yMin();
    const double max = horizontal ? plot.xMax() : plot.yMax();
    const double sign = direction == PanDirection::Right || direction == PanDirection::Up ? 1.0 : -1.0;
    // The step is an eighth of the extent whatever the range's orientation: for x from -10 to 10,
    // Right gives 2.5 and the range becomes -7.5 to 12.5.
    const double step = sign * std::abs(max - min) / 8;
    // If either end would overflow to infinity, the range stays as it is and nothing is redrawn.
    if (!std::isfinite(max + step) || !std::isfinite(min + step)) return;
    if (horizontal) {
        plot.setXMax(max + step);
        plot.setXMin(min + step);
    } else {
        plot.setYMax(max + step);
        plot.setYMin(min + step);
    }
    Redraw(plot);
}

void StartFromFolder(const CommandContext& c, const QString& path,
                     WindowServices::ProgramWindow window = WindowServices::ProgramWindow::Normal) {
    // Only an existing regular file is started; a missing one fails before the services are asked.
    if (!QFileInfo(path).isFile()) Fail(QStringLiteral("The program %1 was not found.").arg(path));
    c.services.StartProgram(path, window);
}

struct PictureCommand {
    int id;
    const char* filter;
    ImageFormat fallback;
};

// Each picture command has its own filter list. The fallback is the format used when neither the
// name nor the filter gives a known extension.
constexpr PictureCommand kPictureCommands[] = {
    {cmd::SavePicture, "PNG File (*.png);;Jpeg file (*.jpg);;Bitmap image (*.bmp);;All Files (*)",
     ImageFormat::PNG},
    {cmd::SavePng, "PNG File (*.png);;All Files (*)", ImageFormat::PNG},
    {cmd::SaveJpg, "JPG File (*.jpg);;All Files (*)", ImageFormat::JPG},
    {cmd::SaveBmp, "BMP File (*.bmp);;All Files (*)", ImageFormat::BMP},
};

void SavePicture(const CommandContext& c, const PictureCommand& command, QString& lastName) {
    // The dialog opens on the first filter of the list and writes the chosen one back into filter.
    QString filter = QString::fromLatin1(command.filter).section(QStringLiteral(";;"), 0, 0);
    const QString chosen =
        platform::prompt().saveFileName(c.window, QStringLiteral("Save graph as picture..."), lastName,
                                        QLatin1String(command.filter), &filter);
    if (chosen.isEmpty()) return;  // cancelled
    ImageFormat format = command.fallback;
    const QString path = PictureTarget(chosen, filter, command.fallback, &format);
    // The name is remembered before saving, so the next dialog offers it even if this save fails.
    lastName = path;
    // On the 3D tab, the surface view is saved instead of the 2D graph.
    if (c.services.SurfaceTabSelected()) {
        c.services.SaveSurfacePicture(path, format);
        return;
    }
    QString description;
    if (!c.plot.SaveGraphAsPicture(path, format, &description)) {
        Fail(description.isEmpty() ? QStringLiteral("The picture could not be saved to %1.").arg(path)
                                   : description);
    }
}

void OpenRangeDialog(const CommandContext& c, platform::CommandControl& control,
                     dialogs::RangeDialogMode mode) {
    // The dialog opens 1000 twips, converted to pixels, below the control's top-left corner.
    const QPoint below = control.screenRect().topLeft() + QPoint(0, platform::PixelsFromTwips(1000));
    c.services.ShowRangeDialog(mode, below);
}

void SetColor(const CommandContext& c, platform::CommandControl& control, const char* key,
              void (Plot::*setter)(engine::OleColor)) {
    // The control's colour is converted to an OLE colour integer and stored first, then given to
    // the graph through the setter member pointer.
    const qint32 ole = platform::colorToOle(control.color());
    WriteSetting(key, QString::number(ole));
    (c.plot.*setter)(static_cast<engine::OleColor>(ole));
    c.document.SetFileModified(true);
    Redraw(c.plot);
}

void SetZoomAxis(const CommandContext& c, const QString& caption, ZoomAxis axis) {
    // The Zoom axis caption changes only if the ribbon holds that control. The graph's zoom axis
    // is set either way, without a redraw.
    if (platform::CommandControl* zoom = c.bars.ribbonBar()->findControl(cmd::ZoomAxis))
        zoom->setCaption(caption);
    c.plot.setZoom(axis);
}

void OpenTutorial(const CommandContext& c) {
    // The address is read from the app settings; an address that yields no URL fails with a
    // message naming it.
    const QString address = core::WebPageAddress(*core::OpenAppSettings(), core::WebPage::Tutorials);
    const std::optional<QUrl> url = core::WebPageUrl(address);
    if (!url)
        Fail(QStringLiteral("The tutorial address \"%1\" is not a web page (http or https).").arg(address));
    c.services.OpenDocument(*url);
}

void OpenHelp(const CommandContext& c) {
    // The help document is looked up under resources in the program folder and opened only if it
    // exists as a file.
    const QString path = QDir(c.programFolder).filePath(QStringLiteral("resources/Help.pdf"));
    if (!QFileInfo(path).isFile()) Fail(QStringLiteral("The help file %1 was not found.").arg(path));
    c.services.OpenDocument(QUrl::fromLocalFile(path));
}

struct CompanionProgram {
    int id;
    const char* file;
};

// Each companion is started from the program folder by its bare file name.
constexpr CompanionProgram kCompanions[] = {
    {cmd::Abacist, "abacist"},     {cmd::Vertexa, "vertexa"},   {cmd::Areamark, "areamark"},
    {cmd::Slopewise, "slopewise"}, {cmd::Nestwork, "nestwork"}, {cmd::Pointwell, "pointwell"},
};

}  // namespace

void ShowPlotQuality(platform::CommandBars& bars, const Plot& plot) {
    ShowValue(bars, cmd::QualityText, cmd::QualitySlider, cmd::PaneQuality, cmd::PaneQualitySlider,
              QStringLiteral("Quality: "), plot.Quality());
}

void ShowPlotThickness(platform::CommandBars& bars, const Plot& plot) {
    ShowValue(bars, cmd::ThicknessText, cmd::ThicknessSlider, cmd::PaneThickness, cmd::PaneThicknessSlider,
              QStringLiteral("Thickness: "), plot.PlotThickness());
}

QString PictureTarget(const QString& chosen, const QString& selectedFilter, ImageFormat fallback,
                      ImageFormat* format) {
    // A name that already ends in .png, .jpg or .bmp, in any case, keeps it: "graph.PNG" stays as
    // it is.
    static const QRegularExpression knownSuffix(QStringLiteral("\\.(png|jpg|bmp)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString name = chosen;
    if (!knownSuffix.match(name).hasMatch()) {
        static const QRegularExpression filterSuffix(QStringLiteral("\\*\\.(png|jpg|bmp)\\)"));
        const QRegularExpressionMatch match = filterSuffix.match(selectedFilter);
        const char* suffix = fallback == ImageFormat::JPG   ? "jpg"
                             : fallback == ImageFormat::BMP ? "bmp"
                                                            : "png";
        // Otherwise the extension comes from the selected filter, or else from the fallback.
        // "graph" with "Jpeg file (*.jpg)" becomes "graph.jpg"; with "All Files (*)" and a PNG
        // fallback it becomes "graph.png".
        name += QLatin1Char('.') + (match.hasMatch() ? match.captured(1) : QLatin1String(suffix));
    }
    // The final name and the format are left to Plot::PictureFileName, which is handed the format
    // pointer.
    return Plot::PictureFileName(name, QString(), format);
}

void RegisterRibbonCommands(CommandTable& table, const CommandContext& context) {
    // Each handler copies this context by value in its capture, so none refers to the caller's
    // context object after registration.
    const CommandContext& c = context;
    using platform::CommandControl;

    // The second instance starts minimized; this window stays as it is.
    table.Register(cmd::New, [c](CommandControl&) {
        StartFromFolder(c, c.programFile, WindowServices::ProgramWindow::Minimized);
    });
    table.Register(cmd::Open, [c](CommandControl&) { c.services.OpenThisFile(); });
    table.Register(cmd::Exit, [c](CommandControl&) { c.services.CloseWindow(); });
    table.Register(cmd::Save, [c](CommandControl&) { c.services.SaveCurrentProject(); });
    table.Register(cmd::SaveAs, [c](CommandControl&) { c.services.SaveThisFile(); });
    // These three ids are passed to Ignore instead of getting a handler.
    for (const int id : {cmd::Furniture1, cmd::Furniture2, cmd::Furniture3})
        table.Ignore(id);

    // On the 3D tab the 3D view is redrawn too.
    table.Register(cmd::Replot, [c](CommandControl&) { c.services.RunPlotAll(true); });
    // The picture commands remember their own last name, apart from the project dialogs'.
    const auto lastPicture = std::make_shared<QString>();
    // The picture commands share one remembered name through the shared pointer, which each
    // handler keeps alive.
    for (const PictureCommand& command : kPictureCommands) {
        table.Register(command.id,
                       [c, command, lastPicture](CommandControl&) { SavePicture(c, command, *lastPicture); });
    }
    table.Register(cmd::FullScreen, [c](CommandControl&) { c.services.ShowFullScreen(); });
    table.Register(cmd::DefaultRange, [c](CommandControl& control) {
        OpenRangeDialog(c, control, dialogs::RangeDialogMode::DefaultRange);
    });
    table.Register(cmd::Range, [c](CommandControl& control) {
        OpenRangeDialog(c, control,
                        c.services.SurfaceTabSelected() ? dialogs::RangeDialogMode::SurfaceRange
                                                        : dialogs::RangeDialogMode::PlotRange);
    });
    table.Register(cmd::BackColor, [c](CommandControl& control) {
        SetColor(c, control, "Backcolor", &Plot::setBackgroundColor);
    });
    table.Register(cmd::AxisColor,
                   [c](CommandControl& control) { SetColor(c, control, "Axiscolor", &Plot::setAxisColor); });

    for (const CompanionProgram& program : kCompanions) {
        table.Register(program.id, [c, program](CommandControl&) {
            StartFromFolder(c, QDir(c.programFolder).filePath(QLatin1String(program.file)));
        });
    }

    // On the 3D tab the hidden 2D graph stays where it is, except that Zoom Out zooms it whatever the tab.
    const auto navigate = [c](auto step) {
        return [c, step](CommandControl&) {
            if (!c.services.SurfaceTabSelected()) step(c.plot);
        };
    };
    table.Register(cmd::PanRight, navigate([](Plot& p) { Pan(p, PanDirection::Right); }));
    table.Register(cmd::PanLeft, navigate([](Plot& p) { Pan(p, PanDirection::Left); }));
    table.Register(cmd::PanUp, navigate([](Plot& p) { Pan(p, PanDirection::Up); }));
    table.Register(cmd::PanDown, navigate([](Plot& p) { Pan(p, PanDirection::Down); }));
    table.Register(cmd::ZoomIn, navigate([](Plot& p) { p.ZoomIn(); }));
    // Zoom Out and Reset Range are registered without navigate, so they act on the 2D graph on any
    // tab.
    table.Register(cmd::ZoomOut, [c](CommandControl&) { c.plot.ZoomOut(); });
    table.Register(cmd::ResetRange, [c](CommandControl&) { c.plot.ResetRangeToDefault(); });

    table.Register(cmd::Help, [c](CommandControl&) { OpenHelp(c); });
    table.Register(cmd::Tutorial, [c](CommandControl&) { OpenTutorial(c); });
    table.Register(cmd::Contact, [c](CommandControl&) { c.services.ShowContact(); });

    // The bars flipped the switch already: its checked state is the new one. A switch that is not drawn
    // needs no redraw.
    table.Register(cmd::TransparentBackground, [c](CommandControl& control) {
        c.plot.setTransparentBackground(control.checked());
        Redraw(c.plot);
    });
    for (const core::ViewSwitchCommand& entry : core::kViewSwitchCommands) {
        // Each view switch in the table gets a handler bound to its own entry.
        table.Register(entry.command, [c, which = entry.which](CommandControl& control) {
            c.plot.setShows(which, control.checked());
            if (plot::EntryOf(which).drawn) Redraw(c.plot);
        });
    }

    table.Register(cmd::QualitySlider, [c](CommandControl& control) {
        // The slider position is narrowed to std::int16_t. Quality, unlike thickness, is not
        // written to the settings.
        c.plot.setQuality(static_cast<std::int16_t>(control.pos()));
        ShowPlotQuality(c.bars, c.plot);
        // A quality change marks the project modified but does not redraw here.
        c.document.SetFileModified(true);
    });
    // The ribbon's thickness is kept for the next start: written to the settings first (a store that
    // cannot be written throws, and the graph keeps its thickness), then given to the graph.
    table.Register(cmd::ThicknessSlider, [c](CommandControl& control) {
        WriteSetting("Thickness", QString::number(control.pos()));
        c.plot.setPlotThickness(static_cast<std::int16_t>(control.pos()));
        ShowPlotThickness(c.bars, c.plot);
        c.document.SetFileModified(true);
    });

    table.Register(cmd::ZoomX,
                   [c](CommandControl&) { SetZoomAxis(c, QStringLiteral("Zoom: X"), ZoomAxis::ZoomX); });
    table.Register(cmd::ZoomY,
                   [c](CommandControl&) { SetZoomAxis(c, QStringLiteral("Zoom: Y"), ZoomAxis::ZoomY); });
    table.Register(cmd::ZoomXY, [c](CommandControl&) {
        SetZoomAxis(c, QStringLiteral("Zoom: X and Y"), ZoomAxis::ZoomXandY);
    });
}

}  // namespace mainwindow

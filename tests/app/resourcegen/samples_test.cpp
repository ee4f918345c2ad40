#include "app/core/parametervalues.h"
#include "app/core/preparedformula.h"
#include "app/core/projectencoding.h"
#include "app/core/projectfile.h"
#include "app/core/projectparser.h"
#include "app/core/projectwriter.h"
#include "app/dialogs/samplecatalogue.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

const QDir kSource(QStringLiteral(CURVETTA_RESOURCES_SOURCE));
const QDir kOutput(QStringLiteral(CURVETTA_RESOURCES_OUTPUT));

// More than one colour over the whole picture, and more than a sliver of it away from the most
// common colour: a drawing, not an empty graph or a blank.
bool ShowsADrawing(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            ++counts[picture.pixel(x, y) & 0xF0F0F0];  // JPEG noise kept out
    int most = 0;
    int all = 0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, count);
        all += count;
    }
    return counts.size() > 1 && all - most > all / 100;
}

// Every sample of the gallery is a project file exactly as our writer writes it, so that it reads
// without a fault and a save after opening it changes nothing; and its preview has been drawn.
TEST(Samples, EveryGallerySampleReadsBackByteForByteAndHasItsPreview) {
    for (const dialogs::SampleEntry& sample : dialogs::SampleCatalogue()) {
        SCOPED_TRACE(sample.tag);
        const QString tag = QLatin1String(sample.tag);
        const core::ProjectFileRead read =
            core::ReadProjectFile(kSource.filePath("Functions/" + tag + ".kwad"));
        ASSERT_TRUE(read.bytes) << read.error.toStdString();
        const core::ProjectParse parse = core::ParseProject(core::DecodeProjectBytes(*read.bytes), {});
        ASSERT_TRUE(parse.project) << parse.fault.Description().toStdString();
        EXPECT_EQ(core::WriteProject(*parse.project), *read.bytes);

        const QImage preview(kOutput.filePath("Functions/" + tag + ".jpg"));
        ASSERT_FALSE(preview.isNull());
        EXPECT_EQ(preview.size(), QSize(512, 309));
        EXPECT_TRUE(ShowsADrawing(preview));
    }
}

// Every row of the samples that draws reads whole: the names its formulas use are all known, so
// refusing unknown names leaves every sample drawn as before.
TEST(Samples, EverySampleRowReadsItsNames) {
    for (const dialogs::SampleEntry& sample : dialogs::SampleCatalogue()) {
        const QString tag = QLatin1String(sample.tag);
        const core::ProjectFileRead read =
            core::ReadProjectFile(kSource.filePath("Functions/" + tag + ".kwad"));
        ASSERT_TRUE(read.bytes);
        const core::ProjectParse parse = core::ParseProject(core::DecodeProjectBytes(*read.bytes), {});
        ASSERT_TRUE(parse.project);
        core::ParameterValues parameters;
        std::vector<core::PreparedFormula> formulas;
        for (const core::ProjectRow& row : parse.project->rows) {
            formulas.push_back(core::ReadRowFormula(row.markup.toStdString()));
            const std::string& text = formulas.back().translated;
            const std::size_t equals = text.find('=');
            if (equals != std::string::npos && core::IsParameterLetter(text.substr(0, equals)))
                parameters.Store(text.substr(0, equals), text.substr(equals + 1));
        }
        for (core::PreparedFormula& formula : formulas) {
            if (!formula.kind) continue;
            core::PutParameters(formula, parameters);
            EXPECT_EQ(formula.problem, "") << tag.toStdString() << ": " << formula.typed;
        }
    }
}

// Nothing in the samples folder that the gallery does not list.
TEST(Samples, TheFolderHoldsTheCataloguesSamplesOnly) {
    std::set<QString> listed;
    for (const dialogs::SampleEntry& sample : dialogs::SampleCatalogue())
        listed.insert(QLatin1String(sample.tag) + ".kwad");
    const QStringList files = QDir(kSource.filePath("Functions")).entryList(QDir::Files);
    EXPECT_EQ(std::set<QString>(files.begin(), files.end()), listed);
}

TEST(GeneratedResources, PicturesAndDocumentsAreInPlace) {
    const QImage about(kOutput.filePath("pictures/about.jpg"));
    EXPECT_EQ(about.size(), QSize(301, 269));
    EXPECT_TRUE(ShowsADrawing(about));
    const QImage contact(kOutput.filePath("pictures/contact.jpg"));
    EXPECT_EQ(contact.size(), QSize(340, 300));
    for (const char* rtf : {"What is new.rtf", "Support Us.rtf"}) {
        QFile file(kOutput.filePath(rtf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << rtf;
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith("{\\rtf1")) << rtf;
        EXPECT_GT(text.size(), 500) << rtf;
    }
    QFile help(kOutput.filePath("Help.pdf"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_TRUE(help.read(5) == "%PDF-");
    EXPECT_GT(help.size(), 5000);
}

}  // namespace

// Projects opened one after another in the same window, as a user goes through a folder of them:
// notes are replaced while the rows below them move, many times over.
#include "tests/app/mainwindow/projectsinturn.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "window_fixture.h"

#include <QTest>

namespace {

class ProjectsInTurnTest : public ShownWindowTest {
  protected:
    // The quick-access Open button, answered with the path in the file dialog.
    void OpenWithButton(const QString& path) {
        prompt.fileNames.push_back(path);
        QWidget* open = Bars(*w)->quickAccessBar()->findControl(mainwindow::cmd::Open)->view();
        ASSERT_NE(open, nullptr);
        QTest::mouseClick(open, Qt::LeftButton);
    }
};

TEST_F(ProjectsInTurnTest, EveryProjectShowsItsRowsAndNotesWhateverCameBefore) {
    const projectsinturn::Folder folder;
    ASSERT_TRUE(folder.ok());
    for (int round = 0; round < 12; ++round) {
        for (const projectsinturn::Project& project : folder.projects()) {
            SCOPED_TRACE(project.name.toStdString() + " in round " + std::to_string(round));
            OpenWithButton(folder.path(project));
            QCoreApplication::processEvents();
            ASSERT_TRUE(prompt.messages.empty()) << prompt.messages.front().text.toStdString();
            mainwindow::FunctionRowList& rows = *Rows(*w);
            ASSERT_EQ(rows.count(), static_cast<int>(project.rows.size()));
            for (int i = 0; i < rows.count(); ++i) {
                const projectsinturn::Row& expected = project.rows[static_cast<size_t>(i)];
                mainwindow::FunctionRow& row = *rows.row(i);
                EXPECT_EQ(row.editor()->text(), expected.formula) << "row " << i;
                EXPECT_EQ(!row.note()->isHidden(), expected.noteShown) << "row " << i;
                EXPECT_EQ(row.editor()->isHidden(), expected.noteShown) << "row " << i;
                EXPECT_TRUE(row.note()->toPlainText().startsWith(expected.noteStart)) << "row " << i;
                // A shown note lies over its row's formula, and the next row starts below it.
                if (expected.noteShown && i + 1 < rows.count()) {
                    EXPECT_GE(rows.row(i + 1)->y(), row.y() + row.note()->geometry().bottom()) << "row " << i;
                }
            }
        }
    }
}

}  // namespace

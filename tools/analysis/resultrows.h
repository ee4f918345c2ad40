#pragma once

#include <QWidget>

#include <vector>

#include "tools/analysis/resultlist.h"
#include "tools/analysis/resultmodel.h"

class QLabel;
class QListView;

namespace analysis {

// The result list on screen: the summary line, wrapped to the list's width, over a list view of the rows.
// Rows wait in a batch until Flush, which the window calls before each yield and after each analysis, so
// a long list grows in slices.
class ResultRows : public QWidget, public ResultList {
    Q_OBJECT

  public:
    explicit ResultRows(QWidget* parent = nullptr);

    void Clear() override;
    void AddRow(RowIcon icon, const std::string& text) override;
    void SetSummary(const std::string& text, const std::string& toolTip) override;
    // Shows the rows added since the last flush.
    void Flush();

    // For tests and the window: the rows shown, the summary label, the list.
    int RowCount() const { return model_->rowCount(); }
    QString RowText(int row) const { return QString::fromStdString(model_->At(row).text); }
    RowIcon RowIconOf(int row) const { return model_->At(row).icon; }
    QLabel* Summary() const { return summary_; }
    QListView* List() const { return list_; }

  private:
    QLabel* summary_ = nullptr;
    QListView* list_ = nullptr;
    ResultModel* model_ = nullptr;
    std::vector<ResultModel::Row> pending_;
    int widestText_ = 0;
};

}  // namespace analysis

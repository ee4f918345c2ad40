#pragma once

#include <QScrollArea>

#include <vector>

#include "tools/analysis/resultlist.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace analysis {

// The result list on screen: a scrolling panel with the summary line over rows of an icon button and a
// read-only text box, placed by their twips.
class ResultRows : public QScrollArea, public ResultList {
    Q_OBJECT

  public:
    explicit ResultRows(QWidget* parent = nullptr);

    void Clear() override;
    void SetRow(int index, RowIcon icon, const std::string& text) override;
    void SetSummary(const std::string& text, const std::string& toolTip) override;

    // For tests and the window: the rows that exist (row 0 always), the summary label.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    QToolButton* RowIconButton(int index) const { return rows_.at(static_cast<std::size_t>(index)).icon; }
    QLineEdit* RowText(int index) const { return rows_.at(static_cast<std::size_t>(index)).text; }
    QLabel* Summary() const { return summary_; }

  private:
    struct Row {
        QToolButton* icon = nullptr;
        QLineEdit* text = nullptr;
    };
    void AddRow();
    void SetContentHeight(double twips);

    QWidget* content_ = nullptr;
    QLabel* summary_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace analysis

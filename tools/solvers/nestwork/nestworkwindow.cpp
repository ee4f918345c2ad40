/*
 * Builds the composite-function window from geometry given in twips. An equation group holds the
 * expression box, the result box and the Evaluate button, and an input group holds one labelled
 * box per user function from kRows. Pressing Evaluate, or Enter in any of the six boxes, calls
 * evaluate. It reads the four bodies in f, g, h, k order and writes the evaluator's text into the
 * result box.
 */
#include "tools/solvers/nestwork/nestworkwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/keys/enterkey.h"
#include "platform/twips.h"
#include "tools/common/toolwindow.h"

namespace nestwork {

namespace {

using platform::PixelRect;
using tools::PlaceBox;
using tools::PlaceLabel;

struct FunctionRow {
    const char* name;
    const char* caption;
    const char* design;
    double top;
};
// The rows follow the order of Definitions, because the loop stores row i in functions_[i]. Each
// row starts with a preset body and carries its top in twips.
constexpr std::array<FunctionRow, 4> kRows = {{
    {"txtFx", " f(x) = ", "x", 420},
    {"txtGx", " g(x) = ", "x+1", 1050},
    {"txtHx", " h(x) = ", "sin(x)", 1650},
    {"txtKx", " k(x) = ", "h(x)/g(x)", 2250},
}};

}  // namespace

NestworkWindow::NestworkWindow(QWidget* parent) : QWidget(parent) {
    tools::SetUpToolWindow(*this, QStringLiteral("Nestwork"), QStringLiteral("tool-nestwork"));
    tools::FixToolWindowSize(*this, 7440, 4590);
    setFont(tools::ItalicTimesFont(14.25));

    auto* equation = new QGroupBox(QStringLiteral("Equation:"), this);
    equation->setGeometry(PixelRect({30, 30, 7335, 1575}));
    expression_ = PlaceBox(equation, "txtFunction", QStringLiteral("f(g(2))+h(pi/2)"),
                           PixelRect({120, 330, 7095, 555}));
    PlaceLabel(equation, QStringLiteral("Result:"), 180, 1080);
    result_ = PlaceBox(equation, "txtResult", QStringLiteral("4"), PixelRect({1200, 1050, 2625, 435}));
    QPushButton* solve = tools::PlaceButton(equation, "cmdSolve", QStringLiteral("&Evaluate"),
                                            PixelRect({6030, 960, 1185, 495}));
    connect(solve, &QPushButton::clicked, this, &NestworkWindow::evaluate);

    auto* input = new QGroupBox(QStringLiteral("Input:"), this);
    input->setGeometry(PixelRect({60, 1650, 7305, 2835}));
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const FunctionRow& row = kRows[i];
        // Each label sits 60 twips below the top of its box.
        PlaceLabel(input, QString::fromLatin1(row.caption), 180, row.top + 60);
        functions_[i] =
            PlaceBox(input, row.name, QString::fromLatin1(row.design), PixelRect({1050, row.top, 6045, 435}));
    }
    platform::RunOnEnter(*this,
                         {expression_, result_, functions_[0], functions_[1], functions_[2], functions_[3]},
                         [this] { evaluate(); });
}

void NestworkWindow::evaluate() {
    Definitions definitions;
    for (std::size_t i = 0; i < functions_.size(); ++i)
        definitions[i] = functions_[i]->text().toStdString();
    // The result box receives either the value rounded to 5 decimals or the failure text with its
    // reason.
    result_->setText(
        QString::fromStdString(evaluator_.Evaluate(expression_->text().toStdString(), definitions)));
}

}  // namespace nestwork

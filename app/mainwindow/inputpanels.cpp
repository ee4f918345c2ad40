/*
 * Builds the four input panels on the pages of the input tab control. It also turns a recorded
 * InputFocus into the widget it names, and repaints the formula editors of one page. Each panel is
 * built on page 0 to 3 in turn and keeps the host for its change handling.
 */
#include "app/mainwindow/inputpanels.h"

#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/surfacepanel.h"
#include "platform/mathedit/mathedit.h"

#include <QTabWidget>

namespace mainwindow {

// The panels are children of their pages and go with them.
InputPanels::InputPanels(QTabWidget& tabInput, InputPanelsHost& host)
    : function_(new FunctionPanel(*tabInput.widget(0), host)),
      inequality_(new InequalityPanel(*tabInput.widget(1), host)),
      parametric_(new ParametricPanel(*tabInput.widget(2), host)),
      surface_(new SurfacePanel(*tabInput.widget(3), host)) {}

QWidget* InputPanels::field(const InputFocus& focus) const {
    const int index = focus.ActiveInputIndex;
    switch (focus.ActiveInputKind) {
        // If row() finds no row for the index (for example -1 before any field was entered), the
        // result is nothing.
        case kFunctionRowInput: {
            const FunctionRow* row = function_->rows().row(index);
            return row ? row->editor() : nullptr;
        }
        case kInequalityInput:
            // Any index other than 0 means relation 1, so -1 gives the second field.
            return inequality_->field(index == 0 ? 0 : 1);
        case kParametricInput:
            // The parametric panel takes a flag: index 1 gives true and every other index gives
            // false.
            return parametric_->field(index == 1);
        case kSurfaceInput:
            return surface_->field(index);
        default:
            return nullptr;
    }
}

// Page 3 (the 3D tab) and any other index repaint nothing.
void InputPanels::repaintEditors(int page) const {
    switch (page) {
        case 0: {
            const FunctionRowList& rows = function_->rows();
            for (int i = 0; i < rows.count(); ++i)
                rows.row(i)->editor()->update();
            break;
        }
        case 1:
            inequality_->repaintEditors();
            break;
        case 2:
            parametric_->repaintEditors();
            break;
        default:
            break;
    }
}

}  // namespace mainwindow

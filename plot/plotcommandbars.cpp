// The context menu of the Plot widget.
#include "plot/plot.h"

#include <QLabel>

void Plot::UpdateCommandbars() {
    coordinateLabel_->setVisible(props_.ShowMouseCordinate);
}

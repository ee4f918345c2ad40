#pragma once

class QApplication;

namespace platform {

// The look of every window of the suite: Qt's Fusion style, a light palette, our style sheet and
// our icon. All colours and metrics of the bars live in theme.cpp.
class Theme {
  public:
    static void apply(QApplication& application);
    static const char* styleSheet();
};

}  // namespace platform

#pragma once

#include <QTest>
#include <QWidget>

// Enter as a box that runs on Enter meets it: Return and the numeric keypad's Enter (which comes
// with Qt::KeypadModifier) run the box's action; either with Shift does not.
namespace enterpresses {

inline void PressKeypadEnter(QWidget* box) {
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
}

inline void PressShiftedEnters(QWidget* box) {
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
}

}  // namespace enterpresses

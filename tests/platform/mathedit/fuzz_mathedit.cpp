#include "platform/mathedit/markupunits.h"
#include "platform/mathedit/mathedit.h"
#include "platform/mathedit/mathlayout.h"
#include "platform/mathedit/mathparser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Bytes as a session at the formula editor: the first byte says how many UTF-16 code units of
// markup follow (any units, stray halves of surrogate pairs included), the rest are keys, typed
// pieces, caret moves and clicks. After every step the caret stands on a unit boundary, no key
// leaves a stray half behind, and the markup parses and lays out with every code unit in place.

namespace {

// Pieces typed at once, as a key press or an input method would deliver them.
const QString kPieces[] = {
    "x",
    "y",
    "=",
    "^",
    "(",
    ")",
    "[",
    "]",
    "2",
    ".",
    ",",
    ";",
    " ",
    "+",
    "-",
    "*",
    "/",
    "<=",
    "q..symb",
    "f..var..symb",
    "..symb",
    "sqrt(",
    "declare(",
    "domain(",
    "command==>[",
    "pi",
    QString::fromUtf8("\xF0\x9F\x98\x80"),
    QString::fromUtf8("\xF0\x9D\x91\xA5"),
    QString::fromUtf8("é²"),
    QString(QChar(0xD83D)),
    QString(QChar(0xDE00)),
    "\t",
    QString::fromUtf8("\xF0\x9F\x98\x80") + "x",
};
constexpr int kKeys[] = {Qt::Key_Left, Qt::Key_Right,     Qt::Key_Home,
                         Qt::Key_End,  Qt::Key_Backspace, Qt::Key_Delete};

void check(bool condition) {
    if (!condition) std::abort();
}

int strayHalves(const QString& text) {
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isSurrogate()) continue;
        if (platform::splitsSurrogatePair(text, i + 1)) {
            ++i;
        } else {
            ++count;
        }
    }
    return count;
}

void collectLeaves(const platform::MathNode& node, std::vector<const platform::MathNode*>& leaves) {
    if (node.kind == platform::MathNode::Kind::Leaf) {
        if (node.begin != node.end) leaves.push_back(&node);
        return;
    }
    for (const auto& child : node.children)
        collectLeaves(child, leaves);
}

void checkLayout(const QString& markup, const QFont& font) {
    std::vector<const platform::MathNode*> leaves;
    const platform::MathNode tree = platform::parseMarkup(markup);
    collectLeaves(tree, leaves);
    std::sort(leaves.begin(), leaves.end(), [](auto* a, auto* b) { return a->begin < b->begin; });
    int next = 0;
    for (const auto* leaf : leaves) {
        check(leaf->begin == next);
        next = leaf->end;
    }
    check(next == markup.size());

    const platform::MathLayout layout(markup, font);
    check(std::isfinite(layout.size().width()) && std::isfinite(layout.size().height()));
    for (double x = -1; x <= layout.size().width() + 1; x += 4) {
        const int position = layout.positionAt(x);
        check(position >= 0 && position <= markup.size());
        check(!platform::splitsSurrogatePair(markup, position));
    }
}

void press(platform::MathEdit& editor, int key, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&editor, &event);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: torn down among the exit handlers, the input devices that the key events
    // registered crash.
    static auto* app = new QApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t at = 1;
    QString markup;
    for (std::size_t unit = 0; unit < data[0] && at + 1 < size; ++unit, at += 2)
        markup += QChar(char16_t(data[at] | (data[at + 1] << 8)));

    platform::MathEdit editor;
    editor.resize(600, 40);
    editor.setText(markup);
    checkLayout(markup, editor.font());

    for (; at < size; ++at) {
        const QString before = editor.text();
        const std::uint8_t op = data[at];
        const std::uint8_t argument = at + 1 < size ? data[at + 1] : 0;
        if (op < 96) {
            press(editor, kKeys[op % std::size(kKeys)], {});
        } else if (op < 192) {
            press(editor, 0, kPieces[argument % std::size(kPieces)]);
            ++at;
        } else if (op < 224) {
            editor.setCursorPosition(argument - 8);
            ++at;
        } else {
            const QPointF point(argument * 2.5, 20);
            QMouseEvent click(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&editor, &click);
            ++at;
        }
        const QString after = editor.text();
        const int caret = editor.cursorPosition();
        check(caret >= 0 && caret <= after.size());
        check(platform::unitBoundaryAt(after, caret) == caret);
        check(strayHalves(after) <= strayHalves(before));
        if (after != before) checkLayout(after, editor.font());
    }
    return 0;
}

// What the formula editor shows of a typed formula is what the engine computes of it. The shown form
// is read back from the drawing alone, as a reader of the screen would: a smaller piece set higher
// than the one before it is that piece's exponent (of a whole bracket, root or bar group, of a
// function's call, or of the last number, letter or word), brackets group, bars are absolute values,
// a root's stroke covers its content. That reading and the translated text are evaluated side by
// side at a few points.
#include "app/core/mathtexttranslation.h"
#include "engine/formulaengine.h"
#include "engine/mathfunctions.h"
#include "engine/preprocess.h"
#include "engine/scriptengine.h"
#include "platform/mathedit/mathlayout.h"

#include <QFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Piece {
    enum class Kind { Text, RootOpens, RootCloses };
    Kind kind = Kind::Text;
    double x = 0;
    double baseline = 0;
    QString text;
};

// The drawn pieces from left to right; a root's stroke opens at its hook and closes at its end.
std::vector<Piece> DrawnPieces(const platform::MathLayout& layout) {
    std::vector<Piece> pieces;
    for (const auto& atom : layout.atoms()) {
        if (atom.visible && !atom.text.isEmpty())
            pieces.push_back({Piece::Kind::Text, atom.rect.left(), atom.baseline, atom.text});
    }
    for (const auto& stroke : layout.strokes()) {
        pieces.push_back({Piece::Kind::RootOpens, stroke.first().x(), 0, {}});
        pieces.push_back({Piece::Kind::RootCloses, stroke.last().x(), 0, {}});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        if (a.x != b.x) return a.x < b.x;
        return a.kind == Piece::Kind::RootCloses && b.kind != Piece::Kind::RootCloses;
    });
    return pieces;
}

bool IsOperand(const std::string& item) {
    return !item.empty() && (std::isalnum(static_cast<unsigned char>(item.back())) || item.back() == ')' ||
                             item.back() == '.');
}

bool IsWord(const std::string& item) {
    return !item.empty() && std::all_of(item.begin(), item.end(), [](char c) { return std::isalpha(c); });
}

// The shown formula as expression text with every grouping written out.
class ScreenReader {
  public:
    explicit ScreenReader(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

    std::string Read() {
        std::size_t at = 0;
        return Row(at, pieces_.empty() ? 0 : Baseline(), Stop::End);
    }

  private:
    enum class Stop { End, Bracket, Bar, Root, Lower };
    static constexpr double kRaise = 1.0;  // pixels

    double Baseline() const {
        for (const Piece& piece : pieces_)
            if (piece.kind == Piece::Kind::Text) return piece.baseline;
        return 0;
    }

    static std::string Plain(QString shown) {
        shown.replace(QStringLiteral("·"), QStringLiteral("*"));
        shown.replace(QStringLiteral("−"), QStringLiteral("-"));
        shown.replace(QStringLiteral("π"), QStringLiteral("pi"));
        return shown.toStdString();
    }

    static std::string Joined(const std::vector<std::string>& items) {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0 && IsOperand(items[i - 1]) && IsOperand(items[i]) && items[i].front() != ')')
                text += '*';
            text += items[i];
        }
        return text;
    }

    // A group after a word is that word's call: sin(x).
    static void PushGroup(std::vector<std::string>& items, const std::string& group) {
        if (!items.empty() && IsWord(items.back()) && items.back() != "x" && items.back() != "e") {
            items.back() += group;
        } else {
            items.push_back(group);
        }
    }

    std::string Row(std::size_t& at, double baseline, Stop stop) {
        std::vector<std::string> items;
        while (at < pieces_.size()) {
            const Piece& piece = pieces_[at];
            if (piece.kind == Piece::Kind::RootCloses) {
                if (stop == Stop::Root) ++at;
                break;
            }
            if (piece.kind == Piece::Kind::RootOpens) {
                ++at;
                PushGroup(items, "sqrt(" + Row(at, baseline, Stop::Root) + ")");
                continue;
            }
            if (piece.baseline > baseline + kRaise) break;  // back down: an exponent ends
            if (piece.baseline < baseline - kRaise) {
                const std::string exponent = Row(at, piece.baseline, Stop::Lower);
                if (items.empty()) items.emplace_back();
                items.back() = "(" + items.back() + ")^(" + exponent + ")";
                continue;
            }
            const std::string text = Plain(piece.text);
            ++at;
            if (text == "(" || text == "[") {
                const std::string inner = Row(at, baseline, Stop::Bracket);
                PushGroup(items, (text == "(" ? "(" : "fix(") + inner + ")");
            } else if (text == ")" || text == "]") {
                if (stop == Stop::Bracket) break;
                items.push_back(text);
            } else if (text == "|") {
                if (stop == Stop::Bar && !items.empty() && IsOperand(items.back())) break;
                PushGroup(items, "abs(" + Row(at, baseline, Stop::Bar) + ")");
            } else {
                items.push_back(text);
            }
        }
        return Joined(items);
    }

    std::vector<Piece> pieces_;
};

// The right side of "y=..." as the editor shows it.
std::string ShownExpression(const QString& markup) {
    QFont font(QStringLiteral("Times New Roman"), 12);
    const platform::MathLayout layout(markup, font);
    std::vector<Piece> pieces = DrawnPieces(layout);
    const auto equals = std::find_if(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return piece.kind == Piece::Kind::Text && piece.text == QStringLiteral("=");
    });
    if (equals != pieces.end()) pieces.erase(pieces.begin(), equals + 1);
    return ScreenReader(std::move(pieces)).Read();
}

class ShownAndComputed : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SetUpFormulaEngine(engine, std::make_shared<engine::MathFunctions>(&flag));
    }

    std::optional<double> Value(const std::string& expression, double x) {
        engine.SetNumber("x", x);
        flag = false;
        engine::Value out;
        double number = 0;
        const auto program = engine.Compile(expression);
        if (!program || !engine.EvaluateNumber(*program, number) || flag || !std::isfinite(number))
            return std::nullopt;
        return number;
    }

    bool flag = false;
    engine::ScriptEngine engine;
};

}  // namespace

TEST_F(ShownAndComputed, EveryTypedFormulaIsComputedAsItIsShown) {
    const char* const typed[] = {
        // Chains of powers are read from the left.
        "y=e^x^2",
        "y=x^2^3",
        "y=2^x^2",
        "y=2^-x^2",
        "y=x^2^3^2",
        "y=e^(x^2)",
        "y=(e^x)^2",
        "y=e^(x^2^2)",
        "y=2^[x]^2",
        "y=sqrt(x^2+1)^3",
        "y=sin(x)^2^2",
        "y=-x^2",
        "y=x^(1/2)",
        // Raised digits.
        "y=2x²+1",
        "y=e^x²",
        "y=x²³",
        "y=x⁻¹",
        "y=x²3",
        "y=(x+1)²",
        "y=x^2²",
        // Absolute bars.
        "y=|sin(x)|",
        "y=||x|-1|",
        "y=|x|²",
        "y=e^|x|",
        "y=|x-|x+1||",
        "y=2|x|(x+1)",
        "y=|x|^2^2",
    };
    const double points[] = {-1.7, -0.4, 0.3, 0.9, 1.6, 2.3};
    for (const char* text : typed) {
        const QString markup = QString::fromUtf8(text);
        const std::string shown = ShownExpression(markup);
        const std::string computed =
            engine::PrepareFormula(core::TranslateMathText(markup.toStdString(), true));
        SCOPED_TRACE(std::string(text) + "  shown as " + shown + "  computed as " + computed);
        int values = 0;
        for (const double x : points) {
            const std::optional<double> seen = Value(shown, x);
            const std::optional<double> drawn = Value(computed, x);
            ASSERT_EQ(seen.has_value(), drawn.has_value()) << "at x = " << x;
            if (!seen) continue;
            ++values;
            EXPECT_NEAR(*drawn, *seen, 1e-9 * std::max(1.0, std::abs(*seen))) << "at x = " << x;
        }
        EXPECT_GE(values, 3) << "too few points to compare";
    }
}

#include "platform/mathedit/mathlayout.h"

#include "platform/mathedit/markupunits.h"
#include "platform/mathedit/mathparser.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

constexpr double kScriptScale = 0.7;
constexpr double kSmallestScale = 0.45;

// A laid-out piece with its baseline at y = 0: ascent above it, descent below. Its atoms and
// strokes are the ranges [firstAtom, endAtom) and [firstStroke, endStroke) of the typesetter's
// output, laid out in markup order, so that placing a piece moves it where it stands.
struct Box {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    std::size_t firstAtom = 0;
    std::size_t endAtom = 0;
    std::size_t firstStroke = 0;
    std::size_t endStroke = 0;
};

std::size_t leafCount(const MathNode& node) {
    std::size_t count = node.kind == MathNode::Kind::Leaf ? 1 : 0;
    for (const auto& child : node.children)
        count += leafCount(child);
    return count;
}

// Whether the rightmost drawn piece among the atoms is set in italics.
bool endsInItalic(const MathAtom* first, const MathAtom* end) {
    const MathAtom* last = nullptr;
    for (const MathAtom* atom = first; atom != end; ++atom) {
        if (atom->visible && !atom->text.isEmpty() && (!last || atom->rect.right() >= last->rect.right()))
            last = atom;
    }
    return last && last->font.italic();
}

// A font of the formula with its measures, and the advances of the texts set in it so far: a long
// formula repeats few texts, and each is measured once.
// Hashes the few short texts of a formula's pieces: quicker than Qt's seeded hash, which a long
// formula would ask once a piece.
struct TextHash {
    std::size_t operator()(const QString& text) const {
        return std::hash<std::u16string_view>{}(
            std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
    }
};

// The font's measures are read once: each reading asks the font engine again.
struct Face {
    explicit Face(const QFont& f)
        : font(f),
          metrics(f),
          ascent(metrics.ascent()),
          descent(metrics.descent()),
          height(metrics.height()) {}
    // The text as the face keeps it, sharing one copy among the pieces that show it, and its
    // advance.
    const std::pair<const QString, double>& shared(const QString& text) {
        const auto known = advances.find(text);
        if (known != advances.end()) return *known;
        return *advances.emplace(text, metrics.horizontalAdvance(text)).first;
    }

    QFont font;
    QFontMetricsF metrics;
    double ascent;
    double descent;
    double height;
    std::unordered_map<QString, double, TextHash> advances;
};

// Lays a tree out into one list of atoms and one of strokes, each piece placed once it is built.
class Typesetter {
  public:
    explicit Typesetter(const QFont& font) : base_(font) {}

    Box layout(const MathNode& node, int level);
    // Moves the atoms and strokes of a laid-out piece by (x, y).
    void place(const Box& box, double x, double y);
    double strokeWidth() { return std::max(1.0, em(0) * 0.06); }

    std::vector<MathAtom> atoms;
    std::vector<QPolygonF> strokes;

  private:
    QFont fontFor(MathStyle style, int level) const;
    Face& face(MathStyle style, int level);
    double em(int level) { return face(MathStyle::Upright, level).height; }
    Box leaf(const MathNode& node, int level);
    Box row(const MathNode& node, int level);
    Box superscript(const MathNode& node, int level);
    Box radical(const MathNode& node, int level);

    QFont base_;
    std::map<std::pair<MathStyle, int>, std::unique_ptr<Face>> faces_;
};

Face& Typesetter::face(MathStyle style, int level) {
    std::unique_ptr<Face>& known = faces_[{style, level}];
    if (!known) known = std::make_unique<Face>(fontFor(style, level));
    return *known;
}

void Typesetter::place(const Box& box, double x, double y) {
    for (std::size_t i = box.firstAtom; i < box.endAtom; ++i) {
        atoms[i].rect.translate(x, y);
        atoms[i].baseline += y;
    }
    for (std::size_t i = box.firstStroke; i < box.endStroke; ++i)
        strokes[i].translate(x, y);
}

QFont Typesetter::fontFor(MathStyle style, int level) const {
    QFont font = base_;
    const double scale = std::max(kSmallestScale, std::pow(kScriptScale, level));
    if (base_.pointSizeF() > 0) {
        font.setPointSizeF(base_.pointSizeF() * scale);
    } else if (base_.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(base_.pixelSize() * scale))));
    }
    font.setItalic(style == MathStyle::Variable);
    if (style == MathStyle::Keyword) font.setBold(true);
    return font;
}

Box Typesetter::layout(const MathNode& node, int level) {
    const std::size_t firstAtom = atoms.size();
    const std::size_t firstStroke = strokes.size();
    Box box;
    switch (node.kind) {
        case MathNode::Kind::Leaf:
            box = leaf(node, level);
            break;
        case MathNode::Kind::Row:
            box = row(node, level);
            break;
        case MathNode::Kind::Superscript:
            box = superscript(node, level);
            break;
        case MathNode::Kind::Radical:
            box = radical(node, level);
            break;
    }
    box.firstAtom = firstAtom;
    box.endAtom = atoms.size();
    box.firstStroke = firstStroke;
    box.endStroke = strokes.size();
    return box;
}

Box Typesetter::leaf(const MathNode& node, int level) {
    Face& set = face(node.style, level);
    const double size = set.height;
    double before = 0;
    double after = 0;
    switch (node.style) {
        case MathStyle::Relation:
            before = after = size * 0.22;
            break;
        case MathStyle::Operator:
            before = after = size * 0.12;
            break;
        case MathStyle::Punctuation:
            after = size * 0.25;
            break;
        default:
            break;
    }
    const bool visible = node.style != MathStyle::Hidden;
    const auto& [text, textAdvance] = set.shared(node.text);
    const double advance = visible ? textAdvance : 0;
    Box box;
    box.ascent = set.ascent;
    box.descent = set.descent;
    box.width = before + advance + after;
    atoms.push_back(MathAtom{text, set.font, QRectF(before, -set.ascent, advance, set.ascent + set.descent),
                             0, node.begin, node.end, visible});
    return box;
}

Box Typesetter::row(const MathNode& node, int level) {
    const Face& upright = face(MathStyle::Upright, level);
    Box box;
    box.ascent = upright.ascent;
    box.descent = upright.descent;
    for (const auto& child : node.children) {
        Box part = layout(child, level);
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
        place(part, box.width, 0);
        box.width += part.width;
    }
    return box;
}

Box Typesetter::superscript(const MathNode& node, int level) {
    Box base = layout(node.children.at(0), level);
    Box exponent = layout(node.children.at(1), level + 1);
    // A base taller than a letter (an exponent of its own, a root) lifts the exponent further, so
    // that x^2^3 does not read as x to the 23.
    const double letter = face(MathStyle::Upright, level).ascent;
    const double shift = std::max(base.ascent * 0.45 + exponent.descent, em(level) * 0.35) +
                         std::max(0.0, base.ascent - letter) * 0.6;
    Box box;
    box.ascent = std::max(base.ascent, shift + exponent.ascent);
    box.descent = std::max(base.descent, exponent.descent - shift);
    const double baseWidth = base.width;
    // An italic letter leans into the space of its exponent: the exponent moves out of its way.
    const bool italic = endsInItalic(atoms.data() + base.firstAtom, atoms.data() + base.endAtom);
    const double gap = em(level) * (italic ? 0.1 : 0.04);
    box.width = baseWidth + gap + exponent.width;
    place(exponent, baseWidth + gap, -shift);
    return box;
}

Box Typesetter::radical(const MathNode& node, int level) {
    // The sign's stroke goes before those of its content.
    const std::size_t sign = strokes.size();
    strokes.emplace_back();
    Box content = layout(node.children.at(0), level);
    const double size = em(level);
    const double gap = size * 0.12;
    const double signWidth = size * 0.6;
    const double top = -(content.ascent + gap);
    const double bottom = content.descent;
    Box box;
    box.ascent = content.ascent + gap + strokeWidth();
    box.descent = content.descent;
    box.width = signWidth + content.width + size * 0.1;
    strokes[sign] << QPointF(size * 0.05, top + 0.62 * (bottom - top))
                  << QPointF(signWidth * 0.3, top + 0.55 * (bottom - top))
                  << QPointF(signWidth * 0.45, bottom) << QPointF(signWidth * 0.85, top)
                  << QPointF(box.width, top);
    place(content, signWidth, 0);
    return box;
}

}  // namespace

MathLayout::MathLayout(QStringView markup, const QFont& font) {
    const MathNode tree = parseMarkup(markup);
    reading_ = mathReading(tree);
    Typesetter typesetter(font);
    typesetter.atoms.reserve(leafCount(tree));  // one atom a leaf
    const Box box = typesetter.layout(tree, 0);
    strokeWidth_ = typesetter.strokeWidth();
    size_ = QSizeF(box.width, box.ascent + box.descent);
    typesetter.place(box, 0, box.ascent);
    atoms_ = std::move(typesetter.atoms);
    strokes_ = std::move(typesetter.strokes);
}

void MathLayout::paint(QPainter& painter, const QPointF& topLeft, const QColor& color) const {
    painter.save();
    painter.translate(topLeft);
    painter.setPen(color);
    // A long formula is mostly outside the part being painted. A glyph may reach beyond its
    // advance (an italic f), never by a whole line's height.
    const QRectF painted = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    for (const auto& atom : atoms_) {
        if (!atom.visible || atom.text.isEmpty()) continue;
        const double reach = atom.rect.height();
        if (!painted.isNull() && !painted.intersects(atom.rect.adjusted(-reach, -reach, reach, reach)))
            continue;
        painter.setFont(atom.font);
        painter.drawText(QPointF(atom.rect.left(), atom.baseline), atom.text);
    }
    painter.setPen(QPen(color, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& stroke : strokes_)
        painter.drawPolyline(stroke);
    painter.restore();
}

namespace {

// A visible atom whose text is its markup character for character: the caret may stand inside it.
bool isLiteral(const MathAtom& atom) {
    return atom.visible && atom.text.size() == atom.end - atom.begin;
}

double advanceTo(const MathAtom& atom, int position) {
    return atom.rect.left() +
           QFontMetricsF(atom.font).horizontalAdvance(atom.text.left(position - atom.begin));
}

}  // namespace

QLineF MathLayout::caretLine(int position) const {
    // Decorations (begin == end) stand for no markup and never hold the caret.
    const MathAtom* starting = nullptr;
    const MathAtom* ending = nullptr;
    const MathAtom* before = nullptr;
    for (const auto& atom : atoms_) {
        if (atom.begin == atom.end) continue;
        if (atom.begin == position && !starting) starting = &atom;
        if (atom.end == position && !ending) ending = &atom;
        if (atom.begin < position && (!before || atom.begin > before->begin)) before = &atom;
    }
    const auto line = [](const MathAtom& atom, double x) {
        return QLineF(x, atom.rect.top(), x, atom.rect.bottom());
    };
    if (starting) return line(*starting, starting->rect.left());
    if (ending) return line(*ending, ending->rect.right());
    if (before && position < before->end && isLiteral(*before))
        return line(*before, advanceTo(*before, position));
    if (before) return line(*before, before->rect.right());
    return QLineF(0, 0, 0, size_.height());
}

int MathLayout::positionAt(double x) const {
    int best = 0;
    double distance = std::numeric_limits<double>::infinity();
    const auto consider = [&](double edge, int position) {
        if (std::abs(edge - x) < distance) {
            distance = std::abs(edge - x);
            best = position;
        }
    };
    for (const auto& atom : atoms_) {
        if (atom.begin == atom.end) continue;
        consider(atom.rect.left(), atom.begin);
        if (isLiteral(atom)) {
            for (int position = atom.begin + 1; position < atom.end; ++position) {
                if (!splitsSurrogatePair(atom.text, position - atom.begin))
                    consider(advanceTo(atom, position), position);
            }
        }
        consider(atom.rect.right(), atom.end);
    }
    return best;
}

}  // namespace platform

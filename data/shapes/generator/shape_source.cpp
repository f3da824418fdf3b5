/*
 * Reads the shape table from text, one shape to a line, and stops at the first fault. ParseShapes
 * hands each line to ParseLine together with the shapes already read, so an outline can be copied
 * from a shape further up but not from one below. ParseLine fills the shape from left to right;
 * the outline has to come before the facts, because the hooks rebend its legs. Failed checks end
 * in Fail, whose exception ParseShapes throws anew with the line in front.
 */
#include "shape_source.h"

#include "platform/strings.h"
#include "rebar/bundle_rules.h"
#include "rebar/shape_codes.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace kestrane::shapes {
namespace {

/// An entry of this variant converts nothing; it only tells the shape's base.
constexpr int kBaseOnlyVariant = 9;
constexpr int kColumns = 4;

// Callers go on as if their check had held, so this must not return: FindShape would otherwise
// dereference the end of the list.
[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QStringList SplitWords(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// The reference points into the vector and lasts only until a shape is added; the callers copy the
// pieces at once.
const Shape& FindShape(const std::vector<Shape>& shapes, int code)
{
    const auto found = std::ranges::find_if(
        shapes, [&](const Shape& shape) { return ShapeCodeFromText(shape.code) == code; });
    if (found == shapes.end())
        Fail(u"the shape %1 does not stand above this line"_s.arg(code));
    return *found;
}

// A turn word fills the pending leg and the next leg word closes it. From "@45:a1 B40(90)R1^H1"
// comes one leg: turn 45, angle a1, name B, length 40, sweep 90, radius R1, rise H1.
Piece ParsePiece(const QString& text)
{
    static const QRegularExpression turnPattern(uR"(^[@+]?(-?\d+)(?::(a\d))?$)"_s);
    static const QRegularExpression legPattern(
        uR"(^(?:([A-Z])|_)(\d+)(?:\((-?\d+)\)(R\d)?)?(?:\^(H\d))?$)"_s);
    Piece piece;
    Leg leg;
    for (const QString& word : SplitWords(text)) {
        if (const auto turn = turnPattern.match(word); turn.hasMatch()) {
            leg.turn = turn.captured(1).toDouble();
            leg.angleName = turn.captured(2);
        } else if (const auto match = legPattern.match(word); match.hasMatch()) {
            leg.name = match.captured(1);
            leg.length = match.captured(2).toDouble();
            // A group that did not match is empty and reads as 0, so a leg without brackets is
            // straight.
            leg.sweep = match.captured(3).toDouble();
            leg.radiusName = match.captured(4);
            leg.riseName = match.captured(5);
            // The exchange leaves an empty leg behind, so no turn or name leaks into the next one.
            piece.push_back(std::exchange(leg, {}));
        } else {
            Fail(u"'%1' is neither a leg nor a turn"_s.arg(word));
        }
    }
    if (piece.empty())
        Fail(u"the outline has no leg"_s);
    return piece;
}

/// Whether the bundle takes this angle of its first piece from the user.
bool KeepsAngle(BundleAngles angles, const QString& name)
{
    return angles == BundleAngles::Kept || (angles == BundleAngles::Second135 && name != u"a2");
}

void DrawBundle(Shape& shape, const std::vector<Shape>& shapes)
{
    const BundleRule* rule = FindBundleRule(ShapeCodeFromText(shape.code));
    if (!rule)
        Fail(u"there is no such bundle"_s);
    shape.firstPieceCount = rule->firstCount;
    for (const BundlePiece& part : rule->pieces) {
        if (part.shapeCode == kShapeNone)
            break;
        Piece piece = FindShape(shapes, part.shapeCode).pieces.front();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            if (!part.lengths.empty())
                piece[i].name = QLatin1Char(part.lengths.at(i));
            // Only the first piece can keep angle names. It is known by shape.pieces being empty,
            // so the push has to come after this loop.
            if (!shape.pieces.empty() || !KeepsAngle(rule->angles, piece[i].angleName))
                piece[i].angleName.clear();
        }
        shape.pieces.push_back(piece);
    }
}

void ParseOutline(Shape& shape, const QString& text, const std::vector<Shape>& shapes)
{
    if (text == u"bundle") {
        DrawBundle(shape, shapes);
    } else if (text.startsWith(u"like ")) {
        // Copies the pieces alone; end kinds, bend angle and derived dimensions have to be given
        // again on this line.
        shape.pieces = FindShape(shapes, ShapeCodeFromText(SplitWords(text).back())).pieces;
    } else {
        for (const QString& piece : text.split(u'&'))
            shape.pieces.push_back(ParsePiece(piece));
    }
}

/// Bends the first and the last leg by these angles; the legs between them stay where they are.
void SetHooks(Piece& piece, double first, double last)
{
    // With two legs both hooks would fall on the same turn.
    if (piece.size() < 3)
        Fail(u"hooks need three legs"_s);
    // The first leg's heading takes up the difference, so the second leg keeps its direction:
    // heading 0 and turn 90 with a hook of 135 become -45 and 135, which still add up to 90. The
    // old turn's sign keeps the hook on its side.
    const double turn = std::copysign(first, piece[1].turn);
    piece[0].turn += piece[1].turn - turn;
    piece[1].turn = turn;
    piece.back().turn = std::copysign(last, piece.back().turn);
}

// A word that is no known fact counts as a derived dimension, and GetKey throws unless its name is
// one, so a misspelt "hoks" is refused. A value left out of a pair reads as 0.
void ParseFacts(Shape& shape, const QString& text)
{
    for (const QString& word : SplitWords(text)) {
        const QString name = word.section(u'=', 0, 0);
        const QString value = word.section(u'=', 1);
        const QStringList values = value.split(u',');
        if (name == u"hooks")
            SetHooks(shape.pieces.front(), values.value(0).toDouble(), values.value(1).toDouble());
        else if (name == u"ends")
            shape.endKinds = {values.value(0).toInt(), values.value(1).toInt()};
        else if (name == u"show")
            shape.listed = values;
        else if (name == u"bends")
            shape.bendAngle = value.toInt();
        else if (GetKey(name) > 0)
            shape.derived[name] = value;
    }
}

Conversion ParseConversion(const QString& text)
{
    static const QRegularExpression pattern(uR"(^(base )?(\d{4})(?:/(\d))?(?::(.*))?$)"_s);
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        Fail(u"'%1' is no built-in shape"_s.arg(text));
    Conversion conversion{
        match.captured(2).toInt(), match.hasCaptured(1) ? kBaseOnlyVariant : match.captured(3).toInt(), {}};
    char16_t letter = u'A';
    // Formulas without a name go to A, B, C in turn, and a named one uses up no letter: "1234/2:B
    // a1=45 C" gives A the formula B, a1 the formula 45 and B the formula C. Spaces part the
    // formulas, so none can contain one.
    for (const QString& word : SplitWords(match.captured(4))) {
        if (word.contains(u'='))
            conversion.formulas[word.section(u'=', 0, 0)] = word.section(u'=', 1);
        else
            conversion.formulas[QChar(letter++)] = word;
    }
    return conversion;
}

Shape ParseLine(const QString& line, const std::vector<Shape>& shapes)
{
    const QStringList columns = line.split(u'|');
    // Empty columns count too, so a line needs exactly three bars even with nothing between them.
    if (columns.size() != kColumns)
        Fail(u"a shape has four columns"_s);
    Shape shape;
    shape.usual = line.startsWith(u'*');
    shape.code = columns[0].mid(shape.usual ? 1 : 0).trimmed();
    if (ShapeCodeFromText(shape.code) == 0 || std::ranges::count(shapes, shape.code, &Shape::code) > 0)
        Fail(u"the code is malformed or taken"_s);
    ParseOutline(shape, columns[1].trimmed(), shapes);
    ParseFacts(shape, columns[2]);
    for (const QString& text : columns[3].trimmed().split(u';', Qt::SkipEmptyParts))
        shape.conversions.push_back(ParseConversion(text));
    return shape;
}

} // namespace

std::vector<Shape> ParseShapes(const QString& text)
{
    std::vector<Shape> shapes;
    for (const QString& line : text.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        try {
            shapes.push_back(ParseLine(line, shapes));
        } catch (const std::exception& fault) {
            Fail(line + u"\n  "_s + QString::fromUtf8(fault.what()));
        }
    }
    return shapes;
}

int GetKey(const QString& name)
{
    if (name.size() == 1 && name.front().isUpper())
        return name.front().unicode() - u'A' + 1;
    // The letter's place gives the hundreds, so a1 is 101, R1 is 201 and N9 is 609, clear of the 1
    // to 26 of A to Z. An empty name has kind 0 and fails before its last character is read.
    const qsizetype kind = name.size() == 2 ? QStringView(u"aRHSDN").indexOf(name.front()) + 1 : 0;
    if (kind == 0 || name.back().digitValue() < 1)
        Fail(u"'%1' is no dimension"_s.arg(name));
    return static_cast<int>(kind) * 100 + name.back().digitValue();
}

} // namespace kestrane::shapes

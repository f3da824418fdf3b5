/*
 * Turns a formula text and the dimensions of a bar into a whole number. Both evaluators first
 * replace a leading shape function by its numeric value, then let the calculator work out the
 * remaining text with the named dimensions defined, and finally round. They differ in the
 * functions they resolve, in the kinds of dimension they hide from the calculator and in the
 * rounding. Calculated values are remembered per thread under the formula together with its
 * definitions, so a changed dimension leads to a new calculation.
 */
#include "rebar/shape_formula.h"

#include "base/calculator.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/dimension_key.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>
#include <vector>

namespace kestrane {
namespace {

constexpr double kHalf = 0.5;
constexpr double kClosingAngleSlack = 0.001;
constexpr int kSValueDecimals = 4;

/// A call that leads a formula.
struct Call {
    QStringList arguments;
    /// What follows the closing parenthesis.
    QString rest;
};

// The opening parenthesis must follow the name at once. Commas split at the outer level only:
// "BGR(A,(B+C))+D" gives the arguments "A" and "(B+C)" and the rest "+D". Without a closing
// parenthesis there is no call.
std::optional<Call> ParseCall(const QString& formula, QStringView function)
{
    if (!formula.startsWith(function) || !QStringView(formula).mid(function.size()).startsWith(u'('))
        return std::nullopt;
    // One empty argument exists from the start, so that there is a last one to append to; "BGR()"
    // therefore has one argument, not none.
    Call call{{QString()}, {}};
    int depth = 0;
    for (qsizetype i = function.size() + 1; i < formula.size(); ++i) {
        const QChar c = formula[i];
        if (depth == 0 && c == u')') {
            call.rest = formula.mid(i + 1);
            return call;
        }
        depth += (c == u'(') - (c == u')');
        if (depth == 0 && c == u',')
            call.arguments.emplace_back();
        else
            call.arguments.back() += c;
    }
    return std::nullopt;
}

/// A dimension that a formula names, as its definition spells it.
struct FormulaName {
    QString text;
    int key = 0;
};

/// What the formulas of the shapes come to: each bar of a shape passes the same few formulas with the same
/// few dimensions, so each formula's names are found once, and each formula with its definitions is
/// calculated once, as the calculator's result depends on nothing else.
class FormulaMemo {
public:
    const std::vector<FormulaName>& GetNames(const QString& formula)
    {
        auto found = names_.find(formula);
        if (found == names_.end()) {
            // A name is one letter with optional digits, standing alone as a word, so the letters
            // of "TAN" are not taken for dimensions. The search runs on upper-case text, and the
            // definitions spell the names that way too.
            static const QRegularExpression namePattern(QStringLiteral(R"(\b[A-Z]\d*\b)"));
            std::vector<FormulaName> names;
            for (const QRegularExpressionMatch& match : namePattern.globalMatch(formula.toUpper()))
                if (const auto key = ParseDimensionName(match.capturedView()))
                    names.push_back({match.captured(), *key});
            found = names_.insert(formula, std::move(names));
        }
        // The reference points into the hash, and a later call that inserts another formula can
        // invalidate it.
        return *found;
    }

    std::optional<double> FindResult(const QString& statement) const
    {
        const auto found = results_.constFind(statement);
        return found == results_.cend() ? std::nullopt : std::optional<double>(*found);
    }

    void AddResult(const QString& statement, double value)
    {
        // At 16384 results the whole memo is emptied, which bounds its memory; dropped values are
        // simply calculated again.
        if (results_.size() >= kMostResults)
            results_.clear();
        results_.insert(statement, value);
    }

private:
    static constexpr qsizetype kMostResults = 1 << 14;
    QHash<QString, std::vector<FormulaName>> names_;
    QHash<QString, double> results_;
};

FormulaMemo& GetFormulaMemo()
{
    // With a memo for each thread, no lock is needed.
    thread_local FormulaMemo memo;
    return memo;
}

/// Only the dimensions that the formula names are defined, since every bar passes through here.
double Calculate(const QString& formula, const UcBarGeo& bar, std::initializer_list<DimensionKind> unseen)
{
    // A lone capital is read straight from the bar, without calculator or memo.
    if (formula.size() == 1 && formula.front().isUpper())
        return GetDimension(bar, ParseDimensionName(formula).value_or(0));

    FormulaMemo& memo = GetFormulaMemo();
    QStringList definitions;
    QString statement = formula;
    for (const FormulaName& name : memo.GetNames(formula)) {
        // A hidden dimension gets no definition, and its value does not enter the memo's key
        // either.
        if (std::ranges::count(unseen, GetDimensionKind(name.key)) > 0)
            continue;
        const double scale = GetDimensionKind(name.key) == DimensionKind::S ? kSValueScale : 1;
        definitions << name.text + u'=' + FormatDecimal(GetDimension(bar, name.key) / scale, kSValueDecimals);
        // The null character keeps formula and definitions apart in the key, so that different
        // sets cannot run together into the same text.
        statement += QChar() + definitions.back();
    }
    if (const std::optional<double> known = memo.FindResult(statement))
        return *known;
    UcCalculator calculator;
    for (const QString& definition : definitions)
        calculator.AddDefinition(definition);
    const double value = calculator.Evaluate(formula);
    memo.AddResult(statement, value);
    return value;
}

/// Arguments of shape functions are numbers or single dimensions. Any other count of them throws.
std::vector<double> GetTokenValues(const Call& call, int expected, const UcBarGeo& bar)
{
    if (call.arguments.size() != expected)
        ThrowArrayFault();
    std::vector<double> values;
    for (const QString& argument : call.arguments) {
        const QString token = argument.trimmed();
        const int key = ParseDimensionName(token).value_or(0);
        const double scale = GetDimensionKind(key) == DimensionKind::S ? kSValueScale : 1;
        values.push_back(IsNumberText(token) ? ParseDouble(token) : GetDimension(bar, key) / scale);
    }
    return values;
}

int GetClosingAngle(const UcPoint& vertex, const UcPoint& from, const UcPoint& to)
{
    // The slack makes up for floating-point error before the cut to whole degrees: 59.9995 gives
    // 60, while 59.9 still gives 59.
    return TruncateToInt(GetVertexAngle(vertex, from, to) / kDegree + kClosingAngleSlack);
}

int EvaluateSub2(const std::vector<double>& t)
{
    // The base ends at (t[2], 0), and a leg of length t[4] rises from there at t[3] degrees to the
    // base. The result is the angle at the leg's far end, between the point (t[1], t[0]) and the
    // base end. The values 100, 0, 200, 90, 100 put the leg's end at (200, 100) and give a right
    // angle.
    const UcPoint baseEnd(t[2], 0);
    return GetClosingAngle(GetPolarPoint(baseEnd, kPi - t[3] * kDegree, t[4]), {t[1], t[0]}, baseEnd);
}

int EvaluateSub3(const std::vector<double>& t)
{
    // Two legs run from the origin, the second turned by t[3] from the direction back along the
    // first; a third rises from the base end. With 200, 90, 100, 90, 50, 90, 100 the corners are
    // (0, 100) and (50, 100), the third leg ends at (200, 100), and the angle there is 90.
    const UcPoint baseEnd(t[0], 0);
    const UcPoint firstCorner = GetPolarPoint({}, t[1] * kDegree, t[2]);
    const UcPoint secondCorner = GetPolarPoint(firstCorner, GetAngle(firstCorner, {}) + t[3] * kDegree, t[4]);
    return GetClosingAngle(GetPolarPoint(baseEnd, kPi - t[5] * kDegree, t[6]), secondCorner, baseEnd);
}

ArcMeasures EvaluateArcCall(const Call& call, const UcBarGeo& bar)
{
    const std::vector<double> values = GetTokenValues(call, 2, bar);
    return EvaluateArc(values[0], values[1]);
}

/// The formula with its leading call replaced by the call's value.
QString ResolveShapeFunction(const QString& formula, const UcBarGeo& bar)
{
    if (const auto call = ParseCall(formula, u"BGR"))
        return QString::number(EvaluateArcCall(*call, bar).radius) + call->rest;
    if (const auto call = ParseCall(formula, u"BLG"))
        return QString::number(EvaluateArcCall(*call, bar).length);
    if (formula.startsWith(u"SUB1"))
        return QString::number(0);
    if (const auto call = ParseCall(formula, u"SUB2"))
        return QString::number(EvaluateSub2(GetTokenValues(*call, 5, bar))) + call->rest;
    if (const auto call = ParseCall(formula, u"SUB3"))
        return QString::number(EvaluateSub3(GetTokenValues(*call, 7, bar))) + call->rest;
    return formula;
}

} // namespace

int EvaluateLength(const QString& formula, const UcBarGeo& bar, double slack)
{
    QString expression = formula;
    if (const auto call = ParseCall(formula, u"BGR")) {
        // The arguments are evaluated as formulas of their own, so they may be expressions or hold
        // another BGR. A missing argument is passed on as empty text.
        const int chord = EvaluateLength(call->arguments.value(0), bar, kWholeMillimetreOffset);
        const int rise = EvaluateLength(call->arguments.value(1), bar, kWholeMillimetreOffset);
        expression = QString::number(EvaluateArc(chord, rise).radius) + call->rest;
    }
    // This looks at the text after BGR is resolved: a sine inside an argument affects the rounding
    // of that argument alone.
    for (const QStringView function : {u"cos(", u"sin(", u"tan("}) {
        if (expression.contains(function, Qt::CaseInsensitive))
            slack = kHalf;
    }
    const double value = Calculate(expression, bar, {DimensionKind::D, DimensionKind::N});
    // A division by zero may give infinity or NaN, which has no integer value.
    return std::isfinite(value) ? RoundToInt(value, slack) : 0;
}

int EvaluateForWorkBar(const QString& formula, const UcBarGeo& bar)
{
    const QString expression = ResolveShapeFunction(formula, bar);
    const double value = Calculate(expression, bar, {DimensionKind::S});
    return std::isfinite(value) ? RoundToInt(value, kHalf) : 0;
}

ArcMeasures EvaluateArc(double chord, double rise)
{
    if (chord == 0 || rise == 0)
        return {};
    // A chord of 800 with a rise of 100 gives 800 + 50 = 850. The bulge is 2 * 100 / 800 = 0.25, a
    // sweep of about 0.98 radians, so the length is about 833. A negative rise gives the same
    // measures.
    const double radius = std::abs(chord * chord / (8 * rise) + rise / 2);
    return {RoundToInt(radius), RoundToInt(radius * std::abs(GetBulgeSweep(2 * rise / chord)))};
}

} // namespace kestrane

/*
 * Loads a table of shape entries from a text file and uses it to turn bars of built-in shapes into
 * catalogue shapes. `Load` takes the file token by token in a fixed order, sorts the entries for
 * the search by base code and variant, and then indexes them by catalogue code. An entry's
 * `ConvertBar` evaluates its formulas on the source's dimensions, writes the results into the
 * target bar, and ends with the multiplier and the checks of the new shape.
 */
#include "rebar/btl_table.h"

#include "base/number_parse.h"
#include "base/text_file.h"
#include "geometry/rounding.h"
#include "rebar/dimension_key.h"
#include "rebar/shape_formula.h"
#include "rebar/shape_rules.h"

namespace kestrane {
namespace {

constexpr double kAngleSlack = 0.5;
/// A built-in shape has no N values, so their first key serves for the multiplier.
constexpr int kMultiplierRuleKey = MakeDimensionKey(DimensionKind::N, 1);

/// The tokens of the file. Running out of them is a failure that sticks.
class Tokens {
public:
    explicit Tokens(const QString& path) : ok_(file_.OpenRead(path)) {}

    bool IsOk() const { return ok_; }
    QString Text()
    {
        // After a failure nothing more is read, and the empty token keeps `ok_` false.
        const TextToken token = ok_ ? file_.ReadToken(';') : TextToken();
        ok_ = static_cast<bool>(token);
        return token.text;
    }
    int Int() { return ParseInt(Text()); }
    double Double() { return ParseDouble(Text()); }

    /// Reads a count, and calls `readOne` that often.
    template <class ReadOne>
    void Repeat(ReadOne readOne)
    {
        // The test of `ok_` ends the loop when the tokens run out, however large a count the file
        // claims.
        for (int left = Int(); left > 0 && ok_; --left)
            readOne();
    }

private:
    // Must be declared before `ok_`, whose initialiser opens it.
    UcTextFile file_;
    bool ok_;
};

BtlShapeEntry ReadEntry(Tokens& tokens)
{
    BtlShapeEntry entry;
    // Tokens that are not kept must still be read, or all later ones would shift.
    tokens.Int();
    entry.baseShapeCode = tokens.Int();
    entry.variant = tokens.Int();
    tokens.Repeat([&] {
        PointList& points = entry.polylines.emplace_back();
        // Braces guarantee evaluation from left to right, so x, y and z take their tokens in file
        // order. Parentheses would not.
        tokens.Repeat([&] { points.Add(UcPoint{tokens.Double(), tokens.Double(), tokens.Double()}); });
    });
    tokens.Repeat([&] {
        entry.labels.push_back({UcPoint{tokens.Double(), tokens.Double()}, tokens.Int(), tokens.Text()});
    });
    tokens.Int();
    entry.catalogueCode = ShapeCodeFromText(tokens.Text());
    tokens.Repeat([&] {
        const int key = tokens.Int();
        tokens.Int();
        // The first formula of a repeated key stays, but the token of a later one is still
        // consumed.
        entry.formulaTable.formulas.try_emplace(key, tokens.Text());
    });
    return entry;
}

std::pair<int, int> GetOrder(const BtlShapeEntry& entry)
{
    return {entry.baseShapeCode, entry.variant};
}

/// Fills one array, and tells whether every value came out other than 0. The rest is still written
/// after a 0, or a hoop without a hook would lose its sides.
bool ConvertValues(const BtlFormulaTable& table, DimensionKind kind, const UcBarGeo& source, UcBarGeo& bar)
{
    const double slack = kind == DimensionKind::Angle ? kAngleSlack : kWholeMillimetreOffset;
    UcBarGeo::Values& values = bar.GetValues(kind);
    // `source` must be another object than `bar`, whose old values are gone before the first
    // formula is evaluated.
    values.RemoveAll();
    bool complete = true;
    // Keys are expected to run from 1 without gaps, since their count serves as the last number.
    for (int n = 1, count = table.CountKind(kind); n <= count; ++n) {
        const int value = EvaluateLength(table.GetFormula(MakeDimensionKey(kind, n)), source, slack);
        // Only lengths may stay negative. The test below looks at the value before this limit, so
        // a radius of -5 is stored as 0 and still passes.
        values.Add(kind == DimensionKind::Length ? value : std::max(value, 0));
        complete &= value != 0;
    }
    return complete;
}

void ApplyMultiplierRule(const QString& rule, const UcBarGeo& source, UcBarHead& head)
{
    // This doubles what the bar already has, so 2 becomes 4, and a second conversion of the same
    // bar would make it 8.
    if (rule == u"2x")
        head.SetMultiplier(2 * head.GetMultiplier());
    else if (EvaluateLength(rule, source, kWholeMillimetreOffset) == -1)
        head.SetMultiplierFlag();
}

} // namespace

QString BtlFormulaTable::GetFormula(int key) const
{
    const auto found = formulas.find(key);
    return found == formulas.end() ? QString() : found->second;
}

int BtlFormulaTable::CountKind(DimensionKind kind) const
{
    // The map is sorted, so the keys of one kind form a single run, which ends where the next
    // kind's keys start.
    const int firstKey = MakeDimensionKey(kind, 0);
    return static_cast<int>(
        std::distance(formulas.lower_bound(firstKey), formulas.lower_bound(firstKey + kKeysPerKind)));
}

bool BtlShapeEntry::ConvertBar(const UcBarGeo& source, UcRebar& bar, bool strict) const
{
    if (catalogueCode == kShapeNone)
        return false;
    bar.shapeCode = catalogueCode;
    if (!ConvertValues(formulaTable, DimensionKind::Length, source, bar))
        return false;
    for (const DimensionKind kind : {DimensionKind::Angle, DimensionKind::Radius, DimensionKind::H}) {
        if (!ConvertValues(formulaTable, kind, source, bar) && strict)
            return false;
    }
    if (formulaTable.CountKind(GetDimensionKind(kMultiplierRuleKey)) == 1)
        ApplyMultiplierRule(formulaTable.GetFormula(kMultiplierRuleKey), source, bar.head);
    // These checks need the filled arrays, and the code rules apply only to a bar that passes
    // them.
    if (bar.GetLength() == 0 || !AcceptsDimensions(catalogueCode, bar))
        return false;
    ApplyCodeRules(catalogueCode, bar);
    return true;
}

std::optional<BtlShapeTable> BtlShapeTable::Load(const QString& path)
{
    Tokens tokens(path);
    // A file that could not be opened yields an empty token, so this test covers it too.
    if (tokens.Text() != u"XShapeCode")
        return std::nullopt;
    BtlShapeTable table;
    tokens.Int();
    // Half the size, for a box centred on the origin: 200 by 100 runs from (-100, -50) to (100,
    // 50).
    const UcPoint corner{tokens.Double() / 2, tokens.Double() / 2};
    table.pictureBox_ = {-corner, corner};
    tokens.Repeat([&] { table.entries_.push_back(ReadEntry(tokens)); });
    if (!tokens.IsOk())
        return std::nullopt;

    // Sorting must come first, because the index holds positions. It is stable, so among equal
    // entries the first in the file is the one found.
    std::ranges::stable_sort(table.entries_, {}, GetOrder);
    for (std::size_t i = 0; i < table.entries_.size(); ++i)
        table.indexByCatalogueCode_.try_emplace(table.entries_[i].catalogueCode, i);
    return table;
}

const BtlShapeEntry* BtlShapeTable::FindByBaseCode(int baseCode, int variant) const
{
    const std::pair order(baseCode, variant);
    const auto entry = std::ranges::lower_bound(entries_, order, {}, GetOrder);
    return entry != entries_.end() && GetOrder(*entry) == order ? &*entry : nullptr;
}

const BtlShapeEntry* BtlShapeTable::FindByCatalogueCode(int code) const
{
    const auto found = indexByCatalogueCode_.find(code);
    return found == indexByCatalogueCode_.end() ? nullptr : &entries_[found->second];
}

} // namespace kestrane

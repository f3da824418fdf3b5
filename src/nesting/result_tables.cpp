/*
 * Builds the three result tables as text cells: the bar list, the stock bars to order and the
 * cutting layouts. Each Make function runs a writer over the nesting results and takes the
 * finished table out last, because Take moves it away. Measures converts figures and names units
 * for headings and cells alike, so the two agree. The writers keep running sums between rows, so
 * the rows of one class have to stand together wherever a subtotal follows them.
 */
#include "nesting/result_tables.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "nesting/language.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

using Shade = WovResultRow::Shade;

// Length and LongLength differ in metric projects only, where they stand for millimetres and
// metres; in imperial ones both are feet.
enum class Unit { None, Length, LongLength, Weight };

struct Heading {
    Wording title;
    int width;
    Unit unit = Unit::None;
};

constexpr Wording kGrade{u"강종", u"Grade"};
constexpr Wording kSize{u"규격", u"Size"};
constexpr Wording kLength{u"길이", u"Length"};
constexpr Wording kQuantity{u"개수 (N)", u"Quantity (N)"};
constexpr Wording kTotalLength{u"총길이", u"Total-Len."};
constexpr Wording kTotalWeight{u"총중량", u"Total Wt."};
constexpr Wording kNote{u"비   고", u"Note"};

// The last four columns have to stay count, total length, weight and note, since QuantityWriter
// appends its cells in that order after the leading ones. The total here is a Length, which
// matches the LengthText format that MakeBarListTable passes.
constexpr Heading kBarListHeadings[] = {
    {{u"부호", u"Mark"}, 70},
    {kGrade, 65},
    {kSize, 60},
    {{u"설계길이", u"Length"}, 100, Unit::Length},
    {{u"가공길이", u"C-Length"}, 100, Unit::Length},
    {kQuantity, 100},
    {kTotalLength, 130, Unit::Length},
    {kTotalWeight, 100, Unit::Weight},
    {kNote, 150},
};
// Three leading columns, then the same four as in the bar list. The total is a LongLength and goes
// with LongText.
constexpr Heading kOrderHeadings[] = {
    {kGrade, 65},
    {kSize, 60},
    {kLength, 100, Unit::Length},
    {kQuantity, 100},
    {kTotalLength, 130, Unit::LongLength},
    {kTotalWeight, 100, Unit::Weight},
    {kNote, 150},
};
// AddOrderRow and AddLossRow fill these eight columns by position, so a change of order here has
// to be made there too.
constexpr Heading kLayoutHeadings[] = {
    {kGrade, 65},
    {kSize, 65},
    {kLength, 100, Unit::Length},
    {{u"개수 (N)", u"Q'ty (N)"}, 60},
    {{u"조합상세 (mm)", u"multi-Layout (mm)"}, 150},
    {{u"손실", u"Loss"}, 80, Unit::LongLength},
    {{u"총손실", u"Total Loss"}, 80, Unit::LongLength},
    {{u"비고", u"Note"}, 250},
};

QString Fixed3(double value)
{
    return FormatDecimal(value, -3);
}

/// Lengths are millimetres shown as such or as metres; or inches, always shown as feet.
class Measures {
public:
    explicit Measures(WovUnits units) : units_(units) {}

    // With metric units 12500 gives 12.5, with imperial ones 150 gives 12.5. WeightFactor puts
    // unit weights through the same division.
    double Long(double length) const
    {
        return length / (IsImperial() ? kInchesPerFoot : kMillimetresPerMetre);
    }
    QString LengthText(double length) const
    {
        return IsImperial() ? Fixed3(Long(length)) : FormatThousands(length);
    }
    QString LongText(double length) const
    {
        return IsImperial() ? Fixed3(Long(length)) : FormatThousands(Long(length));
    }

    // The unit is added to the title here, so one constant heading array serves all unit systems.
    WovResultTable StartTable(std::span<const Heading> headings) const
    {
        WovResultTable table;
        for (const Heading& heading : headings)
            table.columns.push_back({heading.title.Text() + UnitText(heading.unit), heading.width});
        return table;
    }

private:
    static constexpr double kInchesPerFoot = 12;
    static constexpr double kMillimetresPerMetre = 1000;

    bool IsImperial() const { return units_ == WovUnits::Imperial; }

    QString UnitText(Unit unit) const
    {
        if (unit == Unit::None)
            return {};
        if (unit == Unit::Weight)
            return IsImperial() ? u" (klb)"_s : units_ == WovUnits::SI ? u" (kN)"_s : u" (ton)"_s;
        return IsImperial() ? u" (ft)"_s : unit == Unit::Length ? u" (mm)"_s : u" (m)"_s;
    }

    WovUnits units_;
};

/// Writes a table whose last columns are count, length, weight and note, and sums them by class and in all.
class QuantityWriter {
public:
    using LengthFormat = QString (Measures::*)(double) const;

    // The total format has to suit the unit in the headings' total length column, or heading and
    // figures disagree. The project settings and the sizes are held by reference and must outlive
    // the writer.
    QuantityWriter(const WovProjectData& project, const CBarDB& sizes, std::span<const Heading> headings,
                   LengthFormat totalFormat)
        : settings_(project.settings), sizes_(sizes), measures_(settings_.units), totalFormat_(totalFormat),
          table_(measures_.StartTable(headings))
    {
    }

    QString LengthText(int length) const { return measures_.LengthText(length); }

    // Appends one row and adds it to the sums of the class and of the table. The leading cells
    // must fill exactly the columns before the count.
    void AddRow(const QStringList& leadingCells, WovBarKey key, int length, std::int64_t count)
    {
        const double total = static_cast<double>(count) * length;
        // In a metric project with a unit weight of 2, ten bars of 12000 give a total of 120000,
        // so 120 times 0.002, which is 0.24.
        const QString weight = Fixed3(measures_.Long(total) * WeightFactor(key));
        table_.rows.push_back({leadingCells + QStringList{FormatInt64(count), TotalText(total), weight}});
        classCount_ += count;
        classLength_ += total;
        // Sums add the figures as shown, so that the column adds up on paper.
        classWeight_ += ParseDouble(weight);
        grandWeight_ += ParseDouble(weight);
    }

    // Ends a run of rows of one class: writes its subtotal and clears the class sums for the next.
    // A class that counted no bars gets no subtotal row. The key must be that of the rows just
    // added, as the unit weight in the note is looked up with it. The grand weight is left to run
    // on for the total row.
    void CloseClass(WovBarKey key)
    {
        constexpr double kKilogramsPerTon = 1000;
        // In metric projects the factor of 1000 undoes the division in WeightFactor, so 0.002 is
        // noted as 2.
        if (classCount_ != 0)
            AddSum(Say("Subtotal"), {FormatInt64(classCount_), TotalText(classLength_), Fixed3(classWeight_),
                                   u"단중=%1"_s.arg(Fixed3(WeightFactor(key) * kKilogramsPerTon))});
        classCount_ = 0;
        classLength_ = classWeight_ = 0;
    }

    void AddBlankRow() { table_.rows.emplace_back(); }
    // Only weight and an empty note are passed, so the total row shows no count or length.
    void AddTotalRow() { AddSum(u"Total"_s, {Fixed3(grandWeight_), QString()}); }
    WovResultTable Take() { return std::move(table_); }

private:
    QString TotalText(double length) const { return (measures_.*totalFormat_)(length); }

    double WeightFactor(WovBarKey key) const
    {
        return measures_.Long(sizes_.UnitWeight(key.size, settings_.standard, settings_.units));
    }

    // Pads the title with empty cells so that the given cells end up under the last columns. In
    // the bar list, four cells leave 9 - 4 = 5 places: the title and four empty ones. There must
    // be fewer cells than columns, or the title is cut off.
    void AddSum(const QString& title, const QStringList& lastCells)
    {
        QStringList cells{title};
        cells.resize(std::ssize(table_.columns) - lastCells.size());
        table_.rows.push_back({cells + lastCells, Shade::Strong});
    }

    // The order of these members matters: measures_ is initialised from settings_, and table_ by a
    // call on measures_.
    const WovProjectSettings& settings_;
    const CBarDB& sizes_;
    Measures measures_;
    LengthFormat totalFormat_;
    WovResultTable table_;
    std::int64_t classCount_ = 0;
    double classLength_ = 0;
    double classWeight_ = 0;
    double grandWeight_ = 0;
};

// Totals and weight are worked out from the design length; the cut length is only shown.
void AddBarRows(QuantityWriter& writer, std::span<const WovBarRef> bars)
{
    for (const auto& [step, key, length, bar] : bars)
        writer.AddRow({bar->name, FormatGradeText(key.grade), FormatSizeText(key.size),
                       writer.LengthText(length), writer.LengthText(bar->GetCutLength())},
                      key, length, bar->quantity);
}

// Writes a row for each order of each pattern and closes each class with its loss. Loss and stock
// are kept in the project's base length unit and converted only when shown.
class LayoutWriter {
public:
    explicit LayoutWriter(WovUnits units) : measures_(units), table_(measures_.StartTable(kLayoutHeadings)) {}

    void AddClass(WovBarKey key, const WovDbBarClassResult& result)
    {
        loss_ = stock_ = 0;
        for (const WovDbPattern& pattern : result.GetPatterns()) {
            for (const WovDbBarOrder* order : result.CollectOrdersOfPattern(pattern.id))
                AddOrderRow(key, result, *order);
            // Rows of one pattern share a shade, and the next pattern gets the other. The shade is
            // not reset between classes, so the alternation runs on across them.
            shade_ = shade_ == Shade::Light ? Shade::Strong : Shade::Light;
        }
        AddLossRow();
    }

    WovResultTable Take() { return std::move(table_); }

private:
    QString FormatPiece(const WovDbPiece& piece, int count) const
    {
        // A leading p is dropped, so p12 is listed as 12. All three texts go into one arg call, so
        // a percent sign in a name is not taken for a placeholder.
        const QString name = piece.name.startsWith(u'p') ? piece.name.sliced(1) : piece.name;
        return u"%1 (%2) x %3"_s.arg(name, measures_.LengthText(piece.length), FormatInt(count));
    }

    // The offcut starts as the whole stock bar, and each piece found takes its length times its
    // count away. A stock bar of 12000 with two pieces of 5000 and one of 1500 leaves 500; ordered
    // ten times, that adds 5000 to the loss and 120000 to the stock.
    void AddOrderRow(WovBarKey key, const WovDbBarClassResult& result, const WovDbBarOrder& order)
    {
        QStringList layout;
        double offcut = order.stockLength;
        for (const auto& [pieceId, count] : order.pieces) {
            if (const WovDbPiece* piece = result.FindPiece(pieceId)) {
                layout.append(FormatPiece(*piece, count));
                offcut -= static_cast<double>(piece->length) * count;
            }
        }
        table_.rows.push_back(
            {{FormatGradeText(key.grade), FormatSizeText(key.size), measures_.LengthText(order.stockLength),
              FormatInt(order.count), layout.join(u'\n'), Fixed3(measures_.Long(offcut)),
              Fixed3(measures_.Long(offcut * order.count))},
             shade_,
             static_cast<int>(order.pieces.size())});
        loss_ += offcut * order.count;
        stock_ += static_cast<double>(order.stockLength) * order.count;
    }

    void AddLossRow()
    {
        // A loss of 5000 on a stock of 120000 is about 4.2 percent. A class without stock shows 0
        // instead of dividing by zero.
        const QString percent = FormatDecimal(stock_ == 0 ? 0 : loss_ / stock_ * 100, -1);
        table_.rows.push_back({{u"subtotal"_s,
                                {},
                                {},
                                {},
                                {},
                                {},
                                Fixed3(measures_.Long(loss_)),
                                Say(u"손실률=%1%", u"loss rate=%1%").arg(percent)},
                               Shade::Dark});
    }

    Measures measures_;
    WovResultTable table_;
    Shade shade_ = Shade::Light;
    double loss_ = 0;
    double stock_ = 0;
};

} // namespace

// Sorted by mark, bars of different classes mix, so there are no subtotals, just the total row,
// which appears even without a step. Otherwise each class is closed with its subtotal, and a
// missing step leaves the headings alone.
WovResultTable MakeBarListTable(const WovProjectData& project, const CBarDB& sizes, int sheetIndex,
                                bool sortByMark)
{
    QuantityWriter writer(project, sizes, kBarListHeadings, &Measures::LengthText);
    const WovDB* db = project.GetDB(sheetIndex);
    const WovDbStep* step = db ? db->FindStep(WovDB::kFirstStep) : nullptr;
    if (sortByMark) {
        if (step)
            AddBarRows(writer, step->CollectBarsByMark());
        writer.AddTotalRow();
    } else if (step) {
        for (const auto& [key, barClass] : step->classes) {
            AddBarRows(writer, step->CollectBarsOf(key));
            writer.CloseClass(key);
        }
        writer.AddBlankRow();
        writer.AddTotalRow();
    }
    return writer.Take();
}

// Reads the total step of the combined project; without it the table has headings but no rows.
WovResultTable MakeOrderTable(const WovProjectData& project, const CBarDB& sizes)
{
    QuantityWriter writer(project, sizes, kOrderHeadings, &Measures::LongText);
    const WovDbStep* total = project.combined.FindStep(WovDB::kTotalStep);
    if (!total)
        return writer.Take();
    for (const auto& [key, result] : total->results.cutting) {
        for (const auto& [length, stock] : result.lengthResults) {
            // Lengths of which no bar is needed get no row, and a class made up of such lengths
            // gets no subtotal either.
            if (stock.count != 0)
                writer.AddRow(
                    {FormatGradeText(key.grade), FormatSizeText(key.size), writer.LengthText(length)}, key,
                    length, stock.count);
        }
        writer.CloseClass(key);
    }
    writer.AddBlankRow();
    writer.AddTotalRow();
    return writer.Take();
}

WovResultTable MakeLayoutTable(const WovProjectData& project)
{
    LayoutWriter writer(project.settings.units);
    for (const auto& [stepNo, step] : project.combined.GetSteps()) {
        // The total step is what the order table is made from; layouts are listed for the other
        // steps.
        if (stepNo == WovDB::kTotalStep)
            continue;
        for (const auto& [key, result] : step.results.cutting)
            writer.AddClass(key, result);
    }
    return writer.Take();
}

} // namespace kestrane

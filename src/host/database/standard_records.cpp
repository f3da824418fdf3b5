/*
 * Fills a database with the records and header variables of an empty metric drawing.
 */
#include "host/database/standard_records.h"

#include "host/database/database.h"

namespace drafter {
namespace {

constexpr int kShortCode = 70;
constexpr int kRealCode = 40;
constexpr std::int64_t kMillimetres = 4;

DimStyle StandardDimStyle()
{
    // Sizes in millimetres, in place of the far smaller ones that DimStyle::Get falls back on: an
    // arrow of 2.5, not 0.18. The zeros are needed too, as an unset TextInsideHorizontal reads as
    // 1. Variables missing here, such as LengthFactor, keep their fallback.
    constexpr std::pair<DimVariable, double> kMetric[] = {
        {DimVariable::Scale, 1},
        {DimVariable::ArrowSize, 2.5},
        {DimVariable::ExtensionOffset, 0.625},
        {DimVariable::ExtensionBeyond, 1.25},
        {DimVariable::TextInsideHorizontal, 0},
        {DimVariable::TextOutsideHorizontal, 0},
        {DimVariable::TextAbove, 1},
        {DimVariable::ZeroSuppression, 8},
        {DimVariable::TextHeight, 2.5},
        {DimVariable::TextGap, 0.625},
        {DimVariable::ForceLineInside, 1},
        {DimVariable::Decimals, 2},
    };
    DimStyle style{{kStandardStyle}};
    for (const auto& [variable, value] : kMetric)
        style.Set(variable, value);
    return style;
}

} // namespace

void AddStandardRecords(Database& database)
{
    database.Put(Linetype{{kByBlock}});
    database.Put(Linetype{{kByLayer}});
    database.Put(Linetype{{kContinuous}, u"Solid line"_s});
    database.Put(Layer{{kDefaultLayer}});
    database.Put(TextStyle{{kStandardStyle}});
    // Refers by default to the text style put just above.
    database.Put(StandardDimStyle());
    database.Put(Application{{u"ACAD"_s}});
    database.Put(Block{{kModelSpace}});
    database.Put(Block{{kPaperSpace}});
    database.SetVariable(u"INSBASE"_s, {10, UcPoint()});
    database.SetVariable(u"LTSCALE"_s, {kRealCode, 1.0});
    // This and the next two name records put above, so that the current layer and styles exist
    // from the start.
    database.SetVariable(u"CLAYER"_s, {8, kDefaultLayer});
    database.SetVariable(u"TEXTSTYLE"_s, {7, kStandardStyle});
    database.SetVariable(u"DIMSTYLE"_s, {2, kStandardStyle});
    // Metric, to agree with the millimetres below and the sizes in the dimension style.
    database.SetVariable(u"MEASUREMENT"_s, {kShortCode, std::int64_t{1}});
    database.SetVariable(u"INSUNITS"_s, {kShortCode, kMillimetres});
}

} // namespace drafter

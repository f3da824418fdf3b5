/*
 * Merges the bars of several tags into one bar for editing and carries the edited values back into
 * a multi-bar tag. CollectTagBars runs CollectTagBar over the tags, with `first` telling the merge
 * to start afresh, and then clears the merge's signs for differing values. ApplyEditBar goes the
 * other way, bar by bar and then for the group.
 */
#include "tags/tag_edit_bar.h"

#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

namespace kestrane {

namespace {

/// The merge's sign for spacings that differ.
constexpr int kSpacingsDiffer = 999;
constexpr int kNoSpacing = -1;

bool PassesFilter(const UcRebar& bar, int shapeFilter)
{
    // A filter of 0 or less lets all bars through.
    return shapeFilter <= 0 || bar.shapeCode == shapeFilter;
}

void Fit(UcRebar& bar)
{
    GetShapeCatalogue().FitShapeToBar(bar, 0, LegOrder::BuiltIn);
}

/// Keeps what follows the merge's sign for texts that differ in being hidden.
QString DropVisibilityMark(QString text)
{
    return text.startsWith(kVisibilityDiffersPrefix) ? text.mid(1) : text;
}

} // namespace

CollectedTag CollectTagBar(const UcEnt& tag, int shapeFilter, UcRebar& merged, TagEditOptions& options, bool first,
                           bool acceptAll)
{
    const bool grouped = !tag.firstRelated.IsNone();
    const TagKind kind = GetRebarTagKind(tag);
    if (kind == TagKind::Single) {
        UcSRebarTag single;
        if (!single.ReadXData(tag))
            return {};
        // A tag with no related entity is treated as one drawn without a shape.
        if (!grouped)
            single.tagShape = 0;
        // Fitted before the filter is applied, because fitting may change the shape code that it
        // tests.
        Fit(single.bar);
        if (shapeFilter > 0 && single.bar.shapeCode != shapeFilter)
            return {};
        merged.MergeForEdit(single.bar, first);
        single.GetOptions(options, first);
        return {kind, single.headVersion};
    }
    if (kind == TagKind::Multi) {
        UcMRebarTag multi;
        if (!multi.ReadFromEntity(tag))
            return {};
        // Plus groups take part only when the caller accepts all tags.
        if (!acceptAll && multi.bars.bars.IsPlusGroup())
            return {};
        if (!grouped)
            multi.tagShape = 0;
        multi.GetOptions(options, first);
        bool firstBar = first;
        for (UcRebar& bar : multi.bars.bars) {
            Fit(bar);
            if (!PassesFilter(bar, shapeFilter))
                continue;
            // Where the tag counts in sets, the set count stands in for the bar's own. `multi` is
            // a local copy, so the drawn tag does not change.
            if (!multi.CountsFromBars())
                bar.count = multi.GetSetCount();
            merged.MergeForEdit(bar, firstBar);
            // The merge starts with the first bar that passes the filter, which need not be the
            // first in the tag.
            firstBar = false;
        }
        return {kind, multi.headVersion};
    }
    return {};
}

bool CollectTagBars(const UcEntPtrArray& tags, int shapeFilter, UcRebar& merged, TagEditOptions& options,
                    bool acceptAll)
{
    bool first = true;
    for (const UcEnt& tag : tags) {
        if (CollectTagBar(tag, shapeFilter, merged, options, first, acceptAll).kind != TagKind::None)
            first = false;
    }
    if (first)
        return false;
    QString memberName = DropVisibilityMark(merged.memberName);
    merged.SetMemberName(memberName.isEmpty() ? u" "_qs : memberName);
    merged.SetMark(DropVisibilityMark(merged.mark));
    // The sign may come with either algebraic sign, so 999 and -999 both become -1.
    if (std::abs(merged.spacing) == kSpacingsDiffer)
        merged.spacing = kNoSpacing;
    return true;
}

void ApplyEditBar(UcMRebarTag& tag, int shapeFilter, const UcRebar& edit, const TagEditOptions& options)
{
    for (UcRebar& bar : tag.bars.bars) {
        Fit(bar);
        if (!PassesFilter(bar, shapeFilter))
            continue;
        const int before = bar.count;
        bar.ApplyEdit(edit);
        // The count stops at 0: 3 bars with -5 added give 0.
        bar.count = std::max(bar.count + options.addCount, 0);
        AddPlaces(bar, options.addPlaces);
        // Undoes the change of count where the tag does not count from its bars; there the group's
        // count is edited below.
        if (!tag.CountsFromBars())
            bar.count = before;
    }
    if (edit.count > 0 && !tag.CountsFromBars())
        tag.bars.SetGroupCount(edit.count);
    // Tags that disagreed on the multiplier leave each group its own.
    if (edit.head.multiplierCode != kBarValueDiffers)
        tag.bars.SetGroupMultiplier(edit.GetMultiplier());
    // The additions follow the fixed values, so a count set to 10 with 2 added ends at 12.
    tag.bars.AddGroupCount(options.addCount);
    tag.bars.AddGroupMultiplier(options.addPlaces);
    tag.ApplyOptions(options);
}

} // namespace kestrane

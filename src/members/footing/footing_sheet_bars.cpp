// The bars of the isolated footings on the X and Y footing pages of a mat's sheet.
#include "members/footing/footing_sheet_bars.h"

#include "geometry/polygon.h"
#include "members/footing/footing_sheet_sets.h"
#include "members/footing/qo_iso.h"
#include "members/footing/rb_iso.h"
#include "schedule/footing_type.h"
#include "shop/member/rb_shop_info.h"

namespace kestrane {

namespace {

constexpr double kPourAreaTolerance = 1;
/// An outline given as one polyline is a footing of four corners.
constexpr int kFootingCorners = 4;

/// The two faces of the footing for the page's direction, normalised; none for an outline of other than four
/// corners.
std::optional<UcDblLine> GetFootingBarLines(const QoISO& footing, bool y)
{
    UcDblLine lines = footing.faces;
    if (lines.first.IsPolyline() && lines.second.vertices.IsEmpty()) {
        const PointSpan corners = WithoutClosingPoint(lines.first.vertices);
        if (static_cast<int>(corners.size()) != kFootingCorners)
            return std::nullopt;
        // The second face runs from corner 3 to corner 2 so that both point the same way: corners
        // (0,0), (2000,0), (2000,1000), (0,1000) give (0,0)-(2000,0) and (0,1000)-(2000,1000).
        lines.SetFaces(UcCurve(corners[0], corners[1]), UcCurve(corners[3], corners[2]));
    }
    lines.Normalize();
    if (y) {
        const UcDblLine faces = lines;
        // The Y faces join start to start and end to end: the same rectangle gives (0,0)-(0,1000)
        // and (2000,0)-(2000,1000). Faces running opposite ways would give joins that cross.
        lines.SetFaces(UcCurve(faces.first.start, faces.second.start), UcCurve(faces.first.end, faces.second.end));
        lines.Normalize();
    }
    return lines;
}

} // namespace

const BoxIndex& MemberSheetContext::GetFootingIndex() const
{
    if (!footingIndex) {
        // Filled in the order of `isoFootings`, so box i belongs to footing i. Copies of the
        // context made after the build share the index.
        std::vector<Extents> boxes;
        boxes.reserve(isoFootings.size());
        for (const QoISO* footing : isoFootings)
            boxes.push_back(footing->GetExtents());
        footingIndex = std::make_shared<const BoxIndex>(boxes);
    }
    return *footingIndex;
}

UcBarSize GetSpecBarSize(const MbFootType& spec, BarFace face, bool y, bool second)
{
    const bool top = face == BarFace::Top;
    const UcBarSize& first = top ? (y ? spec.topBarLy : spec.topBarLx) : (y ? spec.bottomBarLy : spec.bottomBarLx);
    if (!second)
        return first;
    // The type keeps only a diameter for the second layer; its grade comes from the low 16 bits of
    // the first layer's, and higher bits do not carry over.
    constexpr int kGradeBits = 0xFFFF;
    const int diameter = top ? (y ? spec.topBarLy2 : spec.topBarLx2) : (y ? spec.bottomBarLy2 : spec.bottomBarLx2);
    return UcBarSize(first.grade & kGradeBits, diameter, 0);
}

FootingBarLayout GetFootingBarLayout(const MbFootType& spec, BarFace face, bool y)
{
    const bool top = face == BarFace::Top;
    FootingBarLayout layout;
    layout.first = GetSpecBarSize(spec, face, y, false);
    layout.spacing = top ? (y ? spec.topSpacingLy : spec.topSpacingLx) : (y ? spec.bottomSpacingLy : spec.bottomSpacingLx);
    const bool alternate = top ? spec.topAlternate : spec.bottomAlternate;
    const UcBarSize second = GetSpecBarSize(spec, face, y, true);
    if (alternate && second.diameter != 0 && second.diameter != layout.first.diameter) {
        layout.second = second;
        // Each set takes every other bar: at a spacing of 200 with diameters 13 and 16, either set
        // is spaced 400 and the two together still fill 200.
        layout.spacing *= 2;
    }
    return layout;
}

BarFace GetRecordFace(const RbShopInfo& record)
{
    return record.IsTopFace() ? BarFace::Top : BarFace::Bottom;
}

bool IsFootingYPage(const RbShopInfo& record)
{
    // Any other page kind is treated as the X direction.
    return record.drawKind == static_cast<int>(FootingPage::Y);
}

// Overwrites the record set by set and leaves the last set's values in it; putting it back is up
// to the caller.
void DrawFootingSets(const MemberSheetContext& sheet, const FootingBarLayout& layout, RbShopInfo& record,
                     const FootingSetPrepare& prepare, const FootingSetDraw& draw)
{
    constexpr double kLabelShift = 1.25;
    const double textHeight = GetDrawingTextHeight(sheet.target);
    struct Set {
        UcBarSize size;
        double labelOffset;
        ShopSetMode mode;
    };
    std::vector<Set> sets;
    // Two sets shift their labels to opposite sides: a text height of 100 gives 125 and -125. A
    // single set keeps the shift that the record came with.
    if (layout.second) {
        sets.push_back({layout.first, kLabelShift * textHeight, ShopSetMode::FirstOfTwo});
        sets.push_back({*layout.second, -kLabelShift * textHeight, ShopSetMode::SecondOfTwo});
    } else {
        sets.push_back({layout.first, record.labelOffset, ShopSetMode::Single});
    }
    for (const Set& set : sets) {
        record.barSize = set.size;
        record.spacing = layout.spacing;
        record.labelOffset = set.labelOffset;
        record.setMode = static_cast<int>(set.mode);
        record.firstBarOn = record.lastBarOn = 1;
        record.optionB = 0;
        if (record.barSize.grade == kGradeAuto)
            AssignDefaultGrade(sheet.target.rebar, record.barSize);
        prepare(record);
        draw(record);
    }
}

void DrawFootingBars(const MemberSheetContext& sheet, const QoISO& footing, const RbISO* rebar, RbShopInfo& record)
{
    // A type that is not null implies a rebar object, which the uses of `rebar` further down rely
    // on.
    const MbFootType* type = rebar ? rebar->GetFootingType() : nullptr;
    const BarFace face = GetRecordFace(record);
    if (!type || !type->HasBarsOn(face))
        return;
    const std::optional<UcDblLine> lines = GetFootingBarLines(footing, IsFootingYPage(record));
    if (!lines)
        return;
    // Only the middle point decides: a footing that reaches over the pour area's edge is left out
    // when its middle is outside, and goes on to be drawn otherwise.
    if (sheet.HasPourArea() &&
        TestPointInPolygon(footing.GetMidPoint(), sheet.pourArea, kPourAreaTolerance) == PointLocation::Outside)
        return;
    // The sheet hands the same record to every footing.
    const RbShopInfo saved = record;
    record.noRounding = rebar->shortBarException;
    record.barAngle = GetAngle(lines->first.start, lines->first.end);
    const auto prepare = [&](RbShopInfo& set) {
        ResolveBarLengths(sheet.target, set, footing.GetHeight());
        rebar->SetShopBarEnds(set);
    };
    const auto draw = [&](RbShopInfo& set) {
        set.barLines = *lines;
        BuildAreaDrawing(sheet.target, set, ShopLayMode::BetweenLines);
    };
    DrawFootingSets(sheet, GetFootingBarLayout(*type, face, IsFootingYPage(record)), record, prepare, draw);
    // Without this a footing with two sets would pass its last label shift, -1.25 text heights, on
    // to the next footing, whose single set reads the shift from the record.
    record = saved;
}

} // namespace kestrane

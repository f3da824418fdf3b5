// The chair bars of the mat sheet: a cross at every chair, one bending-schedule item for each kind of chair,
// and the legend that shows each item as a tag with the formula of its height.
#include "members/mat/rb_fslab.h"

#include "barlist/bar_list.h"
#include "geometry/cleanup.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/mat/mat_sheet_index.h"
#include "rebar/rebar_ptr_array.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/member/rb_shop_info.h"
#include "shop/member/shop_info_conversion.h"
#include "tags/rebar_tag.h"
#include "records/ent_text.h"
#include "tags/tag_text.h"

#include <algorithm>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A chair's cross reaches this many text heights from its centre.
constexpr double kSymbolHalfSize = 0.75;
/// Its line is this many drawing units wide for each unit of the scale.
constexpr double kSymbolWidthFactor = 0.5;
/// Chairs whose colour another thickness already has are drawn in this one.
constexpr int kSharedColourStandIn = 6;
constexpr int kFootingChairColour = 6;
constexpr double kPointTolerance = 1;
/// A closed triangle.
constexpr std::size_t kLeastCorners = 4;
/// The chair item's head values.
constexpr int kChairHeadKind = 1;
constexpr int kChairHeadBarKind = 1;
constexpr int kChairHeadUBar = 1;
/// The legend's tags are drawn at this scale, a column of them 4.5 text heights apart.
constexpr double kLegendScale = 500;
constexpr double kLegendStep = 4.5;
constexpr double kLegendIndent = 3;
/// Between what one legend tag draws and the next tag's line, in text sizes.
constexpr double kLegendGap = 1;
/// Between a note and the bar's sketch above it, in text sizes.
constexpr double kNoteClearance = 0.25;
/// The note stands 3 text heights right of its tag and 2 below, three quarters as high.
constexpr double kNoteRight = 3;
constexpr double kNoteDown = 2;
constexpr double kNoteHeightFactor = 0.75;
constexpr int kNoteJustification = 1;
constexpr int kTagLeaderStyle = 3;
constexpr double kEnvironmentWidth = -1.0;
const QString kSlabMarkPrefix = u"SLAB"_s;
const QString kLegendMemberName = u"-"_s;

void ResetItem(UcRebar& item)
{
    item = UcRebar();
    item.head.memberKind = static_cast<MemberKind>(kChairHeadKind);
    item.head.barKind = static_cast<BarKind>(kChairHeadBarKind);
    item.head.multiplierCode = 0;
    item.head.uBarMode = static_cast<UBarMode>(kChairHeadUBar);
    item.memberName.clear();
    item.count = 1;
}

/// Every ";" removed, and a single blank for an empty text.
QString CleanTagText(QString text)
{
    text.remove(u';');
    return text.isEmpty() ? u" "_s : text;
}

/// What a tag drew beside its block: the bar's sketch with its dimension texts.
Extents GetSketchBox(const UcEntList& list)
{
    Extents box;
    for (const UcEnt& ent : list) {
        if (ent.kind == EntKind::Insert)
            continue;
        UpdateExtents(box, ent.kind == EntKind::Text ? GetTextRecordBox(ent) : ent.points);
    }
    return box;
}

/// The height as given, or else the computed one, as dimensions 2 and 4.
int GetGivenHeight(const UcRebar& item)
{
    return item.segments.GetCount() >= 2 ? item.segments[1] : 0;
}

void CompleteHeight(UcRebar& item, int height)
{
    if (item.segments.GetCount() >= 2 && item.segments[1] != 0)
        return;
    while (item.segments.GetCount() < 4)
        item.segments.Add(0);
    item.segments[1] = height;
    item.segments[3] = height;
}

int IndexOfNote(QStringList& notes, const QString& note)
{
    const int index = static_cast<int>(notes.indexOf(note));
    if (index >= 0)
        return index;
    notes.append(note);
    return static_cast<int>(notes.size()) - 1;
}

bool IsInPolygon(const UcPoint& p, PointSpan polygon)
{
    return !polygon.empty() && TestPointInPolygon(p, polygon, kPointTolerance) != PointLocation::Outside;
}

/// The same polygon without the vertices that only split its straight sides, as the regions split the mat's
/// outline: each point of a chair grid is then tested in the time of its corners, whatever the regions.
PointList Corners(PointSpan outline)
{
    PointList corners(outline.begin(), outline.end());
    RemoveCollinearVertices(corners);
    return corners.size() >= kLeastCorners ? corners : PointList(outline.begin(), outline.end());
}

void AddChairItem(UcBarList& schedule, const UcRebar& item)
{
    if (UcRebar* kept = schedule.AddRebar(item, MergeMode::Like))
        kept->extraValue = item.extraValue;
}

} // namespace

bool RbFSlab::FillChairBar(const RbRChPoly* area, const QoObject* member, UcRebar& item, PointList& positions,
                           QStringList& notes) const
{
    ResetItem(item);
    const QoFSlab* mat = GetMat();
    QString note;
    const MemberKind kind = member ? member->GetKind() : MemberKind::Mat;
    if (kind == MemberKind::Mat && area) {
        const RbChairSpec& chair = area->chair;
        item.SetShapeCode(chair.shapeCode);
        item.barSize = UcBarSize(0, chair.diameter, 0);
        item.spacing = chair.spacingX;
        chair.SetBarDimensions(item);
        CompleteHeight(item, GetChairHeight(*area, &note, GetGivenHeight(item), true));
        const XREGION* region = mat ? mat->FindRegionAt(area->GetInnerPoint(true), kPointTolerance) : nullptr;
        item.SetMark(region ? u"%1 THK=%2"_s.arg(GetKind() == MemberKind::Mat ? u"MAT"_s : kSlabMarkPrefix)
                                  .arg(region->thickness)
                            : kSlabMarkPrefix);
        item.extraValue = IndexOfNote(notes, note);
    } else if (kind == MemberKind::IsolatedFooting || kind == MemberKind::StripFooting) {
        const RbObject* rebar = mat ? mat->FindMemberRebar(member) : nullptr;
        const auto* iso = dynamic_cast<const RbISO*>(rebar);
        const auto* strip = dynamic_cast<const RbLNF*>(rebar);
        if (!(iso ? iso->FillChairBarItem(item) : strip && strip->FillChairBarItem(item)))
            return false;
        const int given = GetGivenHeight(item);
        CompleteHeight(item, iso ? iso->GetChairHeight(this, &note, given, true)
                                 : strip->GetChairHeight(this, &note, given, true));
        item.SetMark(CleanTagText(u"%1 THK=%2"_s.arg(member->GetName()).arg(member->GetHeight())));
        item.extraValue = IndexOfNote(notes, note);
        positions.RemoveAll();
        if (iso)
            iso->GetChairPositions(positions);
        else
            strip->GetChairPositions(positions);
    }
    AssignDefaultGrade(*this, item.barSize);
    return true;
}

void RbFSlab::DrawChairSymbol(const UcPoint& point, const RbShopInfo& page, int color)
{
    const double b = kSymbolHalfSize * maker.GetTextHeight();
    const UcPoint p = point + page.basePoint;
    const PointList cross{{p.x - b, p.y - b, p.z}, {p.x + b, p.y + b, p.z}, p, {p.x - b, p.y + b, p.z},
                          {p.x + b, p.y - b, p.z}};
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = color;
    maker.AddPolyline(cross, false, color, kSymbolWidthFactor * maker.scale);
}

void RbFSlab::AddChairBars(const RbRChPoly* area, const RbShopInfo& page, UcBarList& schedule, QStringList& notes)
{
    const PointList boundary = GetPageBoundary(page.pourArea);
    const QoFSlab* mat = GetMat();
    if (!mat)
        return;
    UcRebar item;
    PointList positions;
    if (!area) {
        for (const auto& footing : mat->isoFootings) {
            if (!IsInPolygon(footing->GetMidPoint(), boundary) ||
                !FillChairBar(nullptr, footing.get(), item, positions, notes))
                continue;
            for (const UcPoint& p : positions) {
                DrawChairSymbol(p, page, kFootingChairColour);
                AddChairItem(schedule, item);
            }
        }
        for (const auto& footing : mat->stripFootings) {
            if (!IsInPolygon(footing->GetMidPoint(), boundary) ||
                !FillChairBar(nullptr, footing.get(), item, positions, notes))
                continue;
            for (const UcPoint& p : positions) {
                if (!IsInPolygon(p, boundary))
                    continue;
                DrawChairSymbol(p, page, kFootingChairColour);
                AddChairItem(schedule, item);
            }
        }
        return;
    }
    FillChairBar(area, nullptr, item, positions, notes);
    // Chairs of another thickness that share the bar colour are told apart by a colour of their own.
    int color = GetDrawingEnvironment().GetBarColor(item.barSize);
    const int thickness = GetRegionThickness(*area);
    for (int i = 0; i < schedule.GetCount() && i < static_cast<int>(chairAreas.size()); ++i) {
        if (GetDrawingEnvironment().GetBarColor(schedule[i].barSize) == color &&
            GetRegionThickness(*chairAreas[static_cast<std::size_t>(i)]) != thickness)
            color = kSharedColourStandIn;
    }
    const std::optional<ChairGrid> grid = GetChairGrid(*area);
    if (!grid)
        return;
    // The members that sit in the mat, by their boxes, so that each grid point looks at those near it.
    const MatSheetIndex index(*this, *mat);
    const PointList pageCorners = Corners(boundary);
    std::vector<PointList> chairCorners;
    for (const auto& chairArea : chairAreas)
        chairCorners.push_back(Corners(chairArea->outline.points));
    const PointList own = Corners(area->outline.points);
    for (const UcPoint& p : grid->GetPoints()) {
        if (TestPointInPolygon(p, own, kPointTolerance) == PointLocation::Outside ||
            !IsInPolygon(p, pageCorners) || index.FindAttachedAt(MemberKind::Any, p, kPointTolerance) ||
            FindInnermostChairAt(p, kPointTolerance, chairCorners) != area)
            continue;
        DrawChairSymbol(p, page, color);
        AddChairItem(schedule, item);
    }
}

double RbFSlab::AddTagWithNote(const UcPoint& point, UcSRebarTag& tag, const QString& note)
{
    const UcEnt* ref = tag.BuildEntities(point, point, point, kTagLeaderStyle, kEnvironmentWidth);
    UcTagText drawn;
    const bool read = ref && drawn.ReadFromEntity(tag.maker, *ref);
    Extents room = GetSketchBox(tag.maker);
    const Extents sketch = room;
    if (read && drawn.boxStart != drawn.basePoint)
        UpdateExtents(room, {drawn.circleCentre.x, drawn.circleCentre.y - drawn.circleRadius, 0});
    maker.Append(tag.maker);
    tag.maker.RemoveAll();
    if (!note.isEmpty()) {
        maker.SetScale(tag.maker.scale);
        maker.SetLayer(EntClass::DimensionText, 0, 0);
        const double h = tag.maker.GetTextSize();
        const double t = h * tag.maker.scale;
        // A long mark's wide circle pushes the tag's text to the right; the note stays under that text,
        // and under the bar's sketch where that reaches down over it.
        const double x = std::max(point.x + kNoteRight * t, read ? drawn.textStart.x : point.x);
        UcEnt* text = maker.AddText(note, {x, point.y - kNoteDown * t, 0}, kNoteHeightFactor * h, kNoteJustification);
        Extents box;
        UpdateExtents(box, GetTextRecordBox(*text));
        if (!sketch.IsEmpty() && !box.IsEmpty() && box.min.x < sketch.max.x && box.max.x > sketch.min.x &&
            box.max.y > sketch.min.y) {
            const UcPoint down(0, sketch.min.y - kNoteClearance * t - box.max.y, 0);
            text->Move(down);
            box.min += down;
        }
        UpdateExtents(room, box.min);
    }
    return room.IsEmpty() ? 0 : std::max(0.0, point.y - room.min.y);
}

void RbFSlab::DrawChairLegend(const UcBarList& schedule, const QStringList& notes, const UcPoint& anchor,
                              const UcPoint& start, const UcPoint& offset)
{
    UcSRebarTag tag;
    tag.tagShape = 1;
    tag.maker.SetScale(kLegendScale);
    const double g = tag.maker.GetTextSize() * kLegendScale;
    UcPoint at(start.x + kLegendIndent * g, start.y - (start.y - anchor.y) / 3, 0);
    at = at + offset;

    // A flat slab's chairs first, by shape, size and length; then the others by mark.
    UcRebarPtrArray slabItems;
    UcRebarPtrArray otherItems;
    for (UcRebar* item : schedule.GetItems()) {
        if (item->mark.startsWith(kSlabMarkPrefix))
            slabItems.InsertSorted(item, static_cast<int>(RebarOrder::ByShapeSizeLength));
        else
            otherItems.InsertSorted(item, static_cast<int>(RebarOrder::ByMark));
    }
    for (const UcRebarPtrArray* list : {&slabItems, &otherItems}) {
        for (const UcRebar* item : *list) {
            const qsizetype index = item->extraValue;
            const QString note = index >= 0 && index < notes.size() ? notes[index] : QString();
            tag.bar = *item;
            tag.bar.SetMemberName(CleanTagText(kLegendMemberName));
            const double depth = AddTagWithNote(at, tag, note);
            at.y -= std::max(kLegendStep * g, depth + kLegendGap * g);
        }
    }
}

} // namespace kestrane

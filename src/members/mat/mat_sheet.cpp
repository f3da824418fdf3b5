/*
 * Lays out the shop drawing of one face of a mat or slab as a row of pages, each a shifted copy of
 * the plan with bars over it. `Draw` copies the plan into the drawing, lets the user place it, and
 * then walks through the pages that `IsPageNeeded` accepts. The page methods add their entities to
 * the maker of the rebar copy, which goes to the link in one call at the end. They share `plan_`,
 * `girderOutlines_` and `progress_`, so the plan copy and its extents must exist before the first
 * page. A refused progress step ends the row.
 */
#include "members/mat/mat_sheet.h"

#include "barlist/bar_list.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/offset.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "members/footing/footing_sheet_bars.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "members/mat/mat_bar_sets.h"
#include "members/mat/rb_fslab.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "model/pour_area.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/text_metric.h"
#include "records/ent_forms.h"
#include "records/link_modes.h"
#include "schedule/footing_type.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The layers whose entities never belong to the plan copy.
constexpr int kPourOutlineColour = 6;
constexpr double kPourOutlineWidth = 10;
/// The plan copy takes what lies this far round the boundary.
constexpr double kPlanMargin = 1000;
/// The placed point is the sheet's upper left corner.
constexpr int kUpperLeft = 7;
/// The next page stands a quarter of the plan's width beyond the wider of the plan and the last page.
constexpr double kPageGapRatio = 0.25;
/// Titles: a maker at this scale gives the text size, ten of which make the title's height on paper.
constexpr double kTitleMakerScale = 100;
constexpr double kTitleSizeFactor = 10;
constexpr double kTitleDrop = 2;
constexpr int kCentred = 5;
/// The shear page's tag column starts this far below the plan.
constexpr double kShearTagDrop = 6400;
// A pour outline that matches the member's outline this closely counts as the whole member and is
// not clipped.
constexpr double kSameOutlineTolerance = 0.1;
constexpr int kProcessUpdateEvery = 10;

// The title is found by its page, so the order of the table is free. A pattern may also hold "%3",
// the word for the hole.
struct PageTitle {
    MatSheetPage page;
    const char16_t* text;
};

/// "%1" the member's word, "%2" the face's.
constexpr std::array kPageTitles{
    PageTitle{MatSheetPage::BarsX, u"%1(%2) - X방향"},
    PageTitle{MatSheetPage::BarsY, u"%1(%2) - Y방향"},
    PageTitle{MatSheetPage::Steps, u"단차라인"},
    PageTitle{MatSheetPage::FootingsX, u"독립기초 %2 - X방향"},
    PageTitle{MatSheetPage::FootingsY, u"독립기초 %2 - Y방향"},
    PageTitle{MatSheetPage::FootingShear, u"기초 전단보강"},
    PageTitle{MatSheetPage::Holes, u"%3(%2) - 보강근"},
    PageTitle{MatSheetPage::Chairs, u"기초 우마근"},
};

/// A text counts with the width it will have: its justification's column (keypad) places it.
void UpdateTextExtents(Extents& box, const UcEnt& ent)
{
    // A text that cannot be read as one still counts with its raw points.
    const std::optional<TextInfo> text = ReadText(ent);
    if (!text) {
        for (const UcPoint& p : ent.points)
            UpdateExtents(box, p);
        return;
    }
    const double width = MeasureTextWidth(text->text, text->height, text->widthFactor);
    // Keypad codes 1, 4, 7 give column 0 (left), 2, 5, 8 give 1 (centre) and 3, 6, 9 give 2
    // (right). A centred text 400 wide at x = 1000 has column 1, so it runs from 800 to 1200.
    const int column = (text->justification - 1) % 3;
    const double left = text->point.x - width * column / 2;
    UpdateExtents(box, {left, text->point.y, 0});
    UpdateExtents(box, {left + width, text->point.y + text->height, 0});
}

// Measures the entities from index `from` on, which lets `Draw` get the width of the page just
// added to the shared maker. The box stays empty when nothing was added.
Extents GetListExtents(const UcEntList& list, int from)
{
    Extents box;
    for (int i = from; i < list.GetCount(); ++i) {
        const UcEnt& ent = list[i];
        if (ent.kind == EntKind::Text) {
            UpdateTextExtents(box, ent);
            continue;
        }
        for (const UcPoint& p : ent.points)
            UpdateExtents(box, p);
    }
    return box;
}

// Any value other than the top face is taken as the bottom.
BarFace ToBarFace(int face)
{
    return face == static_cast<int>(ShopFace::Top) ? BarFace::Top : BarFace::Bottom;
}

/// Whether a footing of the list has a rebar object of its kind that gives it chairs.
template <class Rebar, class Footings>
bool AnyFootingLaysChairs(const QoFSlab& mat, const Footings& footings)
{
    // The call needs somewhere to put the positions; the answer here rests on the returned count
    // alone.
    PointList positions;
    return std::ranges::any_of(footings, [&](const auto& footing) {
        const auto* rebar = dynamic_cast<const Rebar*>(mat.FindMemberRebar(footing.get()));
        return rebar && rebar->GetChairPositions(positions) > 0;
    });
}

} // namespace

QString GetMatSheetPageTitle(MemberKind kind, int face, MatSheetPage page)
{
    const bool mat = kind == MemberKind::Mat;
    const QString member = mat ? u"기초"_s : u"슬라브"_s;
    const QString side = face == static_cast<int>(ShopFace::Top) ? u"상부"_s : u"하부"_s;
    const QString hole = mat ? u"피트"_s : u"내부홀"_s;
    for (const PageTitle& title : kPageTitles) {
        if (title.page == page) {
            QString text = QString::fromUtf16(title.text);
            // Plain replacement leaves a pattern without a given marker as it is. `QString::arg`
            // would not do: it fills the lowest marker present, so the member's word would land in
            // "%2" of the holes pattern. For a mat's top face `BarsX` becomes "기초(상부) - X방향".
            return text.replace(u"%1"_s, member).replace(u"%2"_s, side).replace(u"%3"_s, hole);
        }
    }
    return {};
}

// The area the sheet covers: the member's outline, or the part of it inside the pour area. The
// result is empty without a mat and when the overlap gives no polygon, and `CopyPlanForSheet` then
// copies no plan.
PointList RbFSlab::GetPageBoundary(int pourArea) const
{
    const QoFSlab* mat = GetMat();
    if (!mat)
        return {};
    const PointList& outline = mat->outline.points;
    const FloorObject* floor = mat->GetFloorObject();
    const PourArea* pour = pourArea >= 0 && floor ? floor->pourAreas.GetArea(pourArea) : nullptr;
    // The closing points are dropped from both lists, so a closed and an open list of the same
    // corners compare as equal. A pour area with fewer than three points falls back to the whole
    // outline.
    if (!pour || pour->outline.points.GetCount() < 3 ||
        IsSamePointList(WithoutClosingPoint(pour->outline.points), WithoutClosingPoint(outline),
                        kSameOutlineTolerance))
        return outline;
    std::optional<PointList> common = GetPolygonOverlap(outline, pour->outline.points);
    if (!common)
        return {};
    MakeCounterClockwise(*common, Closing::Close);
    return std::move(*common);
}

// The order matters: the mat copy gets its attached members and step chains first, then the rebar
// copy is pointed at it, and the boundary is asked of that pair. Without a mat `mat_` stays null
// and `Draw` does nothing. `pourArea_` is borrowed from the floor object, so the floor's pour
// areas must stay in place while the sheet lives.
MatShopSheet::MatShopSheet(UcCadLink& link, const RbFSlab& rebar, int pourArea, int face)
    : link_(link), rebar_(std::make_unique<RbFSlab>(rebar)), pourIndex_(pourArea), face_(face)
{
    if (const QoFSlab* mat = rebar.GetMat()) {
        mat_ = std::make_unique<QoFSlab>(*mat);
        mat_->ImportAttachedMembers();
        mat_->RebuildStepChains();
        rebar_->SetMembers(mat_.get());
        const FloorObject* floor = mat_->GetFloorObject();
        pourArea_ = pourArea >= 0 && floor ? floor->pourAreas.GetArea(pourArea) : nullptr;
        // Keeps the index and the pointer in agreement: an index that leads to no pour area, say 5
        // on a member without a floor, becomes -1 for the whole member.
        if (!pourArea_)
            pourIndex_ = -1;
        boundary_ = rebar_->GetPageBoundary(pourIndex_);
    }
}

// Takes ownership of `carrier`, which must not be null since it is used at once. The pour area
// keeps its defaults, none and -1, and `footingsOnly_` makes `IsPageNeeded` refuse the two pages
// of the mat's own bars.
MatShopSheet::MatShopSheet(UcCadLink& link, std::unique_ptr<QoFSlab> carrier, const RbFSlab& rebar, int face)
    : link_(link), rebar_(std::make_unique<RbFSlab>(rebar)), mat_(std::move(carrier)), face_(face),
      footingsOnly_(true)
{
    rebar_->SetMembers(mat_.get());
    boundary_ = mat_->outline.points;
}

// Defined here because the header only declares the types behind the unique pointers, and deleting
// them needs the full types.
MatShopSheet::~MatShopSheet() = default;

bool MatShopSheet::IsTopFace() const
{
    return face_ == static_cast<int>(ShopFace::Top);
}

bool MatShopSheet::IsBottomFace() const
{
    return face_ == static_cast<int>(ShopFace::Bottom);
}

// Looks for a crossing area with bars on this face. `DrawFootingPage` asks the same question
// before it runs `DrawZoneBars`.
bool MatShopSheet::HasFootingAreaBars() const
{
    const BarFace face = ToBarFace(face_);
    return std::ranges::any_of(rebar_->rebarAreas, [&](const auto& area) {
        return area->areaKind == AreaKind::Crossing && area->HasFace(face, rebar_->GetKind());
    });
}

// A footing counts when its rebar object is of the matching class and its footing type has bars on
// this face. The cast gives null for a missing object or another class, and such a footing is
// passed over.
bool MatShopSheet::HasFootingBars() const
{
    const BarFace face = ToBarFace(face_);
    const auto typeHasBars = [&](const MbFootType* type) { return type && type->HasBarsOn(face); };
    for (const auto& footing : mat_->isoFootings) {
        const auto* rebar = dynamic_cast<const RbISO*>(mat_->FindMemberRebar(footing.get()));
        if (rebar && typeHasBars(rebar->GetFootingType()))
            return true;
    }
    for (const auto& footing : mat_->stripFootings) {
        const auto* rebar = dynamic_cast<const RbLNF*>(mat_->FindMemberRebar(footing.get()));
        if (rebar && typeHasBars(rebar->GetFootingType()))
            return true;
    }
    return false;
}

// A mat is judged by its pits and a slab by its openings. `DrawFootingPage` makes the same choice
// for the holes page, so the two must change together.
bool MatShopSheet::HasHoleBars() const
{
    const bool top = IsTopFace();
    if (rebar_->GetKind() == MemberKind::Mat) {
        return std::ranges::any_of(mat_->pits, [&](const auto& pit) {
            const auto* rebar = dynamic_cast<const RbPIT*>(mat_->FindMemberRebar(pit.get()));
            return rebar && (top ? rebar->topOpeningBars : rebar->bottomOpeningBars).on != 0;
        });
    }
    return std::ranges::any_of(mat_->openings, [&](const auto& opening) {
        const auto* rebar = dynamic_cast<const RbOPN*>(mat_->FindMemberRebar(opening.get()));
        return rebar && (top ? rebar->topBars : rebar->bottomBars).on != 0;
    });
}

bool MatShopSheet::HasShearBars() const
{
    return std::ranges::any_of(mat_->isoFootings, [&](const auto& footing) {
        const auto* rebar = dynamic_cast<const RbISO*>(mat_->FindMemberRebar(footing.get()));
        return rebar && rebar->GetShearSchedule();
    });
}

bool MatShopSheet::HasFootingChairs() const
{
    return AnyFootingLaysChairs<RbISO>(*mat_, mat_->isoFootings) ||
           AnyFootingLaysChairs<RbLNF>(*mat_, mat_->stripFootings);
}

// Gives false without a mat before any helper runs, because the helpers that look at footings and
// holes use `mat_` unchecked.
bool MatShopSheet::IsPageNeeded(MatSheetPage page) const
{
    if (!mat_)
        return false;
    const MatBarSets sets(*rebar_, *mat_, pourArea_);
    switch (page) {
    case MatSheetPage::BarsX:
    case MatSheetPage::BarsY:
        return !footingsOnly_;
    case MatSheetPage::Steps:
        // A chain calls for the page through its own bars on this face. On the bottom face a
        // girder in the chain is enough.
        return std::ranges::any_of(mat_->stepChains, [&](const MatStep& chain) {
            return sets.HasStepBars(chain, IsTopFace()) || (IsBottomFace() && chain.HasGirder());
        });
    case MatSheetPage::FootingsX:
    case MatSheetPage::FootingsY:
        return HasFootingAreaBars() || HasFootingBars();
    case MatSheetPage::FootingShear:
        return IsBottomFace() && HasShearBars();
    case MatSheetPage::Holes:
        return HasHoleBars();
    // The footings' chairs go on the same page, whether the mat lays chairs of its own or not.
    case MatSheetPage::Chairs:
        return IsBottomFace() && (!rebar_->chairAreas.empty() || HasFootingChairs());
    }
    return false;
}

// Sizes the progress display. `DrawZoneBars` takes one step for each area and runs for X and for
// Y, hence twice the areas. The top face of a mat with 4 areas and some steps, but no hole or
// footing bars, gives 2 * 4 + 1 = 9.
int MatShopSheet::CountProgressSteps() const
{
    const int areas = static_cast<int>(rebar_->rebarAreas.size());
    int steps = 2 * areas;
    if (mat_ && !mat_->steps.IsEmpty())
        ++steps;
    if (IsBottomFace())
        steps += 5;
    if (IsPageNeeded(MatSheetPage::Holes))
        ++steps;
    if (IsPageNeeded(MatSheetPage::FootingShear))
        ++steps;
    if (HasFootingAreaBars())
        steps += 2 * areas;
    return steps;
}

// Without a progress display the work goes on. With one, false means that the caller has to stop
// and pass the refusal up to `Draw`.
bool MatShopSheet::Step()
{
    return !progress_ || progress_->Step();
}

// Leaves the plan copy as real entities in the drawing and names them in `handles`, so the caller
// has to erase them when the pages are done. Both lists are emptied first, which means a boundary
// of fewer than three points gives no plan and no girder outlines from an earlier call.
int MatShopSheet::CopyPlanForSheet(EntIdList& handles)
{
    handles.RemoveAll();
    girderOutlines_.RemoveAll();
    if (boundary_.GetCount() < 3)
        return 0;
    const Extents window = GetExtents(boundary_);
    if (const std::optional<UcEntList> hatches = SelectEntsInWindow(
            link_, window.min, window.max, {EntKind::Hatch}, {.application = kXDataApplication.toString()})) {
        for (const UcEnt& ent : *hatches) {
            // Girders are recognised by the member data on their hatches. Their outlines go to
            // `DrawZoneBars`, which hands them to each bar set as `callerLines`.
            if (ReadMemberXData(ent) != MemberKind::Girder)
                continue;
            if (const std::optional<HatchInfo> hatch = ReadHatch(ent);
                hatch && hatch->boundary.GetCount() > 2) {
                PointList outline = hatch->boundary;
                // Closes the outline by repeating its first point: four open corners become five
                // points.
                if (!(outline.GetFirst() == outline.GetLast()))
                    outline.Add(outline.GetFirst());
                girderOutlines_.Add(std::move(outline));
            }
        }
    }
    const std::unique_ptr<Progress> process = CurrentPrompts().BeginProgress(LabelText("Process"), 0);
    process->SetText(GetMessageText(Message::InternalProcess) + u'\n' +
                     GetMessageText(Message::InternalProcessRunning));

    std::optional<UcEntId> pourOutline;
    // The outline is drawn before the copy so that the copy takes it along. Its handle must be
    // asked for straight after drawing, while it is still the last entity.
    if (pourArea_) {
        QoEntMake marker;
        marker.SetLayer(EntClass::CenterLine);
        marker.AddPolyline(boundary_, true, kPourOutlineColour, kPourOutlineWidth);
        if (DrawEntList(link_, marker))
            pourOutline = GetLastEnt(link_);
    }
    // The margin brings along what stands just outside the edge. A boundary of 10000 by 8000
    // becomes 12000 by 10000, closed and counter-clockwise.
    PointList grown = GrowOutline(boundary_, kPlanMargin);
    MakeCounterClockwise(grown, Closing::Close);
    const BoundaryCopy copy = CopyInsideBoundary(link_, grown, {}, kSystemLayers);
    // The marker separates the new entities from those that were there before. If the copy fails
    // nothing is read, and the pour outline alone can stand for the plan.
    const std::optional<UcEntList> copied =
        copy ? ReadEntsAfter(link_, copy.marker, kXDataApplication.toString()) : std::nullopt;
    if (copied) {
        EntIdList erase;
        int read = 0;
        // Sorts the copy: member hatches and entities on the temporary layer are erased, the rest
        // is kept. A copied girder hatch left in the drawing could be found as a girder by the
        // selection of a later sheet.
        for (const UcEnt& ent : *copied) {
            const bool member = ent.kind == EntKind::Hatch && ReadMemberXData(ent) != MemberKind::None;
            const bool temporary =
                copied->GetEntLayer(ent).compare(kTemporaryLayer, Qt::CaseInsensitive) == 0;
            (member || temporary ? erase : handles).push_back(ent.handle);
            // Refreshes the text at every tenth entity: 25 of them refresh it at 10 and 20.
            if (++read % kProcessUpdateEvery == 0)
                process->SetText(GetMessageText(Message::InternalProcessRunning));
        }
        if (!erase.IsEmpty())
            EraseEnts(link_, erase);
    }
    // The copy holds the pour area's outline, which lies within it; without a copy the outline is the plan.
    if (pourOutline && copy)
        EraseEnts(link_, *pourOutline);
    else if (pourOutline)
        handles.push_back(*pourOutline);
    return handles.GetCount();
}

// Once the plan copy is made, each way out erases it: when the user does not place the sheet and
// at the normal end. The pages are not touched by this, as each has its own copy.
void MatShopSheet::Draw()
{
    drawnPages_.clear();
    if (!mat_ || !link_.CheckLink(true))
        return;
    EntIdList plan;
    CopyPlanForSheet(plan);
    // Emptied so that the final call sends the entities of this sheet alone. The scale must be set
    // before the first page adds anything.
    rebar_->maker.RemoveAll();
    rebar_->maker.SetScale(rebar_->shopOptions.shopScale);

    // The extents of the boundary serve when there is no copy to measure. The copy can reach
    // beyond the boundary by the plan margin, so its own extents are preferred.
    plan_ = GetExtents(boundary_);
    if (!plan.IsEmpty()) {
        if (const std::optional<Extents> copied = GetEntsExtents(link_, plan); copied && !copied->IsEmpty())
            plan_ = *copied;
    }
    // At least 1, so that the box to drag has a size and the pages move apart even when the
    // extents are flat.
    const double width = std::max(plan_.max.x - plan_.min.x, 1.0);
    const double height = std::max(plan_.max.y - plan_.min.y, 1.0);
    const PointReply placed = DragBox(link_, width, height, kUpperLeft);
    if (!placed.point) {
        if (!plan.IsEmpty())
            EraseEnts(link_, plan);
        return;
    }
    progress_ = CurrentPrompts().BeginProgress({}, CountProgressSteps());
    // Moves the plan's upper left corner to the placed point. With a plan from (1000, 2000) to
    // (11000, 10000) placed at (50000, 30000), the offset is (49000, 30000 - 8000 - 2000) =
    // (49000, 20000), and the corner (1000, 10000) lands on (50000, 30000). The height is dropped
    // so that the pages stay in the plan's plane.
    UcPoint offset = *placed.point - UcPoint(0, height, 0) - plan_.min;
    offset.z = 0;
    // Relies on the page values running from 0 without gaps up to `kMatSheetPageCount`. A skipped
    // page takes no room in the row.
    for (int kind = 0; kind < kMatSheetPageCount; ++kind) {
        const auto page = static_cast<MatSheetPage>(kind);
        if (!IsPageNeeded(page))
            continue;
        if (!plan.IsEmpty())
            TransformEnts(link_, plan, {.operation = TransformOperation::Copy, .point = offset});
        // Marks where this page's entities begin in the shared maker, for measuring its width
        // below.
        const int before = rebar_->maker.GetCount();
        const int goOn = DrawSheetPage(page, offset);
        // A page stopped by the user is listed too, since its plan copy and the bars made so far
        // stay in the drawing.
        drawnPages_.push_back(page);
        if (goOn == 0)
            break;
        const Extents added = GetListExtents(rebar_->maker, before);
        const double pageWidth = added.IsEmpty() ? 0 : added.max.x - added.min.x;
        // A plan 10000 wide with bars and texts 12000 wide moves the next page by 12000 + 2500 =
        // 14500.
        offset.x += std::max(width, pageWidth) + kPageGapRatio * width;
    }
    if (!plan.IsEmpty())
        EraseEnts(link_, plan);
    // Also reached after a cancel, so the pages made up to then are still drawn.
    DrawEntList(link_, rebar_->maker);
    rebar_->maker.RemoveAll();
    progress_.reset();
}

// Draws the region bars of one direction, area by area, in the zones of the face's outlines by
// level. Returns false as soon as a progress step is refused; what was added before stays in the
// maker.
bool MatShopSheet::DrawZoneBars(int kind, const UcPoint& offset)
{
    const UcPolySet zones = mat_->GetOutlinesByLevel(IsTopFace());
    MatBarSets sets(*rebar_, *mat_, pourArea_);
    const FSlabShopOptions& options = rebar_->shopOptions;
    const double halfText = GetDrawingTextHeight({*rebar_, options, rebar_->maker}) / 2;
    // The page kinds 0 and 1 and the footing area kinds 100 and 101 share their last digits, which
    // must match the values of `AreaBarDirection`: 101 gives 1.
    const auto direction = static_cast<AreaBarDirection>(kind % 100);
    for (const auto& area : rebar_->rebarAreas) {
        if (!Step())
            return false;
        RbShopInfo record;
        record.basePoint = offset;
        // The result has three meanings: 0 for no bars to draw here, 1 for a single diameter, and
        // anything greater is the second diameter of an alternating set.
        const int second =
            area->FillShopLayout(record, pourIndex_, ToBarFace(face_), direction, rebar_->GetKind());
        if (second == 0)
            continue;
        record.face = face_;
        record.drawKind = kind;
        record.parityDirections = 1;
        // Kept apart from the record so that both passes start each zone from the first bar size.
        const UcBarSize size = record.barSize;
        const bool alternating = second > 1;
        const auto prepare = [&](int zone, RbShopInfo& set) {
            set.callerLines = &girderOutlines_;
            set.stripParams.minBarLength = options.minApplyLength;
            set.stripParams.maxLengthSpread = options.maxVariableLength;
            // The ratio is a percentage of the spacing: spacing 200 with a ratio of 50 gives 100.
            set.stripParams.callerLength = set.spacing * options.minVariableRatio / 100;
            set.barSize = size;
            set.setMode = static_cast<int>(alternating ? ShopSetMode::FirstOfTwo : ShopSetMode::Single);
            // Labels in odd zones move by half a text height. With a text height of 300 the zones
            // 0, 1, 2 get 0, 150, 0.
            set.labelOffset = zone % 2 != 0 ? halfText : 0;
        };
        sets.DrawAreaInZones(zones, record, prepare);
        if (alternating) {
            // The second diameter in the same zones.
            sets.DrawAreaInZones(zones, record, [&](int zone, RbShopInfo& set) {
                // Must come first: it writes the first bar size and set mode, which the next two
                // lines replace for the second diameter.
                prepare(zone, set);
                set.setMode = static_cast<int>(ShopSetMode::SecondOfTwo);
                set.barSize.diameter = second;
            });
        }
    }
    return true;
}

// Goes through the areas for each step line, with a fresh record each time. The layout is asked
// for in the `Lx` direction alone, and an area without one is skipped. Progress moves once for a
// step line, not for each area.
bool MatShopSheet::DrawStepPage(const UcPoint& offset)
{
    MatBarSets sets(*rebar_, *mat_, pourArea_);
    const FSlabShopOptions& options = rebar_->shopOptions;
    for (int s = 0; s < mat_->steps.GetCount(); ++s) {
        if (!Step())
            return false;
        for (const auto& area : rebar_->rebarAreas) {
            RbShopInfo record;
            record.basePoint = offset;
            if (area->FillShopLayout(record, pourIndex_, ToBarFace(face_), AreaBarDirection::Lx,
                                     rebar_->GetKind()) == 0)
                continue;
            record.face = face_;
            record.drawKind = static_cast<int>(MatSheetPage::Steps);
            record.stripParams.minBarLength = options.minApplyLength;
            record.stripParams.maxLengthSpread = options.maxVariableLength;
            record.stripParams.callerLength = record.spacing * options.minVariableRatio / 100;
            sets.DrawStepBars(mat_->steps[s], record);
        }
    }
    return true;
}

bool MatShopSheet::DrawFootingPage(MatSheetPage page, const UcPoint& offset)
{
    if (HasFootingAreaBars() &&
        !DrawZoneBars(page == MatSheetPage::FootingsX ? kFootingAreaKindX : kFootingAreaKindY, offset))
        return false;
    MatBarSets sets(*rebar_, *mat_, pourArea_);
    // The callbacks in the context hold this reference, so `sets` must live as long as the context
    // is in use.
    const MatBarEnds& ends = sets.GetEnds();
    std::vector<const QoISO*> isoFootings;
    for (const auto& footing : mat_->isoFootings)
        isoFootings.push_back(footing.get());
    // Bundles what the member drawing functions share. `mat` is null for a slab, and `pourArea` is
    // an empty list when the sheet covers the whole member.
    const MemberSheetContext context{
        .target = {*rebar_, rebar_->shopOptions, rebar_->maker},
        .mat = rebar_->GetKind() == MemberKind::Mat ? rebar_.get() : nullptr,
        .pourArea = pourArea_ ? pourArea_->outline.points : PointList(),
        .isoFootings = isoFootings,
        .settleAtPourArea =
            [&ends](RbShopInfo& record, const UcCurve& line, bool& startDone, bool& endDone) {
                ends.SettleEndsAtPourArea(record, line, startDone, endDone);
            },
        .settleAtPits = [&ends](RbShopInfo& record, const UcCurve& line, bool& startDone,
                                bool& endDone) { ends.SettleEndsAtPits(record, line, startDone, endDone); },
    };
    // The common start values for all members on the page; `drawKind` tells the pages apart.
    RbShopInfo record;
    record.basePoint = offset;
    record.pourArea = pourIndex_;
    record.face = face_;
    record.drawKind = static_cast<int>(page);
    record.endState = 0;
    record.setMode = static_cast<int>(ShopSetMode::Single);
    if (!Step())
        return false;
    switch (page) {
    case MatSheetPage::FootingsX:
    case MatSheetPage::FootingsY:
        // A footing whose rebar object is missing or of another class is handed on with a null
        // pointer here, not passed over as in `HasFootingBars`.
        for (const auto& footing : mat_->isoFootings)
            DrawFootingBars(context, *footing,
                            dynamic_cast<const RbISO*>(mat_->FindMemberRebar(footing.get())), record);
        for (const auto& footing : mat_->stripFootings)
            DrawStripFootingBars(context, *footing,
                                 dynamic_cast<const RbLNF*>(mat_->FindMemberRebar(footing.get())), record);
        break;
    case MatSheetPage::FootingShear: {
        // Declared outside the loop, so the footings share one tag point. With the plan's lower
        // edge at 2000 and an offset of 20000, its y is 2000 - 6400 + 20000 = 15600.
        UcPoint tagPoint = UcPoint(plan_.min.x, plan_.min.y - kShearTagDrop, 0) + offset;
        for (const auto& footing : mat_->isoFootings)
            DrawFootingShearBars(context, *footing,
                                 dynamic_cast<const RbISO*>(mat_->FindMemberRebar(footing.get())), record,
                                 tagPoint);
        break;
    }
    case MatSheetPage::Holes:
        if (rebar_->GetKind() == MemberKind::Mat) {
            for (const auto& pit : mat_->pits)
                DrawPitBars(context, *pit, dynamic_cast<const RbPIT*>(mat_->FindMemberRebar(pit.get())),
                            record);
        } else {
            for (const auto& opening : mat_->openings)
                DrawOpeningBars(context, *opening,
                                dynamic_cast<const RbOPN*>(mat_->FindMemberRebar(opening.get())), record);
        }
        break;
    default:
        break;
    }
    return true;
}

// Collects the chairs of the areas into one schedule and one list of notes, and draws the legend
// last, when both are complete.
void MatShopSheet::DrawChairPage(const UcPoint& offset)
{
    RbShopInfo page;
    page.basePoint = offset;
    page.pourArea = pourIndex_;
    page.face = face_;
    page.drawKind = static_cast<int>(MatSheetPage::Chairs);
    page.setMode = static_cast<int>(ShopSetMode::Single);
    UcBarList schedule;
    QStringList notes;
    for (const auto& area : rebar_->chairAreas)
        rebar_->AddChairBars(area.get(), page, schedule, notes);
    // This call runs even without chair areas, and is then the page's one source of chairs:
    // `IsPageNeeded` also accepts the page for the chairs of the footings.
    rebar_->AddChairBars(nullptr, page, schedule, notes);
    rebar_->DrawChairLegend(schedule, notes, plan_.min, {plan_.max.x, plan_.max.y, 0}, offset);
}

// The title is added after the bars, so a cancelled page has none. The chair page takes no
// progress step and cannot be cancelled.
int MatShopSheet::DrawSheetPage(MatSheetPage page, const UcPoint& offset)
{
    bool goOn = true;
    switch (page) {
    case MatSheetPage::BarsX:
    case MatSheetPage::BarsY:
        goOn = DrawZoneBars(static_cast<int>(page), offset);
        break;
    case MatSheetPage::Steps:
        goOn = DrawStepPage(offset);
        break;
    case MatSheetPage::FootingsX:
    case MatSheetPage::FootingsY:
    case MatSheetPage::FootingShear:
    case MatSheetPage::Holes:
        goOn = DrawFootingPage(page, offset);
        break;
    case MatSheetPage::Chairs:
        DrawChairPage(offset);
        break;
    }
    if (!goOn)
        return 0;
    DrawPageTitle(page, offset);
    return 1;
}

// Uses makers of its own at the title scale, because the shared one runs at the shop scale, and
// then appends the result to it.
void MatShopSheet::DrawPageTitle(MatSheetPage page, const UcPoint& offset)
{
    QoEntMake sizer;
    sizer.SetScale(kTitleMakerScale);
    sizer.SetLayer(EntClass::DimensionText);
    // With a text size of 3 the title is 30 high on paper and 30 * 100 = 3000 in the drawing, so
    // its centre lies 6000 below the plan. The text call is given the paper height.
    const double paperHeight = kTitleSizeFactor * sizer.GetTextSize();
    const double height = paperHeight * kTitleMakerScale;
    const UcPoint at((plan_.min.x + plan_.max.x) / 2, plan_.min.y - kTitleDrop * height, 0);
    QoEntMake title;
    title.SetScale(kTitleMakerScale);
    title.SetLayer(EntClass::DimensionText);
    title.AddText(GetMatSheetPageTitle(rebar_->GetKind(), face_, page), at + offset, paperHeight, kCentred);
    rebar_->maker.Append(title);
}

void DrawMatShopDrawing(UcCadLink& link, RbFSlab& rebar, int pourArea, int face)
{
    MatShopSheet sheet(link, rebar, pourArea, face);
    sheet.Draw();
}

// True means that the request was taken up, not that a sheet exists: the user may still decline to
// place it. `Draw` checks the link once more because `DrawMatShopDrawing` can be called directly.
bool RunMatShopDrawing(UcCadLink& link, const MatShopRequest& request)
{
    if (!request.rebar || !request.ready || !link.CheckLink(true))
        return false;
    DrawMatShopDrawing(link, *request.rebar, request.pourArea, request.face);
    return true;
}

} // namespace kestrane

// A column's rebar sheet: the template filled from the schedule, the sections in their cells and the
// elevation in the first cell.

#include "members/column/column_section_cell.h"
#include "members/column/column_sheet.h"
#include "members/column/rb_column.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_set.h"
#include "cadlink/point_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/read_requests.h"
#include "drafting/support_drawing.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/ent_forms.h"
#include "schedule/column_type.h"
#include "settings/drawing/sheets.h"

namespace kestrane {

namespace {

// Paper millimetres at the foot of a sheet that the elevation leaves free; the title stands
// halfway up this strip.
constexpr double kSheetMargin = 25;
/// Paper millimetres that an enlarged elevation keeps free of its cell's edges.
constexpr double kEnlargeEdge = 4;
// Section slots of a sheet. Slot k counts from 0 here but from 1 in the placeholder texts.
constexpr int kSlotCount = 3;
constexpr double kSheetDrawingScale = 100;
// The picked point is the top left corner of the dragged box, so callers subtract the box height
// to get its bottom.
constexpr int kTopLeft = 7;
const QString kPlaceKeywords = QStringLiteral("|1. 2.");

// The paper's width as a share of A1, or 1 when either width is not positive. A3, half as wide,
// gives about 0.5.
double GetPaperFactor(PaperSize paper)
{
    const double a1 = GetPaperDimensions(PaperSize::A1).width;
    const double width = GetPaperDimensions(paper).width;
    return a1 > 0 && width > 0 ? width / a1 : 1;
}

/// The text that stands for a placeholder, or none for a text that is not one.
std::optional<QString> GetPlaceholderText(const QString& text, const std::array<const MbColumnType*, 3>& types,
                                          const QString& mark)
{
    // The mark's placeholder has two characters, so it must be tested before the length check
    // below.
    if (text == u"$C")
        return mark;
    if (text.size() != 3 || text[0] != u'$')
        return std::nullopt;
    // A character that is not a digit gives -1 and fails the range check. "$12" is slot 1, row 2:
    // the main bars of the first type.
    const int slot = text[1].digitValue();
    const int row = text[2].digitValue();
    if (slot < 1 || slot > kSlotCount || row < 0 || row > 3)
        return std::nullopt;
    const MbColumnType* type = types[static_cast<std::size_t>(slot - 1)];
    // A slot without a type answers an empty text, which wipes the placeholder; no answer would
    // leave "$20" standing on the sheet.
    if (!type)
        return QString();
    switch (row) {
    case 0: return type->GetFloorText();
    case 1: return type->GetSizeText();
    case 2: return type->GetMainBarText();
    default: return type->GetHoopText(HoopTextMode::WithEnds);
    }
}

} // namespace

// Picks the schedule types for the three slots from the lowest floor upwards. Repeats of a
// neighbour are dropped by comparing pointers, and the types move down so that no empty slot
// precedes a filled one.
std::array<const MbColumnType*, 3> RbColumn::GetSheetTypes() const
{
    std::array<const MbColumnType*, 3> types{ownType, nullptr, nullptr};
    const int kind = GetFloorKind();
    if (!ownType || kind == static_cast<int>(ColumnFloorKind::Top) || kind == static_cast<int>(ColumnFloorKind::Dowel) ||
        kind == static_cast<int>(ColumnFloorKind::DowelAndTop))
        return types;
    const BuildingObject* building = GetCurrentBuilding();
    const int floor = GetOwnFloor();
    const MbColumnType* below = building ? FindColumnType(GetTypeMark(), building->StepFloor(floor, -1)) : nullptr;
    // When the step down stays on the same floor there is no floor below, and the lookup has
    // merely found the own type again.
    if (below == ownType && building && building->StepFloor(floor, -1) == floor)
        below = nullptr;
    types = below ? std::array<const MbColumnType*, 3>{below, ownType, upperType}
                  : std::array<const MbColumnType*, 3>{ownType, upperType, nullptr};
    // With A below, A here and B above, {A, A, B} becomes {A, B, none}.
    if (types[1] == types[0]) {
        types[1] = types[2];
        types[2] = nullptr;
    }
    // With A on all three floors the shift leaves {A, A, none}, so the repeat has to be tested
    // again.
    if (types[1] == types[0])
        types[1] = nullptr;
    if (types[2] == types[1])
        types[2] = nullptr;
    return types;
}

// Loads the template at the insertion point, swaps its placeholders for schedule texts and fits
// the sections into their cells. Everything stays in the maker, whose earlier content is lost; the
// caller has to draw it. False means that the template could not be read or is empty.
bool RbColumn::FillColumnSheet(UcCadLink& link, QoEntMake& maker, UcPoint insertAt, double scale) const
{
    const std::array<const MbColumnType*, 3> types = GetSheetTypes();
    maker.Clear();
    maker.SetScaleValue(scale);
    std::optional<UcEntList> ents = ReadBlockEntsPlaced(link, GetSupportDrawingPath(kColumnSheetTemplate),
                                                        kColumnSheetTemplate, {insertAt, 0, scale / 100},
                                                        ReadForm::Maker);
    if (!ents || ents->IsEmpty())
        return false;
    ColumnSheetFrameArray cells;
    const QString mark = GetTypeMark();
    // These pointers lead into the list, so nothing is deleted from it until the loop has ended.
    std::vector<UcEnt*> erased;
    for (int i = 0; i < ents->GetCount(); ++i) {
        UcEnt& ent = (*ents)[i];
        // Cell outlines only tell where things go: they are noted and then removed, while the
        // sheet's own frame has another colour and stays.
        if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) && ent.color == kSheetCellColor) {
            cells.InsertCell(GetFrameOf(ent.points));
            erased.push_back(&ent);
        } else if (std::optional<TextInfo> info = ReadText(ent)) {
            if (const std::optional<QString> text = GetPlaceholderText(info->text, types, mark)) {
                info->text = *text;
                SetText(ent, *info);
            }
        }
    }
    ents->DeleteEntities(erased);
    maker.Append(*ents);
    // Without the expected cells the sections are left out, but the sheet with its texts still
    // counts as filled.
    if (cells.GetCount() != kSheetCellCount)
        return true;
    const StdSettingsDB& settings = GetStandards();
    // Each fit receives the factor that the one before it answered, and the first receives 0.
    double factor = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        const MbColumnType* type = types[static_cast<std::size_t>(k)];
        if (!type)
            continue;
        maker.SetScaleValue(scale);
        // Cells are sorted by left edge, so cell 0 is the elevation's and the sections follow from
        // cell 1.
        const SectionCell& cell = cells[k + 1];
        factor = FitSectionInCell(maker, settings, cell, *type, factor);
    }
    maker.SetScaleValue(scale);
    return true;
}

// Centres the elevation in its cell, draws it, enlarges it if asked and adds the title. The origin
// is the sheet's bottom left corner. The maker is cleared first, so the sheet itself must already
// have been drawn.
bool RbColumn::PlaceElevationOnSheet(UcCadLink& link, QoEntMake& maker, UcPoint sheetOrigin,
                                     const ColumnSheetFrameArray& frames, double scale,
                                     const ColumnElevationOverrides* overrides, int number, int places)
{
    if (!frames.IsUsable())
        return false;
    maker.Clear();
    // The elevation takes the scale of the sheet, so that on a smaller paper it stays inside its cell.
    const double pf = GetPaperFactor(maker.paper);
    const double sheetScale = scale * pf;
    maker.SetScaleValue(sheetScale);
    marginRatio = kDefaultMarginRatio;
    Extents box;
    // Measured from a zero start, the box's minimum tells how far the drawing reaches left of and
    // below its start point; subtracting it puts the lower left corner on the origin.
    MeasureElevationBox(maker, {0, 0, 0}, box);
    const double d = kSheetMargin * sheetScale;
    const SectionCell& cell = frames[1];
    UcPoint start{sheetOrigin.x - box.min.x, sheetOrigin.y - box.min.y + d, 0};
    start.x += (cell.Width() - box.Width()) / 2;
    // The height is centred in what remains above the title strip, which the start already
    // includes.
    start.y += (cell.Height() - box.Height() - d) / 2;
    const bool dowelFloor = IsDowelFloorKind(GetFloorKind()) ||
                            GetFloorKind() == static_cast<int>(ColumnFloorKind::DowelAndTop);
    const std::optional<double> offset =
        overrides ? (dowelFloor ? overrides->dowelElevationOffset : overrides->elevationOffset) : std::nullopt;
    // An override replaces only the vertical position, counted from the sheet's bottom in paper
    // millimetres; the elevation stays centred sideways.
    if (offset)
        start.y = sheetOrigin.y + *offset * sheetScale + (dowelFloor ? footingDepth : 0);
    DrawElevationWithList(maker, start, nullptr, overrides);
    const std::optional<UcEntId> marker = DrawEntList(link, maker);
    if (!marker)
        return false;
    // Scaling takes everything drawn after the marker, so it has to happen before the title is
    // drawn, or the title would grow too.
    if (overrides && overrides->enlarge && box.Width() > 0 && box.Height() > 0) {
        const double edge = kEnlargeEdge * sheetScale;
        // The tighter direction decides. At sheet scale 100, a 10000 by 25500 cell leaves 9600 by
        // 22600; a box of 6000 by 20000 could grow 1.6 or 1.13 times, so it grows 1.13. A factor
        // of 1 or less changes nothing.
        const double f = std::min((cell.Width() - edge) / box.Width(), (cell.Height() - d - edge) / box.Height());
        if (f > 1)
            ScaleEnts(link, EntSet::After(*marker),
                      {start.x + box.min.x + box.Width() / 2, start.y + box.min.y + box.Height() / 2, 0}, f);
    }
    maker.Clear();
    // Back to the scale without the paper factor, because DrawTitle applies that factor itself.
    maker.SetScaleValue(scale);
    DrawTitle(maker, {sheetOrigin.x + frames[0].Width() / 2, sheetOrigin.y + d / 2, 0}, number, places, false);
    return DrawEntList(link, maker).has_value();
}

// Stacks this storey and the one above in one elevation and moves it to the point the user picks.
// The result is left in the maker for the caller to draw; false when there is no upper column or
// the user gives up.
bool RbColumn::DrawContinuousDrawing(UcCadLink& link, QoEntMake& maker)
{
    RbColumn* upper = FindUpperColumn(true);
    if (!upper)
        return false;
    // The upper storey is a copy, so the answers and roles set below never reach the real column.
    std::unique_ptr<RbObject> copy = upper->Clone();
    auto* clone = dynamic_cast<RbColumn*>(copy.get());
    if (!clone || !clone->Refresh())
        return false;
    // The column found above can be this one itself; the copy is then moved to the upper floor and
    // the user gives its storey height and beam depth.
    if (upper == this) {
        clone->OnFloorChanged(GetOwnFloor(), GetUpperFloor());
        const std::optional<int> storey = InputInt(
            link, QStringLiteral("\n>> 상부층 층고 : <%1> : ").arg(clone->storeyHeight), clone->storeyHeight,
            number_rules::kLength);
        if (!storey)
            return false;
        const std::optional<int> depth =
            InputInt(link, QStringLiteral("\n>> 상부층 보춤 : <%1> : ").arg(clone->beamDepth), clone->beamDepth,
                     number_rules::kNotNegative);
        if (!depth)
            return false;
        clone->storeyHeight = *storey;
        clone->beamDepth = *depth;
    }
    // The lower storey is drawn with the bars as they continue into the upper one.
    const ColumnBarLinkArray ownLinks = mainLinks;
    mainLinks = clone->mainLinks;
    drawingRole = kLowerOfPair;
    // Points into the copy, which ends with this call, so it is cleared once the lower storey is
    // drawn, along with the borrowed bar links and the role.
    pairedUpper = clone;
    maker.SetScaleValue(kSheetDrawingScale);
    DrawElevation(maker, {0, 0, 0});
    mainLinks = ownLinks;
    drawingRole = 0;
    pairedUpper = nullptr;
    QoEntMake upperMaker(&maker);
    upperMaker.SetScaleValue(kSheetDrawingScale);
    clone->drawingRole = kUpperOfPair;
    // The upper storey starts at the height where the lower one ends.
    clone->DrawElevation(upperMaker, {0, static_cast<double>(storeyHeight), 0});
    maker.Append(upperMaker);
    const Extents box = maker.GetExtents();
    const PointReply picked = DragBox(link, box.Width(), box.Height(), kTopLeft);
    if (!picked.point)
        return false;
    maker.Move({picked.point->x - box.min.x, picked.point->y - box.Height() - box.min.y, 0});
    return true;
}

// Modes from kUpperOfPair up draw the two-storey elevation. A lower mode draws a sheet: 0 the
// ordinary one, any other the upper dowels, which is refused when the column has no such drawing.
bool RbColumn::DrawRebarDrawing(UcCadLink& link, QoEntMake& maker, int mode)
{
    const int dowels = mode < kUpperOfPair ? mode : 0;
    if (!link.CheckLink(true) || (dowels != 0 && !HasUpperDowelDrawing()))
        return false;
    // The paper of the drawing's title sheet.
    maker.SetScale(kSheetDrawingScale);
    if (mode >= kUpperOfPair) {
        maker.Clear();
        SendDrawingEnv(link);
        const bool drawn = DrawContinuousDrawing(link, maker) && DrawEntList(link, maker);
        maker.Clear();
        return drawn;
    }
    upperDowelsOnly = dowels;
    maker.Clear();
    const double pf = GetPaperFactor(maker.paper);
    maker.SetScaleValue(kSheetDrawingScale * pf);
    SendDrawingEnv(link);
    ColumnSheetFrameArray frames;
    // Every return from here on goes through this, so that the dowel mode does not stay set for
    // the next drawing.
    const auto finish = [this](bool done) {
        upperDowelsOnly = 0;
        return done;
    };
    if (!ReadColumnSheetFrames(link, maker.scale, &frames))
        return finish(false);
    PointReply picked;
    // A keyword answer asks again; the loop ends with a point, or with neither when the user gives
    // up.
    do {
        picked = DragBox(link, frames[0].Width(), frames[0].Height(), kTopLeft,
                         GetPromptText(Message::PickPoint) + kPlaceKeywords);
    } while (!picked.point && picked.keyword != 0);
    CloseCommandBar(link);
    if (!picked.point)
        return finish(false);
    const UcPoint origin{picked.point->x, picked.point->y - frames[0].Height(), 0};
    // The sheet is drawn first, since placing the elevation clears the maker.
    if (!FillColumnSheet(link, maker, origin, maker.scale) || !DrawEntList(link, maker))
        return finish(false);
    // Takes the plain scale, not the maker's: the paper factor is applied inside, and on
    // half-width paper a scale of 50 would shrink to 25.
    const bool placed = PlaceElevationOnSheet(link, maker, origin, frames, kSheetDrawingScale, nullptr, 0, 1);
    maker.Clear();
    return finish(placed);
}

} // namespace kestrane

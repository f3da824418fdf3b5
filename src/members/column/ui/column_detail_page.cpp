/*
 * Edits how the bars of a column link, in one buffer that the page changes in place and passes on
 * in Store. Two grids pick bars, and at most one of currentBar_ and upperBar_ names the bar shown.
 * MergeSelectedBars folds the selection into one record for ShowBarDetail; ReadBarDetail turns the
 * edits back into a record that ApplyToSelectedBars spreads over the selected rows. A length of -1
 * or a coupler digit of 5 means "differs" when shown and "keep" when written. The free functions
 * draw sections and elevations from the same buffer.
 */
#include "members/column/ui/column_detail_page.h"

#include "base/number_rule.h"
#include "members/column/qo_column.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_sheet_drawing.h"
#include "members/column/ui/upper_connection_dialog.h"
#include "model/object_edit_state.h"
#include "records/canvas/canvas.h"
#include "schedule/column_section.h"
#include "schedule/column_type.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kNumberWidth = 30;
constexpr int kLinkWidth = 85;
// Column 0 holds the bar number and is locked, so an edit counts in this column only.
constexpr int kLinkColumn = 1;
const QColor kLockedBack(0xEE, 0xEE, 0xEE);
/// A length or link that the selected bars do not share, and a coupler digit that they do not share.
constexpr int kDiffers = -1;
// Stands for a single digit, so a two-digit coupler code can differ at its start and still agree
// at its end.
constexpr int kDigitDiffers = 5;
// Both digits are kDigitDiffers: TakeDigits(12, 55) gives 12, so a record holding this leaves the
// couplers alone.
constexpr int kKeepCouplers = 55;
// The offset of a bar that becomes cranked without having one. The elevation draws offsets
// threefold, so this one spans 150 there.
constexpr int kBentPassOffset = 50;
constexpr int kSectionPixels = 16;
constexpr int kElevationPixels = 13;
constexpr int kTopDowelPixels = 14;
// A share of the diameter used as a radius, which draws bars a quarter larger than they are:
// diameter 20 gives radius 12.5, and 20 when selected.
constexpr double kBarRadiusShare = 0.625;
constexpr double kSelectedGrowth = 1.6;
constexpr double kCrossShare = 0.65;
constexpr int kOutlineColour = 4;
constexpr int kInnerColour = 2;
constexpr int kCurrentBarColour = 1;
constexpr int kUpperBarColour = 8;
constexpr int kSelectedColour = 6;
constexpr int kOtherFamilyColour = 3;
constexpr int kBoxSideColour = 11;
constexpr Rgb kBoxSideRgb{0x32, 0x32, 0x32};
constexpr int kBarPenWidth = 2;
// The storey box runs from -1300 to 700, which is the 2000 of kOrdinaryWidth. The text scale of
// ordinary floors assumes that width, so the three values belong together.
constexpr double kBoxLeft = -1300;
constexpr double kBoxRight = 700;
constexpr double kBoxMargin = 300;
constexpr double kOrdinaryWidth = 2000;

const QStringList kCurrentLinks{u"직선통과"_s, u"굽힘통과"_s, u"일반 정착"_s, u"Hook 정착"_s};
const QStringList kUpperLinks{u"-"_s, u"일반 정착"_s};

int Kind(const RbColumn& column)
{
    return column.GetFloorKind();
}

bool IsKind(const RbColumn& column, ColumnFloorKind kind)
{
    return Kind(column) == static_cast<int>(kind);
}

// For the upper list only the units digit counts, so codes 0 and 10 both read as "-". For the
// current floor each link kind has its own text, and a code that is none of the first three reads
// as a hook.
QString LinkText(int code, bool upper)
{
    if (upper)
        return code % 10 == 0 ? kUpperLinks[0] : kUpperLinks[1];
    switch (static_cast<BarLinkKind>(code)) {
    case BarLinkKind::Straight: return kCurrentLinks[0];
    case BarLinkKind::Cranked: return kCurrentLinks[1];
    case BarLinkKind::Anchored: return kCurrentLinks[2];
    default: return kCurrentLinks[3];
    }
}

// Turns a position in kCurrentLinks into a link kind. The cases follow the order of that list and
// of the type combo, so reordering the texts means reordering these too.
int LinkOfEntry(int entry)
{
    switch (entry) {
    case 0: return static_cast<int>(BarLinkKind::Straight);
    case 1: return static_cast<int>(BarLinkKind::Cranked);
    case 2: return static_cast<int>(BarLinkKind::Anchored);
    default: return static_cast<int>(BarLinkKind::Hooked);
    }
}

// The way back from a stored link to a combo position. Bars that differ give -1, which leaves the
// combo without a choice; a code not listed falls to the hook entry, as it does in LinkText.
int EntryOfLink(int link)
{
    switch (link) {
    case kDiffers: return -1;
    case 0: return 0;
    case 10: return 1;
    case 1: return 2;
    default: return 3;
    }
}

// Bars that differ show an empty edit, and ReadValue turns an empty edit into nothing, so an
// untouched mixed value is not written back.
QString ShowValue(int value)
{
    return value == kDiffers ? QString() : QString::number(value);
}

/// A length of the detail: a whole number either way from its level; an empty edit keeps the bars'.
constexpr NumberRule kDetailRule = MayBeEmpty(Whole(number_rules::kLevel));

/// An empty edit gives nothing, nor does a text that is no whole number: OK refuses that by name.
std::optional<int> ReadValue(const QLineEdit* edit)
{
    const std::optional<double> value = ReadNumber(edit->text(), kDetailRule);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

/// Digit by digit: the digits where `a` and `b` differ become `kDigitDiffers`.
int MergeDigits(int a, int b)
{
    // Start and end are compared apart: 12 and 32 give 52, a mixed start with a shared end of 2. A
    // digit that has become 5 stays so when further bars are merged.
    const int tens = a / 10 == b / 10 ? a / 10 : kDigitDiffers;
    const int units = a % 10 == b % 10 ? a % 10 : kDigitDiffers;
    return 10 * tens + units;
}

/// The digits of `chosen` that are not `kDigitDiffers` replace those of `code`.
int TakeDigits(int code, int chosen)
{
    // The counterpart of MergeDigits: code 12 with chosen 53 gives 13, since the 5 keeps the old
    // start and the 3 replaces the end.
    const int tens = chosen / 10 == kDigitDiffers ? code / 10 : chosen / 10;
    const int units = chosen % 10 == kDigitDiffers ? code % 10 : chosen % 10;
    return 10 * tens + units;
}

void MergeValue(int& merged, int value)
{
    // Once the result is kDiffers no later bar brings it back, so the order of the bars does not
    // matter.
    if (merged != value)
        merged = kDiffers;
}

/// The section of the floor below or above, at the bars' positions of the type.
void DrawSection(KtDrawLib& canvas, const QRect& target, const RbColumn& column, bool upper, bool firstPass,
                 const std::vector<int>& selected, bool mainMode)
{
    // Called in two passes. The first draws the outline, dimensions and every bar of the family;
    // the second draws only the selected bars again, so that they lie on top of whatever was added
    // between. Without a type there is nothing to draw.
    const MbColumnType* type = upper ? column.upperType : column.ownType;
    if (!type)
        return;
    // The own section is centred on the origin, and the upper one is shifted by its stored offset
    // against it.
    const UcPoint centre = upper ? UcPoint{static_cast<double>(column.upperOffsetX),
                                           static_cast<double>(column.upperOffsetY), 0}
                                 : UcPoint{};
    const UcPoint size = GetSectionSize(*type);
    const double s0 = canvas.PixelsToDrawingUnits(kSectionPixels, target, size.x, size.y);
    // Sized twice: the first result, s0, estimates the room the dimensions need, and the second
    // measures the section with three such units added each way.
    const double s = canvas.PixelsToDrawingUnits(kSectionPixels, target, size.x + 3 * s0, size.y + 3 * s0);
    const double diameter = column.GetMainBarSize(upper ? ColumnStorey::Upper : ColumnStorey::Own).diameter;
    const double radius = kBarRadiusShare * diameter;
    if (firstPass) {
        const PointList outline = ColumnSection(*type, 0, centre).GetSectionPoints(ColumnPart::Outline);
        for (int i = 1; i < outline.GetCount(); ++i)
            canvas.AddLine(outline[i - 1], outline[i], kOutlineColour);
        // Only the own section gets dimensions, and its depth only when it is a rectangle.
        if (!upper) {
            const Extents box = GetExtents(outline);
            canvas.dimensionTextColour = kCanvasWhite;
            canvas.AddDimension({box.min.x, box.min.y - 0.5 * s, 0}, {box.max.x, box.min.y - 0.5 * s, 0},
                                {box.min.x, box.min.y - 2 * s, 0}, QString::number(type->sizeX), s);
            if (type->shape == SectionKind::Rectangle)
                canvas.AddDimension({box.max.x + 0.5 * s, box.min.y, 0}, {box.max.x + 0.5 * s, box.max.y, 0},
                                    {box.max.x + 2 * s, box.min.y, 0}, QString::number(type->sizeY), s);
        }
        const PointList inner = ColumnSection(*type, 0, centre).GetSectionPoints(ColumnPart::HoopLine);
        for (int i = 1; i < inner.GetCount(); ++i)
            canvas.AddLine(inner[i - 1], inner[i], kInnerColour);
    }
    const ColumnBars family = mainMode ? ColumnBars::Main : ColumnBars::OnlyAdded;
    const PointList bars = GetMainBarPoints(*type, family, kNominalColumnBar, centre);
    // The list numbers that GetLinkCode and SetLink take on this page: 0 for the main bars, 1 for
    // the upper floor's, 2 for the side bars.
    const int which = upper ? 1 : (mainMode ? 0 : 2);
    for (int i = 0; i < bars.GetCount(); ++i) {
        // Bar positions and grid rows share one order, so position i is the bar of row i + 1.
        const bool chosen = std::ranges::find(selected, i) != selected.end();
        if (!firstPass && !chosen)
            continue;
        const int code = column.GetLinkCode(which, i);
        // A units digit of 0, as in codes 0 and 10, is drawn hollow and other codes filled. A
        // selected bar is always filled, so its link does not show here.
        const bool hollow = !chosen && code % 10 == 0;
        canvas.AddCircle({bars[i].x, bars[i].y, 0}, chosen ? kSelectedGrowth * radius : radius, !hollow,
                         chosen ? kSelectedColour : (upper ? kUpperBarColour : kCurrentBarColour));
    }
    if (!firstPass || upper)
        return;
    // The family not being edited appears as small crosses, for orientation; these cannot be
    // selected.
    const PointList others =
        GetMainBarPoints(*type, mainMode ? ColumnBars::OnlyAdded : ColumnBars::Main, kNominalColumnBar, centre);
    for (const UcPoint& p : others)
        canvas.AddCrossMarker({p.x, p.y, 0}, kCrossShare * radius, kOtherFamilyColour);
    const Extents box = GetExtents(ColumnSection(*type, 0, centre).GetSectionPoints(ColumnPart::Outline));
    // Reserves room around the own section, with more at the left and above than a bare outline
    // would claim.
    canvas.GrowExtents({box.min.x - 2 * s, box.min.y - s, 0});
    canvas.GrowExtents({box.max.x + 1.8 * s, box.max.y + 2 * s, 0});
}

/// The two dimension kinds of the bar elevation: along the bar on its left, and along a leg below or above.
struct ElevationMarks {
    KtDrawLib& canvas;
    // The text height in drawing units, which also spaces the dimension lines. Set it before Left
    // or Along is called: at 0 the text has no height and the lines fall onto the bar.
    double k = 0;

    void Left(double x, double from, double to, const QString& label, double gap) const
    {
        // A length of zero gets no dimension; the same holds in Along.
        if (from == to)
            return;
        // The measured points stand `gap` text heights left of the bar and the dimension line one
        // further, so a larger gap moves both outwards.
        canvas.AddDimension({x - gap * k, from, 0}, {x - gap * k, to, 0}, {x - (gap + 1) * k, from, 0}, label, k);
    }
    void Along(double y, double from, double to, const QString& label, double line) const
    {
        if (from == to)
            return;
        canvas.AddDimension({from, y, 0}, {to, y, 0}, {from, y + line, 0}, label, k);
    }
};

void AddStoreyBox(KtDrawLib& canvas, double height)
{
    // The floor lies at y = 0 and the storey's top at `height`; the bar elevations use the same
    // origin.
    canvas.AddLine({kBoxLeft, 0, 0}, {kBoxRight, 0, 0}, kInnerColour);
    canvas.AddLine({kBoxLeft, height, 0}, {kBoxRight, height, 0}, kInnerColour);
    canvas.AddLine({kBoxLeft, 0, 0}, {kBoxLeft, height, 0}, kBoxSideColour);
    canvas.AddLine({kBoxRight, 0, 0}, {kBoxRight, height, 0}, kBoxSideColour);
}

void AddBar(KtDrawLib& canvas, const PointList& points)
{
    // The pen width belongs to the canvas, so it is put back, or the lines added later would turn
    // thick as well.
    const int width = canvas.penWidth;
    canvas.penWidth = kBarPenWidth;
    canvas.AddPolyline(points, false, kCurrentBarColour);
    canvas.penWidth = width;
}

/// Widens the extents by a share of their smaller side, more at the bottom or the top.
void AddMargins(KtDrawLib& canvas, double bottomShare, double topRoom)
{
    const Extents box = canvas.extents;
    // Based on the smaller side so that a tall, narrow drawing is not padded by its height. A box
    // of 2000 by 3000 gives 200 on each side, and a bottomShare of 2 makes it 400 below.
    const double tenth = std::min(box.Width(), box.Height()) / 10;
    canvas.GrowExtents({box.min.x - tenth, box.min.y - bottomShare * tenth, 0});
    canvas.GrowExtents({box.max.x + tenth, box.max.y + tenth + topRoom, 0});
}

void AddItemSegments(KtDrawLib& canvas, const RbColumn& column, bool onlyZeroEnds)
{
    for (int item = 0; item <= 3; ++item) {
        PointList points;
        // An item with fewer than two points has no segment to draw.
        if (column.BuildElevationPolyline({}, item, &points) < 2)
            continue;
        for (int i = 1; i < points.GetCount(); ++i) {
            // Of item 1 only the first and last segments count as ends. With five points, segments
            // 2 and 3 are the middle ones and are left out.
            const bool middle = item == 1 && i != 1 && i != points.GetCount() - 1;
            // Two ways to thin the outline: either only segments whose end point has z = 0 and
            // that are not middle ones, or everything but the third segment of each item. Here z
            // acts as a mark, which is why the line itself is added with z = 0.
            if (onlyZeroEnds ? (points[i].z != 0 || middle) : i == 3)
                continue;
            canvas.AddLine({points[i - 1].x, points[i - 1].y, 0}, {points[i].x, points[i].y, 0}, kInnerColour);
        }
    }
}

void DrawBarElevation(KtDrawLib& canvas, const QRect& target, const RbColumn& column, const ColumnBarLink& bar)
{
    const double U = bar.topEnd;
    const double D = bar.bottomStart;
    const double T = bar.hookLength;
    // An offset can linger on a bar that is no longer cranked until Store clears it, so it counts
    // here only for a cranked bar.
    const double S = bar.linkKind == static_cast<int>(BarLinkKind::Cranked) ? bar.offset : 0;
    const double H = column.storeyHeight;
    const double F = column.footingDepth;
    const double B = column.beamDepth;
    const double C = column.bottomCover;
    const double K = column.dowelHookLength;
    ElevationMarks marks{canvas};
    // Works from the extents the canvas has at the moment of the call. Calling it before the
    // outline and the bar are added would give a scale for an unfinished drawing.
    const auto size = [&](int pixels) {
        const Extents box = canvas.extents;
        return canvas.PixelsToDrawingUnits(pixels, target, box.Width(), box.Height());
    };
    switch (static_cast<ColumnFloorKind>(Kind(column))) {
    case ColumnFloorKind::Dowel:
    case ColumnFloorKind::DowelAndMiddle: {
        const bool middle = IsKind(column, ColumnFloorKind::DowelAndMiddle);
        PointList first;
        if (middle)
            AddItemSegments(canvas, column, true);
        // Runs for the plain dowel floor only; the floor with a middle part has had its outline
        // from AddItemSegments. The first polyline is kept because its second point gives the
        // level from which UL and DL are measured.
        for (int item = 0; item <= 2 && !middle; ++item) {
            PointList points;
            column.BuildDowelPolyline({}, item, &points);
            canvas.AddPolyline(points, false, kInnerColour);
            if (item == 0)
                first = points;
        }
        // The foot lies at D - F. On a floor with a middle part, F = 600 and D = 100 put it at
        // -500, so DL spans 500, the same number that ShowBarDetail computes as F - D.
        const PointList bars{{T, D - F, 0}, {0, D - F, 0}, {0, middle ? H + U : U + F, 0}};
        AddBar(canvas, bars);
        // Margins come before the text size here, as they need no text height. The branches below
        // go the other way round, because their room at the top is 2.5 text heights.
        AddMargins(canvas, 2, 0);
        marks.k = size(kElevationPixels);
        const double corner = first.GetCount() > 1 ? first[1].y : 0;
        marks.Left(0, middle ? 0 : corner, bars[2].y, u"UL"_s, 0.7);
        marks.Left(0, bars[0].y, middle ? 0 : corner, u"DL"_s, 0.7);
        marks.Along(-0.7 * marks.k, 0, T, u"BL"_s, -marks.k);
        return;
    }
    case ColumnFloorKind::DowelAndTop: {
        AddItemSegments(canvas, column, false);
        // The foot leg comes from the column's own hook length and cover; only the top leg T and
        // the height above the storey come from the bar.
        AddBar(canvas, {{K, C - F, 0}, {0, C - F, 0}, {0, H + 2 * U, 0}, {T, H + 2 * U, 0}});
        marks.k = size(kTopDowelPixels);
        AddMargins(canvas, 1, 2.5 * marks.k);
        marks.Along(H + 2 * U + 0.7 * marks.k, 0, T, u"TL"_s, marks.k);
        return;
    }
    case ColumnFloorKind::Top: {
        AddStoreyBox(canvas, H);
        // No foot leg here: the bar starts at D and turns at the top into the leg that TL
        // measures.
        AddBar(canvas, {{0, D, 0}, {0, H + 2 * U, 0}, {T, H + 2 * U, 0}});
        marks.k = size(kElevationPixels);
        AddMargins(canvas, 1, 2.5 * marks.k);
        marks.Along(H + 2 * U + 0.7 * marks.k, 0, T, u"TL"_s, marks.k);
        marks.Left(0, D, H + 2 * U, u"ML"_s, 1.4);
        return;
    }
    default: break;
    }
    AddStoreyBox(canvas, H);
    // A bar with a top leg is drawn with three times its top length, one without by the length
    // itself. With H = 3000 and U = 100 the tops are 3300 and 3100.
    const double top = T != 0 ? H + 3 * U : H + U;
    canvas.GrowExtents({0, -kBoxMargin, 0});
    canvas.GrowExtents({0, std::max(top, H) + kBoxMargin, 0});
    // Uses the fixed box width instead of the current extents, so a long leg or a wide crank does
    // not change the text size. A top of 3600 gives a height of 4200 with both margins.
    marks.k = canvas.PixelsToDrawingUnits(kElevationPixels, target, kOrdinaryWidth, top + 2 * kBoxMargin);
    if (T != 0) {
        AddBar(canvas, {{0, D, 0}, {0, top, 0}, {T, top, 0}});
        marks.Along(top + 0.7 * marks.k, 0, T, u"TL"_s, marks.k);
        marks.Left(0, D, top, u"DL"_s, 0.7);
        return;
    }
    // The crank runs between the beam's underside at H - B and the floor above at H. S = 50 moves
    // the upper part by 150, enough to be seen; with S = 0 the four points form a straight bar.
    AddBar(canvas, {{0, D, 0}, {0, H - B, 0}, {3 * S, H, 0}, {3 * S, top, 0}});
    marks.Left(0, H, top, u"UL"_s, 0.7);
    marks.Left(0, D, H, u"DL"_s, 0.7);
    if (S != 0)
        marks.Along(H - B, 0, 3 * S, u"DS"_s, -marks.k);
}

void DrawUpperBarElevation(KtDrawLib& canvas, const QRect& target, const RbColumn& column, const ColumnBarLink& bar)
{
    // Only a bar marked as unmatched has a dowel of its own, so for other upper bars the preview
    // stays empty.
    if (bar.upperUnmatched != 1)
        return;
    const double H = column.storeyHeight;
    const double top = H + bar.dowelUpperLength;
    AddStoreyBox(canvas, H);
    // The dowel is drawn around the storey's top: with H = 3000, a lower length of 800 and an
    // upper one of 600 it runs from 2200 to 3600.
    AddBar(canvas, {{0, H - bar.dowelLowerLength, 0}, {0, H, 0}, {0, top, 0}});
    canvas.GrowExtents({0, -kBoxMargin, 0});
    canvas.GrowExtents({0, std::max(top, H) + kBoxMargin, 0});
    ElevationMarks marks{canvas, canvas.PixelsToDrawingUnits(kElevationPixels, target, kOrdinaryWidth,
                                                             top + 2 * kBoxMargin)};
    marks.Left(0, H, top, u"UL"_s, 0.7);
    marks.Left(0, H - bar.dowelLowerLength, H, u"DL"_s, 0.7);
}

} // namespace

// Builds the widgets, connects them and ends with Reload, which needs all of them in place. The
// page keeps references to the column and the buffer, so both must outlive it; what the user
// enters goes straight into the buffer.
CRbColumnSub2Dlg::CRbColumnSub2Dlg(QoColumn& column, RbColumn& buffer, QWidget* parent)
    : ColumnRebarPage(parent), column_(column), buffer_(buffer), currentGrid_(Make<KtGridCtrl>("currentBars")),
      upperGrid_(Make<KtGridCtrl>("upperBars")), sectionPreview_(Make<KtDrawRect>("sections")),
      elevationPreview_(Make<KtDrawRect>("elevation")), linkType_(MakeList("mainBarType")),
      startCoupler_(Make<CCouplerCombo>("startCoupler")), endCoupler_(Make<CCouplerCombo>("endCoupler")),
      mainBars_(MakeRadio("mainBars", u"주근"_s)), sideBars_(MakeRadio("sideBars", u"측면근 설정"_s)),
      showCurrent_(MakeCheck("showCurrent", u"현재층"_s)), showUpper_(MakeCheck("showUpper", u"상부층"_s)),
      upperOffset_(MakeButton("upperOffset", u"설정 .."_s)), halfRows_(MakeButton("halfRows", u"반수선택"_s)),
      allRows_(MakeButton("allRows", u"전체선택"_s)), invertRows_(MakeButton("invertRows", u"선택반전"_s))
{
    const std::array<const char*, 3> names{"firstLength", "secondLength", "thirdLength"};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        labels_[i] = new QLabel;
        edits_[i] = MakeEdit(names[i]);
        CheckNumber(edits_[i], kDetailRule);
        connect(edits_[i], &QLineEdit::editingFinished, this, &CRbColumnSub2Dlg::OnEditFinished);
    }
    for (KtGridCtrl* grid : {currentGrid_, upperGrid_}) {
        grid->CreateGrid({{u"No"_s, kNumberWidth}, {grid == currentGrid_ ? u"현재층 주근"_s : u"상부층 주근"_s, kLinkWidth}});
        grid->ShowGridScrollBar(Qt::Horizontal, false);
        grid->setMinimumWidth(kNumberWidth + kLinkWidth + 20);
        // Both grids share the handlers below; this flag, captured by value, tells them which list
        // an event came from.
        const bool upper = grid == upperGrid_;
        connect(grid, &GridView::SelectionChanged, this, [this, upper](int row, int) { SelectBar(row, upper, true); });
        connect(grid, &GridView::CellEdited, this, [this, grid, upper](int row, int col) {
            if (col == kLinkColumn)
                EditLink(row, upper, grid->GetItemText(row, col));
        });
    }
    sectionPreview_->setMinimumSize(220, 200);
    elevationPreview_->setMinimumSize(220, 200);
    sectionPreview_->canvas.backgroundColour = kCanvasBlack;
    elevationPreview_->canvas.backgroundColour = kCanvasBlack;
    startCoupler_->Fill(CouplerEnd::Start);
    endCoupler_->Fill(CouplerEnd::End);
    mainBars_->setChecked(true);
    showCurrent_->setChecked(true);
    showUpper_->setChecked(true);

    for (QCheckBox* check : {showCurrent_, showUpper_})
        connect(check, &QCheckBox::clicked, this, [this] {
            // Turning a section on or off drops the selection in both lists, so neither list has a
            // current bar until a row is picked again.
            currentBar_ = upperBar_ = -1;
            currentGrid_->SelectRow(kAllRows, false);
            upperGrid_->SelectRow(kAllRows, false);
            DrawSections();
            UpdateButtons();
        });
    for (QRadioButton* radio : {mainBars_, sideBars_})
        connect(radio, &QRadioButton::clicked, this, [this] {
            // The mode has to be set before Reload, since Links, FillGrid and the drawings all
            // choose their bars by it.
            mainMode_ = mainBars_->isChecked();
            currentBar_ = upperBar_ = -1;
            Reload();
        });
    connect(upperOffset_, &QPushButton::clicked, this, &CRbColumnSub2Dlg::EditUpperOffset);
    connect(halfRows_, &QPushButton::clicked, this, [this] {
        std::vector<int> rows;
        // Row 0 is the header, so counting starts at 1 and steps by 2: with six bars, bars 1, 3
        // and 5 are chosen.
        for (int row = 1; row < currentGrid_->GetRowCount(); row += 2)
            rows.push_back(row);
        SelectRows(rows);
    });
    connect(allRows_, &QPushButton::clicked, this, [this] {
        std::vector<int> rows;
        for (int row = 1; row < currentGrid_->GetRowCount(); ++row)
            rows.push_back(row);
        SelectRows(rows);
    });
    connect(invertRows_, &QPushButton::clicked, this, [this] {
        const std::vector<int> selected = currentGrid_->GetSelectedRows();
        std::vector<int> rows;
        // The new selection is collected in full before SelectRows changes the grid, as it depends
        // on the old one.
        for (int row = 1; row < currentGrid_->GetRowCount(); ++row)
            if (std::ranges::find(selected, row) == selected.end())
                rows.push_back(row);
        SelectRows(rows);
    });
    for (QComboBox* combo : {static_cast<QComboBox*>(linkType_), static_cast<QComboBox*>(startCoupler_),
                             static_cast<QComboBox*>(endCoupler_)})
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // The order matters: the chosen link kind must be in the bars before their splices are
            // placed anew for it, and only then do the edits show the resulting lengths.
            ReadBarDetail();
            if (combo == linkType_)
                ApplyToSelectedBars({}, true);
            ShowBarDetail();
            MarkChanged();
        });

    QWidget* details =
        Panel(Form({{u"배근타입 :"_s, linkType_},
                    {labels_[0], edits_[0]},
                    {labels_[1], edits_[1]},
                    {labels_[2], edits_[2]},
                    {u"커플러 :"_s, Row({u"시점"_s, startCoupler_, u"끝점"_s, endCoupler_})}}));
    setLayout(Row({Column({Row({mainBars_, sideBars_}), Row({Grow(currentGrid_), Grow(upperGrid_)}),
                           Row({halfRows_, allRows_, invertRows_})}),
                   Grow(Column({Row({showCurrent_, showUpper_, upperOffset_, Stretch()}), Grow(sectionPreview_),
                                details, Grow(elevationPreview_)}))}));
    const MbColumnType* type = buffer_.ownType;
    sideBars_->setText(type && type->wallSide != kNoWallSide ? u"측면근 설정"_s : u"표면근 설정"_s);
    Reload();
}

// The upper list works on the main links too: the dowel lengths and couplers of upper bar i are
// stored in main link i. The reference leads into the buffer, so writing to it changes the column
// being edited.
ColumnBarLinkArray& CRbColumnSub2Dlg::Links() const
{
    return mainMode_ ? buffer_.mainLinks : buffer_.sideLinks;
}

// The upper floor's bars are listed only beside main bars, on an ordinary floor, and when there is
// a type above.
bool CRbColumnSub2Dlg::HasUpperList() const
{
    return mainMode_ && IsKind(buffer_, ColumnFloorKind::Ordinary) && buffer_.upperType;
}

void CRbColumnSub2Dlg::FillGrid(KtGridCtrl& grid, bool upper)
{
    // The rows are removed before the test, so a list that no longer applies ends up empty instead
    // of keeping old bars.
    grid.DeleteNonFixedRows();
    if (upper && !HasUpperList())
        return;
    const ColumnBarSet set = !mainMode_ ? ColumnBarSet::Side : upper ? ColumnBarSet::UpperMain : ColumnBarSet::Main;
    const int which = !mainMode_ ? 2 : upper ? 1 : 0;
    const int count = buffer_.GetBarCount(set);
    const bool ordinary = IsKind(buffer_, ColumnFloorKind::Ordinary);
    for (int i = 0; i < count; ++i) {
        // Rows are added in bar order, which is what lets the rest of the page take row - 1 as the
        // bar's index.
        const int row = grid.AppendRow({QString::number(i + 1), LinkText(buffer_.GetLinkCode(which, i), upper)});
        grid.SetCellEditable(row, 0, false, kLockedBack);
        // Links can be chosen in the grid on ordinary floors only; on others the text is shown but
        // locked.
        if (ordinary)
            grid.SetCellCombo(row, kLinkColumn, upper ? kUpperLinks : kCurrentLinks);
        else
            grid.SetCellEditable(row, kLinkColumn, false, kLockedBack);
    }
}

void CRbColumnSub2Dlg::FillTypeCombo()
{
    linkType_->clear();
    linkType_->addItem(kCurrentLinks[0]);
    // The remaining entries follow in list order, so that the combo's index stays valid for
    // LinkOfEntry and EntryOfLink.
    if (IsKind(buffer_, ColumnFloorKind::Ordinary))
        linkType_->addItems(kCurrentLinks.mid(1));
}

void CRbColumnSub2Dlg::Reload()
{
    // While this is false OnEditFinished does nothing, so filling the edits cannot write
    // half-loaded values into the bars.
    loaded_ = false;
    FillGrid(*currentGrid_, false);
    FillGrid(*upperGrid_, true);
    FillTypeCombo();
    currentGrid_->SelectRow(kAllRows, false);
    upperGrid_->SelectRow(kAllRows, false);
    // The reload ends with no row chosen and the first upper bar as the bar shown.
    currentBar_ = -1;
    upperBar_ = 0;
    UpdateButtons();
    DrawSections();
    DrawElevation();
    ShowBarDetail();
    loaded_ = true;
}

void CRbColumnSub2Dlg::UpdateButtons()
{
    const MbColumnType* type = buffer_.ownType;
    // Side bars can be edited only if the type has a wall side or surface bars; without a type the
    // choice is disabled.
    const bool skin = type && (type->wallSide != kNoWallSide || type->HasSurfaceBars());
    sideBars_->setEnabled(skin);
    const bool withUpper = IsKind(buffer_, ColumnFloorKind::Ordinary) && buffer_.upperType;
    upperOffset_->setEnabled(withUpper);
    showUpper_->setEnabled(withUpper);
    // The row buttons act on the current floor's list alone, so they are enabled and disabled
    // together with it.
    for (QWidget* control : {static_cast<QWidget*>(halfRows_), static_cast<QWidget*>(allRows_),
                             static_cast<QWidget*>(invertRows_), static_cast<QWidget*>(currentGrid_)})
        control->setEnabled(showCurrent_->isChecked());
    upperGrid_->setEnabled(showUpper_->isChecked());
}

void CRbColumnSub2Dlg::SelectRows(const std::vector<int>& rows)
{
    bool first = true;
    for (int row : rows) {
        // The first row replaces the old selection and the later ones extend it. SelectBar runs
        // for each, so the last row becomes the bar shown; an empty list changes nothing.
        currentGrid_->SelectRow(row, true, !first);
        first = false;
        SelectBar(row, false, true);
    }
}

void CRbColumnSub2Dlg::SelectBar(int row, bool upper, bool add)
{
    KtGridCtrl& grid = upper ? *upperGrid_ : *currentGrid_;
    KtGridCtrl& other = upper ? *currentGrid_ : *upperGrid_;
    // Without `add` the row replaces the selection. With it, a row is added only if it is not yet
    // selected, which keeps a repeated call from touching the grid again.
    if (!add && row >= 1)
        grid.SelectRow(row, true, false);
    else if (const std::vector<int> rows = grid.GetSelectedRows();
             row >= 1 && std::ranges::find(rows, row) == rows.end())
        grid.SelectRow(row, true, true);
    // Only one list may hold a selection, since the edits, the merge and the drawings all work on
    // a single list.
    other.SelectRow(kAllRows, false);
    // Row 3 is bar index 2. The header row would give -1 and is raised to 0, the first bar.
    const int index = std::max(row - 1, 0);
    currentBar_ = upper ? -1 : index;
    upperBar_ = upper ? index : -1;
    DrawSections();
    DrawElevation();
    ShowBarDetail();
}

ColumnBarLink CRbColumnSub2Dlg::MergeSelectedBars() const
{
    const bool upper = upperBar_ >= 0;
    const int shown = upper ? upperBar_ : currentBar_;
    ColumnBarLinkArray& links = Links();
    // With no valid bar the result is a default record; ShowBarDetail checks the same range itself
    // and shows no values then.
    if (shown < 0 || shown >= links.GetCount())
        return {};
    // Starts from the bar shown, so a selection of equal bars returns its values, and a single
    // unequal bar turns that field alone into kDiffers.
    ColumnBarLink merged = links[shown];
    for (int row : (upper ? upperGrid_ : currentGrid_)->GetSelectedRows()) {
        const int i = row - 1;
        if (i < 0 || i >= links.GetCount())
            continue;
        const ColumnBarLink& bar = links[i];
        if (upper) {
            // Upper bars without a dowel of their own are passed over, so their unused lengths
            // cannot make the others look different.
            if (bar.upperUnmatched != 1)
                continue;
            MergeValue(merged.dowelUpperLength, bar.dowelUpperLength);
            MergeValue(merged.dowelLowerLength, bar.dowelLowerLength);
            merged.dowelSpliceKind = MergeDigits(merged.dowelSpliceKind, bar.dowelSpliceKind);
            continue;
        }
        MergeValue(merged.linkKind, bar.linkKind);
        MergeValue(merged.topEnd, bar.topEnd);
        MergeValue(merged.bottomStart, bar.bottomStart);
        MergeValue(merged.offset, bar.offset);
        MergeValue(merged.hookLength, bar.hookLength);
        merged.barSpliceCode = MergeDigits(merged.barSpliceCode, bar.barSpliceCode);
    }
    return merged;
}

void CRbColumnSub2Dlg::ShowBarDetail()
{
    const bool upper = upperBar_ >= 0;
    const int shown = upper ? upperBar_ : currentBar_;
    const bool inList = shown >= 0 && shown < Links().GetCount();
    const ColumnBarLink merged = MergeSelectedBars();
    const bool anchoredUpper = upper && inList && Links()[shown].upperUnmatched == 1;
    const int splice = mainMode_ ? buffer_.spliceCode : buffer_.sideSpliceCode;
    // Couplers can be chosen only where the column has a splice code above 0 for this family, and
    // in the upper list only for a bar with its own dowel.
    const bool couplers = splice > 0 && (!upper || anchoredUpper);
    for (QComboBox* combo : {static_cast<QComboBox*>(startCoupler_), static_cast<QComboBox*>(endCoupler_)}) {
        combo->setEnabled(couplers);
        combo->setCurrentIndex(-1);
    }
    // Everything is cleared and disabled first; each case below then opens just the fields it
    // uses, and the early return leaves an empty form.
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        labels_[i]->clear();
        edits_[i]->clear();
        edits_[i]->setEnabled(false);
    }
    linkType_->setEnabled(false);
    linkType_->setCurrentIndex(-1);
    if (!inList || (upper && !anchoredUpper))
        return;
    const auto show = [this](std::size_t at, const QString& label, int value, bool enabled) {
        labels_[at]->setText(label);
        edits_[at]->setText(ShowValue(value));
        edits_[at]->setEnabled(enabled);
    };
    const double H = buffer_.storeyHeight;
    const double F = buffer_.footingDepth;
    // A top end below zero shortens the shown lower length as well. kDiffers is also negative but
    // is no length, so it must not enter the sum.
    const int u = merged.topEnd < 0 && merged.topEnd != kDiffers ? merged.topEnd : 0;
    const auto lower = [&](double height) {
        // With height 3000, a bottom start of 0 and a top end of -50 the edit shows 2950.
        // ReadBarDetail solves the same sum for the bottom start: -50 + 3000 - 2950 = 0. Change
        // one and the other must follow.
        return merged.bottomStart == kDiffers ? kDiffers : static_cast<int>(height - merged.bottomStart + u);
    };
    const int code = upper ? merged.dowelSpliceKind : merged.barSpliceCode;
    if (couplers) {
        // A digit outside the combo's kinds leaves it blank, and a blank combo is read back as
        // kDigitDiffers, so the bars keep their own couplers.
        startCoupler_->setCurrentIndex(code / 10 < CCouplerCombo::kKindCount ? code / 10 : -1);
        endCoupler_->setCurrentIndex(code % 10 < CCouplerCombo::kKindCount ? code % 10 : -1);
    }
    if (upper) {
        show(0, u"UL :"_s, merged.dowelUpperLength, true);
        show(1, u"DL :"_s, merged.dowelLowerLength, true);
        // The type combo stays without a choice for upper bars, but picking an entry still makes
        // the page place the splices anew.
        linkType_->setEnabled(true);
        return;
    }
    linkType_->setEnabled(true);
    linkType_->setCurrentIndex(EntryOfLink(merged.linkKind));
    const bool bent = merged.linkKind == static_cast<int>(BarLinkKind::Cranked);
    switch (static_cast<ColumnFloorKind>(Kind(buffer_))) {
    case ColumnFloorKind::Dowel:
    case ColumnFloorKind::DowelAndMiddle: {
        const int dl = merged.bottomStart == kDiffers ? kDiffers : static_cast<int>(F - merged.bottomStart);
        show(0, u"UL :"_s, merged.topEnd, true);
        show(1, u"DL :"_s, dl, true);
        show(2, u"BL :"_s, merged.hookLength, true);
        break;
    }
    case ColumnFloorKind::Top: {
        // With this tie method the top leg and the link type are locked, and only ML remains open.
        const bool tied = buffer_.topTieMethod == 1;
        show(0, u"TL :"_s, merged.hookLength, !tied);
        show(1, u"ML :"_s, lower(H), true);
        linkType_->setEnabled(!tied);
        break;
    }
    case ColumnFloorKind::DowelAndTop:
        show(0, u"TL :"_s, merged.hookLength, true);
        break;
    default: {
        // Decided by the bar shown, not by the merged record: if it has no leg but another
        // selected bar has, the merged length is -1, which would pass for a leg. ReadBarDetail
        // decides by the same bar, so label and target field agree.
        const bool topLeg = Links()[shown].hookLength != 0;
        show(0, topLeg ? u"TL :"_s : u"UL :"_s, topLeg ? merged.hookLength : merged.topEnd, true);
        show(1, u"DL :"_s, lower(H), true);
        // The offset edit opens only if all selected bars are cranked; a mixed link kind is
        // kDiffers and keeps it closed.
        if (bent)
            show(2, u"DS :"_s, merged.offset, true);
        break;
    }
    }
    // Comes after the switch because it overrides it: without an upper splice length the combined
    // floor shows its values but takes no input.
    if (IsKind(buffer_, ColumnFloorKind::DowelAndTop) && buffer_.upperSpliceLength < 1) {
        for (QLineEdit* edit : edits_)
            edit->setEnabled(false);
        linkType_->setEnabled(false);
    }
}

void CRbColumnSub2Dlg::ReadBarDetail()
{
    const bool upper = upperBar_ >= 0;
    const int shown = upper ? upperBar_ : currentBar_;
    if (shown < 0 || shown >= Links().GetCount())
        return;
    const ColumnBarLink& own = Links()[shown];
    // A copy, as applying the record writes to the very link that `own` refers to. All its lengths
    // and couplers are then set to "keep", so only what is read below can change a bar.
    ColumnBarLink record = own;
    record.offset = record.topEnd = record.bottomStart = record.hookLength = kDiffers;
    record.barSpliceCode = record.dowelSpliceKind = kKeepCouplers;
    record.dowelUpperLength = record.dowelLowerLength = kDiffers;
    // Blank combos give the digit 5: a start of 1 with no end chosen makes 15, which sets the
    // start and keeps each bar's end.
    const int chosen = 10 * (startCoupler_->currentIndex() < 0 ? kDigitDiffers : startCoupler_->currentIndex()) +
                       (endCoupler_->currentIndex() < 0 ? kDigitDiffers : endCoupler_->currentIndex());
    if (upper) {
        if (own.upperUnmatched != 1)
            return;
        record.linkKind = kDiffers;
        record.dowelUpperLength = ReadValue(edits_[0]).value_or(kDiffers);
        record.dowelLowerLength = ReadValue(edits_[1]).value_or(kDiffers);
        record.dowelSpliceKind = chosen;
        ApplyToSelectedBars(record, false);
        return;
    }
    const int entry = linkType_->currentIndex();
    record.linkKind = entry < 0 ? kDiffers : LinkOfEntry(entry);
    // A default for a bar just made cranked, whose offset edit was not open yet. On an ordinary
    // floor a number in that edit replaces it further down.
    if (record.linkKind == static_cast<int>(BarLinkKind::Cranked))
        record.offset = kBentPassOffset;
    const double H = buffer_.storeyHeight;
    const double F = buffer_.footingDepth;
    // The same shift as in ShowBarDetail; without it, leaving an edit unchanged would move the
    // bottom of a bar with a negative top end.
    const int u = own.topEnd < 0 ? own.topEnd : 0;
    const auto lower = [&](const QLineEdit* edit, double height) {
        const std::optional<int> value = ReadValue(edit);
        return value ? static_cast<int>(u + height - *value) : kDiffers;
    };
    switch (static_cast<ColumnFloorKind>(Kind(buffer_))) {
    case ColumnFloorKind::Dowel:
    case ColumnFloorKind::DowelAndMiddle:
        record.topEnd = ReadValue(edits_[0]).value_or(kDiffers);
        // An empty edit leaves the bottom start at kDiffers; it must not be taken as a length of
        // 0, which would put it at F.
        if (const std::optional<int> dl = ReadValue(edits_[1]))
            record.bottomStart = static_cast<int>(F - *dl);
        record.hookLength = ReadValue(edits_[2]).value_or(kDiffers);
        break;
    case ColumnFloorKind::Top:
        record.hookLength = ReadValue(edits_[0]).value_or(kDiffers);
        record.bottomStart = lower(edits_[1], H);
        break;
    case ColumnFloorKind::DowelAndTop:
        record.hookLength = ReadValue(edits_[0]).value_or(kDiffers);
        break;
    default:
        // The first edit means TL or UL depending on whether the bar shown has a top leg, so its
        // number goes into just one of the two fields.
        if (own.hookLength != 0)
            // An empty edit puts the bar back to its upper length.
            record.hookLength = edits_[0]->text().trimmed().isEmpty() ? 0 : ReadValue(edits_[0]).value_or(kDiffers);
        else
            record.topEnd = ReadValue(edits_[0]).value_or(kDiffers);
        record.bottomStart = lower(edits_[1], H);
        if (const std::optional<int> ds = ReadValue(edits_[2]))
            record.offset = *ds;
        break;
    }
    record.barSpliceCode = chosen;
    ApplyToSelectedBars(record, false);
}

void CRbColumnSub2Dlg::ApplyToSelectedBars(const ColumnBarLink& record, bool fromTypeCombo)
{
    const bool upper = upperBar_ >= 0;
    KtGridCtrl& grid = upper ? *upperGrid_ : *currentGrid_;
    ColumnBarLinkArray& links = Links();
    std::vector<int> rows = grid.GetSelectedRows();
    const int shownRow = (upper ? upperBar_ : currentBar_) + 1;
    // With no row selected the change goes to the bar shown, as after Reload, where a bar is shown
    // while both selections are empty.
    if (rows.empty())
        rows.push_back(shownRow);
    for (int row : rows) {
        const int i = row - 1;
        if (i < 0 || i >= links.GetCount())
            continue;
        ColumnBarLink& bar = links[i];
        // A chosen type only has the column place the splices of each bar again. The record is
        // empty in this call and its fields are not read.
        if (fromTypeCombo) {
            if (mainMode_)
                buffer_.PlaceMainSplices(i, false);
            else
                buffer_.PlaceSideSplices(i);
            continue;
        }
        if (upper) {
            if (bar.upperUnmatched != 1)
                continue;
            if (record.dowelUpperLength != kDiffers)
                bar.dowelUpperLength = record.dowelUpperLength;
            if (record.dowelLowerLength != kDiffers)
                bar.dowelLowerLength = record.dowelLowerLength;
            // Each bar keeps the digits the user left open, so bars with different couplers can
            // share a change at one end.
            bar.dowelSpliceKind = TakeDigits(bar.dowelSpliceKind, record.dowelSpliceKind);
            continue;
        }
        // The link kind is written first, since the offset further down is taken only by a bar
        // that is cranked after this change.
        if (record.linkKind != kDiffers) {
            bar.linkKind = record.linkKind;
            grid.SetItemText(row, kLinkColumn, LinkText(bar.linkKind, false));
        }
        if (record.topEnd != kDiffers)
            bar.topEnd = record.topEnd;
        if (record.bottomStart != kDiffers)
            bar.bottomStart = record.bottomStart;
        if (record.hookLength != kDiffers)
            bar.hookLength = record.hookLength;
        if (bar.linkKind == static_cast<int>(BarLinkKind::Cranked) && record.offset != kDiffers)
            bar.offset = record.offset;
        bar.barSpliceCode = TakeDigits(bar.barSpliceCode, record.barSpliceCode);
    }
    DrawElevation();
}

void CRbColumnSub2Dlg::EditLink(int row, bool upper, const QString& entry)
{
    const int i = row - 1;
    if (i < 0 || i >= Links().GetCount())
        return;
    const QStringList& entries = upper ? kUpperLinks : kCurrentLinks;
    // A text that is not in the list gives -1 and is taken as the first entry. For the upper list
    // the index itself is the code: 0 for none, 1 for anchored.
    const int index = std::max<int>(0, static_cast<int>(entries.indexOf(entry)));
    int code = upper ? index : LinkOfEntry(index);
    ColumnBarLink& bar = Links()[i];
    // Must run before SetLink, because it looks at the old link kind: a bar that was already
    // cranked with an offset keeps it, any other gets the default.
    if (!upper && code == static_cast<int>(BarLinkKind::Cranked) &&
        !(bar.linkKind == code && bar.offset != 0))
        bar.offset = kBentPassOffset;
    buffer_.SetLink(!mainMode_ ? 2 : upper ? 1 : 0, i, code);
    (upper ? upperGrid_ : currentGrid_)->SetItemText(row, kLinkColumn, LinkText(code, upper));
    DrawSections();
    DrawElevation();
    ShowBarDetail();
    MarkChanged();
}

void CRbColumnSub2Dlg::OnEditFinished()
{
    // Reload clears and refills the edits, and that must not count as an entry by the user.
    if (!loaded_)
        return;
    ReadBarDetail();
    MarkChanged();
}

void CRbColumnSub2Dlg::EditUpperOffset()
{
    const std::array<double, 8> edges = buffer_.GetSectionExtents();
    UpperConnection values;
    values.width = edges[0];
    values.depth = edges[1];
    values.upperWidth = edges[2];
    values.upperDepth = edges[3];
    // The section extents list the four offsets in another order than the dialog's faces, so the
    // second and fourth change places here and nowhere else.
    values.offsets = {edges[4], edges[7], edges[6], edges[5]};
    CRbColumnCentDlg dialog(buffer_, this);
    dialog.SetValues(values);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const UpperConnection read = dialog.GetValues();
    // The offset each face would have if both sections shared a centre. Own width 800 and upper
    // width 600 give 100, so a second offset of 150 passes 50 on, and one of 100 passes 0.
    const double halfWidth = (read.width - read.upperWidth) / 2;
    const double halfDepth = (read.depth - read.upperDepth) / 2;
    // Faces 1 to 4 are below, right, above and left.
    buffer_.MatchUpperBars(read.offsets[1] - halfWidth, halfDepth - read.offsets[0]);
    // Matching the bars anew can change links in both lists, so both are filled again before the
    // sections are drawn.
    FillGrid(*currentGrid_, false);
    FillGrid(*upperGrid_, true);
    DrawSections();
    MarkChanged();
}

void CRbColumnSub2Dlg::DrawSections()
{
    KtDrawLib& canvas = sectionPreview_->canvas;
    canvas.RemoveAll();
    const QRect target = sectionPreview_->rect();
    const auto selected = [](const KtGridCtrl& grid) {
        std::vector<int> bars;
        for (int row : grid.GetSelectedRows())
            bars.push_back(row - 1);
        return bars;
    };
    const std::vector<int> current = selected(*currentGrid_);
    const std::vector<int> above = selected(*upperGrid_);
    const bool withUpper = mainMode_ && HasUpperList();
    // Both sections are drawn in full first, then the selected bars of the active list once more,
    // so that the upper section cannot cover them.
    DrawSection(canvas, target, buffer_, false, true, current, mainMode_);
    if (withUpper)
        DrawSection(canvas, target, buffer_, true, true, above, true);
    // Without an upper list the current floor is the only candidate, even when no current bar is
    // set.
    if (currentBar_ >= 0 || !withUpper)
        DrawSection(canvas, target, buffer_, false, false, current, mainMode_);
    else if (upperBar_ >= 0)
        DrawSection(canvas, target, buffer_, true, false, above, true);
    sectionPreview_->update();
}

void CRbColumnSub2Dlg::DrawElevation()
{
    KtDrawLib& canvas = elevationPreview_->canvas;
    canvas.RemoveAll();
    canvas.SetColour(kBoxSideColour, kBoxSideRgb);
    const QRect target = elevationPreview_->rect();
    const int shown = upperBar_ >= 0 ? upperBar_ : currentBar_;
    // An index outside the list draws a default link instead of reading past the end.
    const ColumnBarLink bar = shown >= 0 && shown < Links().GetCount() ? Links()[shown] : ColumnBarLink{};
    canvas.dimensionTextColour = kCanvasWhite;
    canvas.currentColour = kCanvasWhite;
    // With neither bar set the canvas stays empty after the clearing above.
    if (currentBar_ >= 0)
        DrawBarElevation(canvas, target, buffer_, bar);
    else if (upperBar_ >= 0)
        DrawUpperBarElevation(canvas, target, buffer_, bar);
    elevationPreview_->update();
}

void CRbColumnSub2Dlg::Shown(int subPage)
{
    ColumnRebarPage::Shown(subPage);
    ShowBarDetail();
    OfferUpperFloorDrawing(*this, buffer_, column_.IsOnFoundationFloor());
}

bool CRbColumnSub2Dlg::Store()
{
    // Changing a bar from cranked to another kind leaves its offset in place, so that leftover is
    // cleared in both families here, before the buffer is applied to the edited objects.
    for (ColumnBarLinkArray* links : {&buffer_.mainLinks, &buffer_.sideLinks})
        for (ColumnBarLink& link : *links)
            if (link.linkKind != static_cast<int>(BarLinkKind::Cranked))
                link.offset = 0;
    ApplyToEditedRbObjects(buffer_);
    SetModified(false);
    RefreshManager();
    return true;
}

void CRbColumnSub2Dlg::DrawRebar()
{
    // A drawing is requested only when neither the page nor the edit state has changes pending, so
    // it does not show values that Store has not passed on.
    if (IsModified() || GetEditState().modified)
        return;
    RequestColumnDrawing(*this, buffer_, true);
}

} // namespace kestrane

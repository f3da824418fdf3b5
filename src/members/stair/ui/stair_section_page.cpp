/*
 * Edits the settings of the whole stair in a grid and mirrors them in a sketch and a lap picture.
 * The rebar object holds the values: an edit is written there first, then RefreshSketch reads the
 * object again, redraws the sample flight and collects the keys it shows in shownKeys_.
 * RefreshRows, its last step, unlocks or blanks grid rows by that list. The selected key links the
 * three views, as it picks the highlighted dimension and the picture. Wall thickness and wall end
 * clearance can also be set through dialogs of their own.
 */
#include "members/stair/ui/stair_section_page.h"

#include "base/number_parse.h"
#include "geometry/extents.h"
#include "members/stair/rb_stair.h"
#include "members/stair/ui/stair_page_pictures.h"
#include "members/stair/ui/wall_end_spacing_dialog.h"
#include "members/stair/ui/wall_thickness_input.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/property_grid.h"

#include <QGroupBox>
#include <QTimer>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

namespace setting = stair_setting;

const QString kAuto = u"Auto"_s;
const QString kOther = u"Other"_s;
const QStringList kAnchorChoices{u"0=Hook"_s, u"1=목앙카"_s};
const QColor kButtonBack(0xEE, 0xEE, 0xEE);
const QColor kUnusedBack(0xDC, 0xDC, 0xDC);
constexpr int kOtherIndex = 1;
constexpr int kMarkerWidth = 20;
constexpr int kCaptionWidth = 120;
constexpr int kValueWidth = 100;
constexpr int kGridHeight = 380;
constexpr int kSketchWidth = 330;
constexpr int kPictureHeight = 120;
constexpr int kSizePixels = 14;

/// The sample flight's landings, as the sketch cuts them.
constexpr int kSketchBefore = 600;
constexpr int kSketchAfter = 1200;
constexpr double kSketchWiden = 200;
constexpr double kAreaWidenX = 5;
constexpr double kAreaWidenY = 3;
constexpr double kSetsSameLift = 20;
constexpr double kSetsDifferLift = 30;

// The canvas colours of the sketch.
constexpr int kWallFill = 12;
constexpr int kBarColour = 1;
constexpr int kOutlineColour = 2;
constexpr int kDimensionColour = 7;
constexpr int kSelectedColour = 6;
constexpr PenStyle kBarStyle = PenStyle::Dot;
constexpr PenStyle kOutlineStyle = PenStyle::Dash;
constexpr std::array<std::pair<int, Rgb>, 3> kSketchColours{{
    {11, {0x80, 0x00, 0x00}},
    {12, {0x44, 0x44, 0x44}},
    {13, {0x5A, 0x59, 0x2D}},
}};

/// The dimensions of the sketch and the settings they show.
struct SketchDimension {
    // The code goes to BuildSettingSketch to get the dimension's three points; the key names the
    // grid row that is shown or highlighted with it.
    int code;
    int key;
};
constexpr std::array<SketchDimension, 7> kDimensions{{
    {31, setting::kWallThickness1},
    {32, setting::kWallThickness1 + 1},
    {33, setting::kWallEndClearance1},
    {34, setting::kWallEndClearance1 + 1},
    {35, setting::kBottomClearance},
    {36, setting::kLapLength1},
    {37, setting::kLapLength2},
}};
/// Shown whatever the sketch draws.
constexpr std::array<int, 7> kAlwaysShown{setting::kWallThickness, setting::kStairCover,
                                          setting::kWallEndClearance, setting::kWallEndAnchor,
                                          setting::kLapLength3, setting::kStepLegLength1,
                                          setting::kStepLegLength2};

/// One polyline when no point breaks it, else a line from each point that does not to the next.
void AddAsLines(KtDrawLib& canvas, const PointList& points, int colour, PenStyle style)
{
    // The z of a point is a marker here, not a height. With z of 0, -1, 0, 0 there are lines from
    // the first point to the second and from the third to the fourth, and a gap between. Fewer
    // than two points draw nothing.
    if (points.GetCount() < 2)
        return;
    canvas.penStyle = style;
    const bool whole = std::ranges::all_of(points, [](const UcPoint& p) { return p.z >= 0; });
    if (whole) {
        canvas.AddPolyline(points, false, colour);
    } else {
        for (int i = 0; i + 1 < points.GetCount(); ++i)
            if (points[i].z == 0)
                canvas.AddLine(points[i], points[i + 1], colour);
    }
    canvas.penStyle = PenStyle::Solid;
}

/// Out of the settings' own numbers: a text that is none gives 0.
int NumberIn(const QString& text)
{
    // "Auto" thus gives 0, which the wall end dialog replaces by its own default thickness.
    return IsNumberText(text) > 0 ? ParseInt(text) : 0;
}

} // namespace

CRbStairSub1Dlg::CRbStairSub1Dlg(RbStair& rebar, QWidget* parent)
    : StairSheetPage(rebar, parent),
      grid_(Make<KtPropertyGridCtrl>("settings")), sketch_(Make<KtDrawRect>("sketch")),
      picture_(Make<KtDrawRect>("picture"))
{
    grid_->setMinimumSize(kMarkerWidth + kCaptionWidth + kValueWidth + 20, kGridHeight);
    sketch_->setMinimumWidth(kSketchWidth);
    sketch_->canvas.backgroundColour = kCanvasBlack;
    picture_->setMinimumHeight(kPictureHeight);
    picture_->canvas.backgroundColour = kCanvasWhite;
    pictureBox_ = Group(u"기타설정"_s, picture_);
    setLayout(Row({grid_, Grow(Column({Grow(sketch_, 3), Grow(pictureBox_, 1)}))}));
    connect(grid_, &GridView::CellEdited, this, [this](int row, int) { OnCellEdited(row); });
    connect(grid_, &GridView::CellClicked, this, &CRbStairSub1Dlg::OnCellClicked);
    connect(grid_, &GridView::SelectionChanged, this, [this](int row, int) { OnSelectionChanged(row); });
    // The grid must be filled before RefreshSketch, which ends by going through the grid's items.
    BuildGrid();
    RefreshSketch();
    ShowPicture();
}

const KtDrawLib& CRbStairSub1Dlg::Sketch() const
{
    return sketch_->canvas;
}

void CRbStairSub1Dlg::Shown(int subPage)
{
    StairSheetPage::Shown(subPage);
    // Reads the rebar object again, so that changes made to it while another page was up appear in
    // the sketch and the rows.
    RefreshSketch();
}

void CRbStairSub1Dlg::resizeEvent(QResizeEvent* event)
{
    StairSheetPage::resizeEvent(event);
    // The sketch's text size is worked out from the widget's pixel size, so a new size needs a new
    // drawing and not just a repaint.
    RefreshSketch();
    ShowPicture();
}

int CRbStairSub1Dlg::KeyRow(int key) const
{
    return grid_->RowOfKey(key);
}

void CRbStairSub1Dlg::BuildGrid()
{
    grid_->RemoveAllItems();
    grid_->AddGroup(u"단면설정"_s);
    grid_->AddItem(u" 벽체두께"_s, setting::kWallThickness, QStringList{kAuto, kOther});
    grid_->AddNumberItem(u" 벽체 단부이격"_s, setting::kWallEndClearance, number_rules::kNotNegative);
    grid_->AddNumberItem(u" 계단 피복두께"_s, setting::kStairCover, number_rules::kNotNegative);
    grid_->AddGroup(u"배근설정"_s);
    grid_->AddItem(u" 단부 목앙카"_s, setting::kWallEndAnchor, kAnchorChoices);
    grid_->AddNumberItem(u" 하단이격"_s, setting::kBottomClearance, number_rules::kNotNegative);
    grid_->AddNumberItem(u" 이음길이1"_s, setting::kLapLength1, number_rules::kNotNegative);
    grid_->AddNumberItem(u" 이음길이2"_s, setting::kLapLength2, number_rules::kNotNegative);
    grid_->AddNumberItem(u" 이음길이3"_s, setting::kLapLength3, number_rules::kNotNegative);
    // Without a type there are no diameters, and both groups stay empty.
    const UcArrayTemplate<int> diameters = rebar_.stairType ? rebar_.GetHookDiameters() : UcArrayTemplate<int>();
    grid_->AddGroup(u"후크길이"_s);
    // The key is the base plus the diameter: the row for D13 has kHookLength + 13. The neck anchor
    // rows below are built the same way from their own base.
    for (const int diameter : diameters)
        grid_->AddNumberItem(u" D%1"_s.arg(diameter), setting::kHookLength + diameter,
                             number_rules::kNotNegative);
    grid_->AddGroup(u"목앙카 길이"_s);
    for (const int diameter : diameters)
        grid_->AddNumberItem(u" D%1"_s.arg(diameter), setting::kNeckAnchorLength + diameter,
                             number_rules::kNotNegative);
    grid_->BuildGrid(kMarkerWidth, kCaptionWidth, kValueWidth);

    const int column = KtPropertyGridCtrl::kValueColumn;
    for (const PropertyItem& item : grid_->Items()) {
        if (item.key == PropertyItem::kGroupKey)
            continue;
        const QString text = rebar_.GetSettingText(item.key);
        if (item.key == setting::kWallEndClearance) {
            // The clearance is not typed into the cell; a click on it opens the dialog, whose
            // result is written back.
            grid_->SetCellButton(item.row, column);
            grid_->SetCellEditable(item.row, column, false, kButtonBack);
        } else if (item.key == setting::kWallThickness && !text.isEmpty() && text != kAuto && text != kOther) {
            // A thickness such as "250" is not among the fixed choices, so it joins the list
            // before the text is set.
            grid_->SetCellCombo(item.row, column, {kAuto, kOther, text});
        }
        grid_->SetItemText(item.row, column, text);
    }
}

void CRbStairSub1Dlg::RefreshSketch()
{
    KtDrawLib& canvas = sketch_->canvas;
    canvas.RemoveAll();
    shownKeys_.clear();
    for (const auto& [index, colour] : kSketchColours)
        canvas.SetColour(index, colour);
    // The outline comes from a sample stair of type A, not from the user's stair; the settings
    // come from rebar_.
    QoStair sample;
    sample.MakeSample(StairType::A);
    const UcPoint at;
    PointList points;
    // Every call refills the shared `points` and returns a copy. The calls below that drop the
    // result rely on this, since the last set is taken from `points` afterwards.
    const auto ask = [&](int code, double size) {
        rebar_.BuildSettingSketch(at, code, points, &sample, kSketchBefore, kSketchAfter, size);
        return points;
    };

    // The whole outline gives the area, widened for the walls beyond it and the dimensions around it.
    const PointList outline = ask(setting::kWallThickness, 0);
    Extents area = GetExtents(outline);
    // Without an outline there is no scale to work with. This way out also skips RefreshRows, so
    // the rows stay as they were.
    if (area.IsEmpty()) {
        sketch_->update();
        return;
    }
    area.min.x -= kSketchWiden;
    area.max.x += kSketchWiden;
    const QRect target = sketch_->rect();
    // The text size depends on the area and the area's margin on the text size, so it is worked
    // out twice. If the bare area gives 100, the second pass allows 5 text sizes on both sides and
    // 3 above and below, which adds 1000 to the width and 600 to the height.
    double o = canvas.PixelsToDrawingUnits(kSizePixels, target, area.Width(), area.Height());
    o = canvas.PixelsToDrawingUnits(kSizePixels, target, area.Width() + 2 * kAreaWidenX * o,
                                    area.Height() + 2 * kAreaWidenY * o);
    // Two lines without length put points one text size outside the area's corners, which
    // stretches the drawing's extents to leave room around the outline.
    canvas.AddLine(area.min - UcPoint(o, o), area.min - UcPoint(o, o));
    canvas.AddLine(area.max + UcPoint(o, o), area.max + UcPoint(o, o));

    AddAsLines(canvas, outline, kOutlineColour, PenStyle::Solid);
    for (const int code : {1, 2})
        if (const PointList wall = ask(code, o); wall.GetCount() >= 3)
            canvas.AddFilledPolygon(wall, kWallFill);
    AddAsLines(canvas, ask(11, o), kBarColour, kBarStyle);
    const bool setsSame = rebar_.AreSetsEqualInGroup1(-1);
    // When the sets are equal, one list of points stands for the last set; otherwise code 13 is
    // drawn as well and code 14 becomes the last.
    if (setsSame) {
        ask(12, o);
    } else {
        AddAsLines(canvas, ask(13, o), kBarColour, kBarStyle);
        ask(14, o);
    }
    // A copy is lifted, by 20 or 30, because `points` is overwritten by the next ask.
    PointList last = points;
    for (UcPoint& p : last)
        p.y += setsSame ? kSetsSameLift : kSetsDifferLift;
    AddAsLines(canvas, last, kBarColour, kBarStyle);

    for (const SketchDimension& dimension : kDimensions) {
        // With equal sets this dimension is not drawn, but its key still counts as shown, so the
        // row for lap length 2 stays editable.
        if (dimension.code == 37 && setsSame) {
            shownKeys_.push_back(dimension.key);
            continue;
        }
        const PointList marks = ask(dimension.code, o);
        // A dimension needs its two ends and the place of its line. With another number of points
        // it is left out along with its key, and RefreshRows then locks and empties the row.
        if (marks.GetCount() != 3)
            continue;
        const int colour = dimension.key == selectedKey_ ? kSelectedColour : kDimensionColour;
        canvas.currentColour = colour;
        canvas.dimensionTextColour = colour;
        canvas.AddDimension(marks[0], marks[1], marks[2], u"#"_s, o);
        shownKeys_.push_back(dimension.key);
    }
    canvas.currentColour = kCanvasWhite;
    canvas.dimensionTextColour = kCanvasWhite;
    // The walls are asked for again with size 0 and their dashed outlines go on last, over the
    // fill.
    for (const int code : {1, 2, 3, 4})
        AddAsLines(canvas, ask(code, 0), kOutlineColour, kOutlineStyle);
    // These keys must be added before RefreshRows, or their rows would be blanked as unused.
    shownKeys_.insert(shownKeys_.end(), kAlwaysShown.begin(), kAlwaysShown.end());
    sketch_->update();
    RefreshRows();
}

void CRbStairSub1Dlg::RefreshRows()
{
    const int column = KtPropertyGridCtrl::kValueColumn;
    for (const PropertyItem& item : grid_->Items()) {
        // The selected row is left alone when it has choices, so a refresh does not rewrite the
        // combo in use. Code that changes such a row must set its text itself, as
        // AskOtherThickness does.
        if (item.key == PropertyItem::kGroupKey || (item.choices && item.key == selectedKey_))
            continue;
        // These rows do not depend on the sketch: they take the stored text and keep their
        // editable state.
        if (item.key == setting::kWallEndClearance || item.key > setting::kHookLength) {
            grid_->SetItemText(item.row, column, rebar_.GetSettingText(item.key));
            continue;
        }
        const bool shown = std::ranges::find(shownKeys_, item.key) != shownKeys_.end();
        grid_->SetCellEditable(item.row, column, shown, kUnusedBack);
        // Just the cell is emptied. The rebar object keeps the value, and the text returns once
        // the sketch shows the setting again.
        if (!shown) {
            grid_->SetItemText(item.row, column, QString());
            continue;
        }
        const QString text = rebar_.GetSettingText(item.key);
        if (item.key == setting::kWallThickness && !text.isEmpty() && item.choices &&
            !item.choices->contains(text))
            grid_->SetCellCombo(item.row, column, QStringList(*item.choices) << text);
        grid_->SetItemText(item.row, column, text);
    }
}

void CRbStairSub1Dlg::ShowPicture()
{
    // Other selections give 0, which leaves the picture cleared.
    pictureKey_ = selectedKey_ == setting::kLapLength2 || selectedKey_ == setting::kLapLength3 ? selectedKey_ : 0;
    KtDrawLib& canvas = picture_->canvas;
    canvas.RemoveAll();
    if (pictureKey_ == setting::kLapLength2)
        DrawLandingLapPicture(canvas, rebar_.lapLength2);
    else if (pictureKey_ == setting::kLapLength3)
        DrawCrossBarLapPicture(canvas, rebar_.lapLength3);
    picture_->update();
}

void CRbStairSub1Dlg::OnCellEdited(int row)
{
    const int key = grid_->KeyOfRow(row);
    if (key < 0)
        return;
    QString text = grid_->GetItemText(row, KtPropertyGridCtrl::kValueColumn);
    if (key == setting::kWallThickness && text == kOther) {
        // "Other" is a command and not a value, so it is never stored. The question is put off
        // until the grid has finished handling this edit.
        QTimer::singleShot(0, this, &CRbStairSub1Dlg::AskOtherThickness);
        return;
    }
    // The choice is stored as its index: "0=Hook" becomes "0" and "1=목앙카" becomes "1". A text
    // outside the list gives -1, which is raised to 0.
    if (key == setting::kWallEndAnchor)
        text = QString::number(std::max<qsizetype>(0, kAnchorChoices.indexOf(text)));
    // Written before the redraws, because both read the setting back from the rebar object.
    rebar_.SetSettingText(key, text);
    RefreshSketch();
    ShowPicture();
    MarkChanged();
}

void CRbStairSub1Dlg::OnCellClicked(int row, int col)
{
    if (row < 0 || col != KtPropertyGridCtrl::kValueColumn || grid_->KeyOfRow(row) != setting::kWallEndClearance)
        return;
    // Anywhere in the cell, not only on its button.
    grid_->TakeCellButtonPress(row, col);
    EditWallEnds();
}

void CRbStairSub1Dlg::OnSelectionChanged(int row)
{
    const int key = row >= 0 ? grid_->KeyOfRow(row) : -1;
    // No selection and a row with a negative key both end as -1, so SelectedKey has one value for
    // "none".
    selectedKey_ = key < 0 ? -1 : key;
    RefreshSketch();
    ShowPicture();
}

void CRbStairSub1Dlg::AskOtherThickness()
{
    // The timer fires later, when the selection may have moved to another row; the question is
    // then dropped.
    if (selectedKey_ != setting::kWallThickness)
        return;
    const int row = KeyRow(setting::kWallThickness);
    const QString current = rebar_.GetSettingText(setting::kWallThickness);
    // The cell still says "Other". Putting the stored text back first means that a cancelled box
    // leaves the row as it was.
    grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn, current);
    const std::optional<QString> value =
        AskWallThickness(this, grid_->GetItemText(row, KtPropertyGridCtrl::kCaptionColumn), current, 1);
    if (!value)
        return;
    // The new value replaces an earlier entered one in the list, so there are never more than
    // three choices.
    grid_->SetCellCombo(row, KtPropertyGridCtrl::kValueColumn, {kAuto, kOther, *value});
    grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn, *value);
    rebar_.SetSettingText(setting::kWallThickness, *value);
    rebar_.ApplyWallSettings();
    RefreshSketch();
    MarkChanged();
}

void CRbStairSub1Dlg::EditWallEnds()
{
    CRbWEdgeCoverDlg dialog(NumberIn(rebar_.GetSettingText(setting::kWallThickness)),
                            NumberIn(rebar_.GetSettingText(setting::kWallEndClearance)), 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    rebar_.SetSettingText(setting::kWallEndClearance, QString::number(dialog.GetEndValue()));
    // Set here as well, since RefreshSketch does not reach the rows when the outline is empty.
    grid_->SetItemText(KeyRow(setting::kWallEndClearance), KtPropertyGridCtrl::kValueColumn,
                       rebar_.GetSettingText(setting::kWallEndClearance));
    rebar_.ApplyWallSettings();
    RefreshSketch();
    MarkChanged();
}

} // namespace kestrane

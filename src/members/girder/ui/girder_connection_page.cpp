/*
 * Edits how the main bars of neighbouring spans meet over the support between them, separately for
 * top and bottom bars. Each grid row is one junction, stored in the faces of the span before it,
 * and the controls beside the grid show the selected rows merged. A click writes the controls to
 * the selected spans, loads them again to show what the rules changed, and then refreshes grid,
 * preview and host. The host owns the girder, which the page fetches anew for each operation.
 */
#include "members/girder/ui/girder_connection_page.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/junctions.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_page_pictures.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/form_dialog.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"

#include <QButtonGroup>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// In a record merged from several spans: their values differ.
constexpr int kDiffering = -1;
/// A separation switched on without a width leaves this much of the girder's width outside it.
constexpr int kBandMargin = 200;
// The lower limit handed to the prompt for a width that is not in the list.
constexpr int kLeastBand = 10;
const QString kBandCaption = u"분리되는 중앙부 폭"_s;
const QString kExcept = u"Except"_s;
const QString kOnly = u"Only"_s;
const QColor kNumberBackground = FromColorRef(0xEEEEEE);
const QSize kBandPictureSize{360, 160};

// What the selected spans have in common at one side of a junction. Kind and length are merged
// independently, so spans of one kind can still differ in length.
struct MergedEnd {
    int kind = kDiffering;
    int length = kDiffering;
};

// The first span sets the values and any later mismatch turns them to -1, which no further real
// value matches: kinds 1, 2, 2 end as -1, not 2.
void Merge(MergedEnd& merged, const JunctionEnd& end, bool first)
{
    const int kind = static_cast<int>(end.condition);
    merged.kind = first || merged.kind == kind ? kind : kDiffering;
    merged.length = first || merged.length == end.anchorage ? end.anchorage : kDiffering;
}

// The position of a radio button is the value of its condition: 0 runs through, 1 is anchored, 2
// is hooked.
JunctionCondition ConditionOf(int kind)
{
    return static_cast<JunctionCondition>(kind);
}

/// Shows how the centre part of a pair of hooks is chosen.
class BandPictureBox : public FormDialog {
public:
    BandPictureBox(bool only, QWidget* parent) : FormDialog(kBandCaption, parent)
    {
        SetContent(MakePicture("bandPicture", DrawBandPicture(only, kBandPictureSize)));
    }
};

} // namespace

CRbGirderSub14Dlg::CRbGirderSub14Dlg(CRbGirderSub1Dlg& host)
    : host_(host), grid_(Make<KtGridCtrl>("connections")), top_(MakeFace(GirderBarKind::Top, "top")),
      bottom_(MakeFace(GirderBarKind::Bottom, "bottom")), reset_(MakeButton("resetConnections", u"초기화"_s))
{
    grid_->CreateGrid({{u"No"_s, 31}, {u"상부근 좌측"_s, 128}, {u"상부근 우측"_s, 128}, {u"하부근 좌측"_s, 128},
                       {u"하부근 우측"_s, 128}});
    grid_->SetListMode(true, true);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    setLayout(Row({Grow(Column({Grow(grid_), Row({reset_, Stretch()})})),
                   Column({LayOutFace(u"상부근"_s, top_), LayOutFace(u"하부근"_s, bottom_), Stretch()})}));
    connect(grid_, &GridView::SelectionChanged, this, [this] {
        // Runs before LoadPage, but both store the selected spans in the preview view; only this
        // one also redraws it.
        RedrawPreview();
        LoadPage();
    });
    connect(reset_, &QPushButton::clicked, this, &CRbGirderSub14Dlg::ResetConnections);
}

// The right side has no button for a bar that runs through, because that choice is made on the
// left and holds for both sides.
CRbGirderSub14Dlg::FaceControls CRbGirderSub14Dlg::MakeFace(GirderBarKind bars, const char* prefix)
{
    const QString name = QLatin1String(prefix);
    auto named = [&](const char* part) { return (name + QLatin1String(part)).toLatin1(); };
    FaceControls face{bars,
                      {MakeRadio(named("LeftThrough").constData(), u"통과"_s),
                       MakeRadio(named("LeftAnchored").constData(), u"정착"_s),
                       MakeRadio(named("LeftHooked").constData(), u"후크"_s)},
                      MakeEdit(named("LeftLength").constData(), 5),
                      {MakeRadio(named("RightAnchored").constData(), u"정착"_s),
                       MakeRadio(named("RightHooked").constData(), u"후크"_s)},
                      MakeEdit(named("RightLength").constData(), 5),
                      MakeCheck(named("Band").constData(), u"분리"_s),
                      MakeList(named("BandWidth").constData(),
                               {kOtherEntry, u"100"_s, u"200"_s, u"300"_s, u"400"_s, u"500"_s}),
                      MakeList(named("BandSide").constData(), {kExcept, kOnly}),
                      MakeButton(named("BandPicture").constData(), u"?"_s)};
    // One group per side keeps the choices apart; radio buttons that merely share a parent would
    // exclude each other across sides and faces.
    auto* left = new QButtonGroup(this);
    for (QRadioButton* radio : face.left) {
        left->addButton(radio);
        // Qt sends `clicked` for the user's action but not for setChecked, so LoadFace can set the
        // buttons without writing to the girder.
        connect(radio, &QRadioButton::clicked, this, &CRbGirderSub14Dlg::OnClicked);
    }
    auto* right = new QButtonGroup(this);
    for (QRadioButton* radio : face.right) {
        right->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, &CRbGirderSub14Dlg::OnClicked);
    }
    connect(face.band, &QCheckBox::clicked, this, &CRbGirderSub14Dlg::OnClicked);
    // Anchorages in whole millimetres; an empty one keeps the span's.
    const QString title = bars == GirderBarKind::Top ? u"상부근"_s : u"하부근"_s;
    face.leftLength->setAccessibleName(title + u" 좌측 정착길이"_s);
    face.rightLength->setAccessibleName(title + u" 우측 정착길이"_s);
    for (QLineEdit* edit : {face.leftLength, face.rightLength}) {
        MarkNumberField(edit, MayBeEmpty(Whole(number_rules::kNotNegative)));
        connect(edit, &QLineEdit::editingFinished, this, &CRbGirderSub14Dlg::OnLengthEdited);
    }
    // `activated` comes only from a choice by the user, so filling these lists in LoadFace does
    // not write back either.
    for (QComboBox* combo : {face.bandWidth, face.bandSide})
        connect(combo, &QComboBox::activated, this, [this] {
            ApplyPage();
            host_.NotifyOptionChanged();
        });
    const bool top = bars == GirderBarKind::Top;
    // The lambda keeps which face it is, not a reference to `face`, since that local is gone when
    // the button is pressed.
    connect(face.bandPicture, &QPushButton::clicked, this, [this, top] { ShowBandPicture(top ? top_ : bottom_); });
    return face;
}

QWidget* CRbGirderSub14Dlg::LayOutFace(const QString& title, const FaceControls& face)
{
    // The empty item stands in the column of the missing through button, so that the anchored and
    // hooked buttons line up on both sides.
    return Group(title, Form({{u"좌측"_s, face.left[0], face.left[1], face.left[2], face.leftLength},
                              {u"우측"_s, LayoutItem(), face.right[0], face.right[1], face.rightLength},
                              {face.band, face.bandWidth, face.bandSide, face.bandPicture}}));
}

// Row r is the junction after span r - 1, and row 0 is the heading. The last span has no junction:
// three spans have rows 1 and 2, for spans 0 and 1.
std::vector<int> CRbGirderSub14Dlg::GetSelectedSpans() const
{
    std::vector<int> spans;
    const RbGirder* girder = host_.GetGirder();
    if (!girder)
        return spans;
    for (const int row : grid_->GetSelectedRows()) {
        if (row >= 1 && row < girder->spans.GetCount())
            spans.push_back(row - 1);
    }
    return spans;
}

// Needs a girder. With `reselect` the rows are built anew, the first is selected and the page
// loaded; without it only the texts are renewed and the selection is put back.
void CRbGirderSub14Dlg::FillGrid(bool reselect)
{
    const RbGirder& girder = *host_.GetGirder();
    const std::vector<int> kept = grid_->GetSelectedRows();
    if (reselect)
        grid_->DeleteNonFixedRows();
    const int rows = std::max(0, girder.spans.GetCount() - 1);
    grid_->SetRowCount(rows + 1);
    for (int i = 1; i <= rows; ++i) {
        const RbGirderSpan& span = girder.spans[i - 1];
        grid_->PutText(i, 0, QString::number(i));
        grid_->SetCellColors(i, 0, kNumberBackground);
        int col = 1;
        // This nesting gives the column order of the headings: top left, top right, bottom left,
        // bottom right.
        for (const GirderBarKind bars : {GirderBarKind::Top, GirderBarKind::Bottom}) {
            for (const GirderSide side : {GirderSide::Left, GirderSide::Right})
                grid_->PutTextFormat(i, col++, u" "_s + span.GetConditionText(bars, side),
                                     Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (reselect) {
        if (rows > 0)
            grid_->SelectRow(1);
        LoadPage();
    } else {
        for (const int row : kept)
            grid_->SelectRow(row, true, true);
    }
    grid_->viewport()->update();
}

void CRbGirderSub14Dlg::LoadPage()
{
    const RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    // The heading plus one row per junction equals the number of spans, with the heading alone for
    // none. On a mismatch FillGrid rebuilds the rows and calls this method again, which then finds
    // the counts equal.
    if (grid_->GetRowCount() != std::max(1, girder->spans.GetCount())) {
        FillGrid(true);
        return;
    }
    const std::vector<int> spans = GetSelectedSpans();
    host_.PreviewView().connectionSpans = spans;
    if (spans.empty()) {
        DisableAll();
        return;
    }
    bool throughAllowed = true;
    // A bar can run through only between spans with equal main bar sizes. One selected junction
    // with different sizes bars the choice for the whole selection, on both faces.
    for (const int index : spans) {
        const RbGirderSpan* next = girder->spans.GetSpan(index + 1);
        if (next && !(girder->spans[index].GetMainBarSize() == next->GetMainBarSize()))
            throughAllowed = false;
    }
    LoadFace(top_, throughAllowed);
    LoadFace(bottom_, throughAllowed);
    // The same condition makes ResetConnections return without doing anything.
    reset_->setEnabled(!girder->IsBarSizeTableCollapsed());
}

void CRbGirderSub14Dlg::DisableAll()
{
    for (const FaceControls* face : {&top_, &bottom_}) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 face->left[0], face->left[1], face->left[2], face->leftLength, face->right[0], face->right[1],
                 face->rightLength, face->band, face->bandWidth, face->bandSide, face->bandPicture})
            control->setEnabled(false);
    }
}

void CRbGirderSub14Dlg::LoadFace(const FaceControls& face, bool throughAllowed)
{
    const RbGirder& girder = *host_.GetGirder();
    MergedEnd left;
    MergedEnd right;
    int band = 0;
    bool first = true;
    for (const int index : GetSelectedSpans()) {
        const SpanFace& stored = *girder.spans[index].FindFace(face.bars);
        Merge(left, stored.leftwards, first);
        Merge(right, stored.rightwards, first);
        band = stored.band;
        first = false;
    }
    face.left[0]->setEnabled(throughAllowed);
    for (int i = 0; i < 3; ++i) {
        face.left[i]->setAutoExclusive(false);
        face.left[i]->setChecked(left.kind == i);
        face.left[i]->setAutoExclusive(true);
        if (i > 0)
            face.left[i]->setEnabled(true);
    }
    // A bar that runs through has no anchorage to show. Differing lengths leave the field empty,
    // and ApplyFace then keeps what each span holds.
    auto lengthText = [](const MergedEnd& end) {
        return end.kind != 0 && end.length >= 0 ? FormatDouble(end.length) : QString();
    };
    face.leftLength->setText(lengthText(left));
    face.leftLength->setEnabled(left.kind > 0);
    for (int i = 0; i < 2; ++i) {
        face.right[i]->setAutoExclusive(false);
        // The right buttons start at anchored, so button i stands for condition i + 1.
        face.right[i]->setChecked(right.kind == i + 1);
        face.right[i]->setAutoExclusive(true);
        // While the bar runs through, the right side follows the left and cannot be chosen.
        face.right[i]->setEnabled(right.kind != 0);
    }
    face.rightLength->setText(lengthText(right));
    face.rightLength->setEnabled(right.kind > 0);

    // Only a pair of hooks can have a separated centre part; ApplyBand drops the value for any
    // other pair.
    const bool hooks = left.kind == 2 && right.kind == 2;
    face.band->setChecked(band != 0);
    face.band->setEnabled(hooks);
    const bool banded = band != 0 && hooks;
    // The size of the value is the width and its sign the side: -300 shows as 300 with "Only", 300
    // as 300 with "Except".
    if (banded) {
        SelectComboNumber(face.bandWidth, std::abs(band));
        face.bandSide->setCurrentIndex(band < 0 ? 1 : 0);
    } else {
        face.bandWidth->setCurrentIndex(-1);
        face.bandSide->setCurrentIndex(-1);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{face.bandWidth, face.bandSide, face.bandPicture})
        control->setEnabled(banded);
}

void CRbGirderSub14Dlg::ApplyPage()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder)
        return;
    for (const int index : GetSelectedSpans()) {
        RbGirderSpan& span = girder->spans[index];
        ApplyFace(span, index, top_);
        ApplyFace(span, index, bottom_);
    }
}

// The order matters: lengths go in under the old conditions, then the conditions change, then a
// changed condition replaces its length with the default, and last the centre part is checked
// against the new conditions.
void CRbGirderSub14Dlg::ApplyFace(RbGirderSpan& span, int index, const FaceControls& face)
{
    RbGirder& girder = *host_.GetGirder();
    SpanFace& stored = *span.FindFace(face.bars);
    // Copies, to tell later which conditions this call changed.
    const JunctionEnd before[2] = {stored.leftwards, stored.rightwards};
    if (stored.leftwards.condition != JunctionCondition::Through) {
        // A text that is no such length stays for OK to refuse.
        if (const std::optional<int> left = ReadWholeField(face.leftLength))
            stored.leftwards.anchorage = *left;
        if (const std::optional<int> right = ReadWholeField(face.rightLength))
            stored.rightwards.anchorage = *right;
    }
    // With no button checked, each span keeps its own condition.
    for (int i = 0; i < 3; ++i) {
        if (face.left[i]->isChecked())
            stored.leftwards.condition = ConditionOf(i);
    }
    // A bar that runs through does so on both sides.
    if (stored.leftwards.condition != JunctionCondition::Through &&
        stored.rightwards.condition != JunctionCondition::Through) {
        for (int i = 0; i < 2; ++i) {
            if (face.right[i]->isChecked())
                stored.rightwards.condition = ConditionOf(i + 1);
        }
    } else {
        // Covers both directions. If the left now runs through, so does the right. If the left has
        // just stopped running through, the right still holds that condition and takes the left's
        // new one, so choosing a hook on the left gives two hooks.
        stored.rightwards.condition = stored.leftwards.condition;
    }
    const int fck = girder.GetFck();
    const RbGirderSpan* next = girder.spans.GetSpan(index + 1);
    // The leftward end is measured with the bars of the next span, the rightward end with those of
    // this one. Without a next span this span's bars serve for both.
    if (stored.leftwards.condition != before[0].condition)
        stored.leftwards.anchorage = GetJunctionLength(stored.leftwards.condition, face.bars,
                                                       next ? next->GetMainBarSize() : span.GetMainBarSize(), fck);
    if (stored.rightwards.condition != before[1].condition)
        stored.rightwards.anchorage =
            GetJunctionLength(stored.rightwards.condition, face.bars, span.GetMainBarSize(), fck);
    ApplyBand(span, face);
}

void CRbGirderSub14Dlg::ApplyBand(RbGirderSpan& span, const FaceControls& face)
{
    SpanFace& stored = *span.FindFace(face.bars);
    // The lists are read only for a centre part that already exists. One switched on by this click
    // has empty lists and gets its width further down.
    if (stored.band != 0) {
        // The stored width stands when the list shows no text.
        int width = std::abs(stored.band);
        if (face.bandWidth->currentText() == kOtherEntry)
            width = PromptComboOtherValue(face.bandWidth, kBandCaption, width, kLeastBand, span.GetWidth());
        else if (!face.bandWidth->currentText().isEmpty())
            width = ParseInt(face.bandWidth->currentText());
        stored.band = face.bandSide->currentText() == kOnly ? -width : width;
    }
    // A girder 500 wide starts with a centre part of 300, stored as positive and so shown as
    // "Except".
    if (face.band->isChecked() && stored.band == 0)
        stored.band = span.GetWidth() - kBandMargin;
    else if (!face.band->isChecked())
        stored.band = 0;
    // Comes last so that it also cancels a width set just above when either side is no longer a
    // hook.
    if (stored.leftwards.condition != JunctionCondition::Hooked || stored.rightwards.condition != JunctionCondition::Hooked)
        stored.band = 0;
}

// Follows the span selection of the host, but only when a single span is chosen; otherwise the
// junctions selected here stay.
void CRbGirderSub14Dlg::OnSpansSelected()
{
    const std::vector<int>& rows = host_.GetSelectedRows();
    if (rows.size() != 1)
        return;
    grid_->SelectRow(kAllRows, false);
    // The host's row 0 corresponds to row 1 here. The last span has no junction, so nothing stays
    // selected and LoadPage disables the controls.
    if (rows.front() + 1 < grid_->GetRowCount())
        grid_->SelectRow(rows.front() + 1);
    LoadPage();
}

void CRbGirderSub14Dlg::RedrawPreview()
{
    host_.PreviewView().connectionSpans = GetSelectedSpans();
    host_.RedrawPreview();
}

// Loading after applying shows consequences of the click, such as the right side following the
// left or a default length filled in.
void CRbGirderSub14Dlg::OnClicked()
{
    ApplyPage();
    LoadPage();
    FillGrid(false);
    RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub14Dlg::OnLengthEdited()
{
    // Texts that are no valid length are gathered before anything else runs, because refilling the
    // grid selects rows again and a changed selection reloads the fields. They are put back
    // afterwards for the user to correct.
    const std::vector<TypedText> typed =
        WrongTypedTexts({top_.leftLength, top_.rightLength, bottom_.leftLength, bottom_.rightLength});
    ApplyPage();
    FillGrid(false);
    RestoreTypedTexts(typed);
    RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub14Dlg::ResetConnections()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder || girder->IsBarSizeTableCollapsed())
        return;
    if (!AskYesNo(this, kProgramCaption, u"모든 연결부를 초기화 합니다."_s))
        return;
    SetJunctionConditions(*girder);
    // Rebuilds the rows and goes back to the first junction, whose new conditions the page then
    // shows.
    FillGrid(true);
    RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub14Dlg::ShowBandPicture(const FaceControls& face)
{
    // The picture follows the side shown in the list at this moment; anything but "Only" gives the
    // other picture.
    BandPictureBox box(face.bandSide->currentText() == kOnly, this);
    box.exec();
}

} // namespace kestrane

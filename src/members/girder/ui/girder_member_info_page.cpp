/*
 * Shows the schedule data of one selected span and lets the user edit the support widths and
 * outer-end ticks at the girder's two ends. LoadPage takes the girder and the selection from the
 * host and hands one type pointer, null when there is no single type to show, to the methods that
 * fill the fields and draw the section. Edits go the other way: a tick or an accepted width box
 * leads to ApplyEnds, which reads the controls back into the span records, and then the host is
 * told. A collapsed size table is a separate mode, in which span 0 is shown and written.
 */
#include "members/girder/ui/girder_member_info_page.h"

#include "base/mixed_value.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/canvas/canvas.h"
#include "schedule/girder_preview.h"
#include "schedule/girder_type.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kInnerEnd = 0;
constexpr int kCentre = 1;
constexpr int kOuterEnd = 2;
constexpr double kMultiEditTextHeight = 20;

// Read-only edit for a value the page displays but does not take back.
QLineEdit* MakeShown(const char* name)
{
    QLineEdit* edit = MakeEdit(name, 6);
    edit->setReadOnly(true);
    return edit;
}

// The lists on this page offer no choice: each is emptied and given at most the one entry that
// describes the shown type. Empty text adds nothing, so the list stays blank whatever `enabled`
// says.
void ShowEntry(QComboBox& combo, const QString& text, bool enabled)
{
    combo.clear();
    if (!text.isEmpty()) {
        combo.addItem(text);
        combo.setCurrentIndex(0);
    }
    combo.setEnabled(enabled);
}

// Blank text stands for a mixed value. ApplyEnds skips blank widths in the collapsed mode, so
// mixed lengths survive until a number is entered.
QString NumberText(int value)
{
    return value == kMixedValue ? QString() : QString::number(value);
}

// Missing end codes give the half-ticked state. Any code other than Inner counts as outer, so
// OuterByMark shows a tick just as Outer does.
Qt::CheckState OuterState(const std::optional<SpanEnds>& ends, GirderSide side)
{
    if (!ends)
        return Qt::PartiallyChecked;
    const SpanEndCode code = side == GirderSide::Left ? ends->left : ends->right;
    return code != SpanEndCode::Inner ? Qt::Checked : Qt::Unchecked;
}

// The way back from a tick yields only Outer or Inner. OuterByMark cannot be made from a box, so
// ApplyEnds has to test for it before it overwrites an end of a selected span.
SpanEndCode OuterCode(bool outer)
{
    return outer ? SpanEndCode::Outer : SpanEndCode::Inner;
}

} // namespace

CRbGirderSub10Dlg::CRbGirderSub10Dlg(CRbGirderSub1Dlg& host)
    : host_(host), section_(Make<KtDrawRect>("section")), mark_(MakeShown("mark")), width_(MakeShown("width")),
      depth_(MakeShown("depth")), floors_(MakeShown("floors")), mainGrade_(MakeList("mainGrade")),
      mainDiameter_(MakeList("mainDiameter")), sideGrade_(MakeList("sideGrade")),
      sideDiameter_(MakeList("sideDiameter")), stirrupGrade_(MakeList("stirrupGrade")),
      stirrupDiameter_(MakeList("stirrupDiameter")), innerSpacing_(MakeList("innerSpacing")),
      centreSpacing_(MakeList("centreSpacing")), outerSpacing_(MakeList("outerSpacing")),
      sideCount_(MakeShown("sideCount")), leftWidthLabel_(MakeLabel("leftWidthLabel", u"폭 = "_s)),
      leftWidth_(MakeEdit("leftWidth", 6)), leftOuter_(MakeCheck("leftOuter", u"외단부"_s)),
      rightWidthLabel_(MakeLabel("rightWidthLabel", u"폭 = "_s)), rightWidth_(MakeEdit("rightWidth", 6)),
      rightOuter_(MakeCheck("rightOuter", u"외단부"_s))
{
    section_->setMinimumSize(160, 140);
    // The width edits cannot be typed in. The event filter turns a left press on them into the
    // input box of AskWidth.
    for (QLineEdit* edit : {leftWidth_, rightWidth_}) {
        edit->setReadOnly(true);
        edit->installEventFilter(this);
    }
    // Members initialise in declaration order, and each end group is declared before the controls
    // it wraps. The groups are therefore built here, once those controls exist.
    leftEnd_ = Group(u"좌측단부"_s, Row({leftWidthLabel_, leftWidth_, leftOuter_}));
    rightEnd_ = Group(u"우측단부"_s, Row({rightWidthLabel_, rightWidth_, rightOuter_}));
    leftEnd_->setObjectName(u"leftEnd"_s);
    rightEnd_->setObjectName(u"rightEnd"_s);

    QGroupBox* member =
        Group(u"부재정보"_s, Form({{u"부호 :"_s, mark_},
                                   {LabelText("SIZE :"), Row({width_, u"X"_s, depth_, Stretch()})},
                                   {u"층 :"_s, floors_}}));
    QGroupBox* bars = Group(u"철근정보"_s,
                            Form({{u"주철근 :"_s, mainGrade_, mainDiameter_},
                                  {u"측면근 :"_s, sideGrade_, sideDiameter_},
                                  {u"스터럽 :"_s, stirrupGrade_, stirrupDiameter_},
                                  {u"측면근 개수 : "_s, sideCount_},
                                  {u"전단근(스터럽) 간격 :"_s,
                                   Row({u"내단"_s, innerSpacing_, u"중앙"_s, centreSpacing_, u"외단"_s,
                                        outerSpacing_})}}));
    setLayout(Row({Grow(section_), Column({member, Row({leftEnd_, rightEnd_}), Stretch()}), Column({bars, Stretch()})}));

    // `clicked` is emitted for user action, not for setChecked or setCheckState, so filling the
    // page does not run the slot.
    connect(leftOuter_, &QCheckBox::clicked, this, &CRbGirderSub10Dlg::OnOuterEndClicked);
    connect(rightOuter_, &QCheckBox::clicked, this, &CRbGirderSub10Dlg::OnOuterEndClicked);
}

// Null covers several cases: no girder, a collapsed size table, or a selection of no row or of
// several. The methods that take the type must accept null. The size is tested before front(),
// which may not be called on an empty vector.
const MbGirderType* CRbGirderSub10Dlg::GetShownType() const
{
    const RbGirder* girder = host_.GetGirder();
    if (!girder || girder->IsBarSizeTableCollapsed() || host_.GetSelectedRows().size() != 1)
        return nullptr;
    return girder->spans.GetType(host_.GetSelectedRows().front());
}

void CRbGirderSub10Dlg::LoadPage()
{
    // The flag is false while the controls are being filled and true afterwards, so true means
    // that a click may be applied.
    inLoad_ = false;
    const MbGirderType* type = GetShownType();
    ShowType(type);
    ShowBars(type);
    // A collapsed table shows the ends of span 0; otherwise the host's selection decides.
    if (host_.GetGirder() && host_.GetGirder()->IsBarSizeTableCollapsed())
        ShowEndsOfMultiEdit();
    else
        ShowEnds();
    DrawSection(type);
    inLoad_ = true;
}

void CRbGirderSub10Dlg::ShowType(const MbGirderType* type)
{
    mark_->setText(type ? type->mark : QString());
    width_->setText(type ? QString::number(type->width) : QString());
    depth_->setText(type ? QString::number(type->depth) : QString());
    floors_->setText(type ? type->GetFloorText() : QString());
}

void CRbGirderSub10Dlg::ShowBars(const MbGirderType* type)
{
    const bool shown = type != nullptr;
    ShowEntry(*mainGrade_, shown ? type->mainBar.GetGradeText() : QString(), shown);
    ShowEntry(*mainDiameter_, shown ? QString::number(type->mainBar.diameter) : QString(), shown);
    ShowEntry(*stirrupGrade_, shown ? type->stirrupBar.GetGradeText() : QString(), shown);
    ShowEntry(*stirrupDiameter_, shown ? QString::number(type->stirrupBar.diameter) : QString(), shown);
    // The arrangement's number serves as a count of usable spacing lists: at 1 only the inner one
    // is enabled, at 2 the centre one as well, at 3 all three. Their text is filled in for any
    // shown type, so at 2 the outer list still displays its spacing, greyed. Without a type the
    // number is 0 and all three are blank and disabled.
    const int arrangement = shown ? static_cast<int>(type->GetBarArrangement()) : 0;
    ShowEntry(*innerSpacing_, shown ? QString::number(type->GetStirrupSpacing(kInnerEnd)) : QString(),
              arrangement > 0);
    ShowEntry(*centreSpacing_, shown ? QString::number(type->GetStirrupSpacing(kCentre)) : QString(),
              arrangement > 1);
    ShowEntry(*outerSpacing_, shown ? QString::number(type->GetStirrupSpacing(kOuterEnd)) : QString(),
              arrangement > 2);
    // A type without side bars gets blank, disabled lists and an empty count rather than a 0.
    const bool sideBars = shown && type->sideBarCount > 0;
    ShowEntry(*sideGrade_, sideBars ? type->sideBar.GetGradeText() : QString(), sideBars);
    ShowEntry(*sideDiameter_, sideBars ? QString::number(type->sideBar.diameter) : QString(), sideBars);
    sideCount_->setText(sideBars ? QString::number(type->sideBarCount) : QString());
}

void CRbGirderSub10Dlg::ShowEndsOfMultiEdit()
{
    const RbGirderSpan& first = host_.GetGirder()->spans[0];
    const SpanLengths lengths = first.GetLengths();
    leftWidth_->setText(NumberText(lengths.leftSupport));
    rightWidth_->setText(NumberText(lengths.rightSupport));
    for (QWidget* widget : std::initializer_list<QWidget*>{leftEnd_, rightEnd_, leftWidth_, rightWidth_,
                                                          leftWidthLabel_, rightWidthLabel_})
        widget->setEnabled(true);
    // A record without end codes makes the boxes three-state and disabled. They then stay half
    // ticked, and ApplyEnds leaves the codes as they are.
    const bool mixed = !first.ends;
    for (QCheckBox* check : {leftOuter_, rightOuter_}) {
        check->setTristate(mixed);
        check->setEnabled(!mixed);
    }
    leftOuter_->setCheckState(OuterState(first.ends, GirderSide::Left));
    rightOuter_->setCheckState(OuterState(first.ends, GirderSide::Right));
}

void CRbGirderSub10Dlg::ShowEnds()
{
    // Clearing comes first so that nothing of the span shown before remains when the block below
    // is skipped. The third state is removed too, as the collapsed mode may have set it.
    leftWidth_->clear();
    rightWidth_->clear();
    for (QCheckBox* check : {leftOuter_, rightOuter_}) {
        check->setTristate(false);
        check->setChecked(false);
    }
    const RbGirder* girder = host_.GetGirder();
    const std::vector<int>& rows = host_.GetSelectedRows();
    // The tests run left to right, so front() is reached only with exactly one row. In a girder of
    // three spans row 0 gives `first`, row 2 gives `last` and row 1 neither; in a girder of one
    // span row 0 gives both.
    const bool one = girder && rows.size() == 1 && girder->spans.IsValidIndex(rows.front());
    const int span = one ? rows.front() : -1;
    const bool first = one && span == 0;
    const bool last = one && span == girder->spans.GetCount() - 1;
    SpanPosition codes;
    const MbGirderType* type = one ? girder->spans.GetType(span) : nullptr;
    if (one && !(type && type->GetBarArrangement() == GirderArrangement::Lintel)) {
        codes = girder->spans.GetPosition(span);
        const SpanLengths lengths = girder->spans[span].GetLengths();
        if (first)
            leftWidth_->setText(QString::number(lengths.leftSupport));
        if (last)
            rightWidth_->setText(QString::number(lengths.rightSupport));
        // The ticks describe the selected span, also one in the middle, while the widths above
        // belong to the girder's own ends.
        leftOuter_->setChecked(codes.left != SpanEndCode::Inner);
        rightOuter_->setChecked(codes.right != SpanEndCode::Inner);
    }
    // An end that is outer by mark locks its box, except at the girder's own end, where the box
    // stays enabled.
    leftOuter_->setEnabled(first || codes.left != SpanEndCode::OuterByMark);
    rightOuter_->setEnabled(last || codes.right != SpanEndCode::OuterByMark);
    // Only the girder's own ends have a width; a group stays usable for its check.
    leftEnd_->setEnabled(first || leftOuter_->isEnabled());
    rightEnd_->setEnabled(last || rightOuter_->isEnabled());
    leftWidth_->setEnabled(first);
    leftWidthLabel_->setEnabled(first);
    rightWidth_->setEnabled(last);
    rightWidthLabel_->setEnabled(last);
}

void CRbGirderSub10Dlg::DrawSection(const MbGirderType* type)
{
    KtDrawLib& canvas = section_->canvas;
    // Emptying first leaves a blank canvas when neither branch below applies, for example with no
    // type.
    canvas.RemoveAll();
    const RbGirder* girder = host_.GetGirder();
    if (girder && girder->IsBarSizeTableCollapsed()) {
        canvas.currentColour = kCanvasGrey;
        // Two zero-length lines mark opposite corners of a 100 by 100 square, and the text sits at
        // its middle, (50, 50).
        canvas.AddLine({0, 0}, {0, 0});
        canvas.AddLine({100, 100}, {100, 100});
        canvas.AddText({50, 50}, u"MULTI-EDIT"_s, kMultiEditTextHeight, kCurrentColour, 0, Keypad::MiddleCentre);
    } else if (const BuildingObject* building = GetCurrentBuilding(); type && building) {
        DrawSectionsOnCanvas(canvas, section_->rect(), building->settings, *type, UcPoint{});
    }
    section_->update();
}

void CRbGirderSub10Dlg::ApplyEnds()
{
    RbGirder* girder = host_.GetGirder();
    if (!girder || girder->spans.IsEmpty())
        return;
    if (girder->IsBarSizeTableCollapsed()) {
        RbGirderSpan& first = girder->spans[0];
        // Blank means mixed and must not be written: toInt gives 0 for empty text, which would
        // overwrite the stored lengths.
        if (!leftWidth_->text().isEmpty())
            girder->spans.SetSupportLength(0, GirderSide::Left, leftWidth_->text().toInt());
        if (!rightWidth_->text().isEmpty())
            girder->spans.SetSupportLength(0, GirderSide::Right, rightWidth_->text().toInt());
        // The codes are set as a pair, so one half-ticked box is enough to keep both.
        if (leftOuter_->checkState() != Qt::PartiallyChecked && rightOuter_->checkState() != Qt::PartiallyChecked)
            first.SetEndCodes(OuterCode(leftOuter_->isChecked()), OuterCode(rightOuter_->isChecked()));
        return;
    }
    const std::vector<int>& rows = host_.GetSelectedRows();
    if (rows.size() != 1 || !girder->spans.IsValidIndex(rows.front()))
        return;
    const int span = rows.front();
    const SpanPosition codes = girder->spans.GetPosition(span);
    RbGirderSpan& record = girder->spans[span];
    // Two separate ifs, since the only span of a one-span girder is first and last at once.
    // SetEndCodes takes both ends, so each block passes the other end's current code through; the
    // second thus keeps a left code that the first has just set. An end that is outer by mark
    // keeps its code whatever the tick says.
    if (span == 0) {
        girder->spans.SetSupportLength(span, GirderSide::Left, leftWidth_->text().toInt());
        if (codes.left != SpanEndCode::OuterByMark)
            record.SetEndCodes(OuterCode(leftOuter_->isChecked()), record.GetRightEndCode());
    }
    if (span == girder->spans.GetCount() - 1) {
        girder->spans.SetSupportLength(span, GirderSide::Right, rightWidth_->text().toInt());
        if (codes.right != SpanEndCode::OuterByMark)
            record.SetEndCodes(record.GetLeftEndCode(), OuterCode(rightOuter_->isChecked()));
    }
}

void CRbGirderSub10Dlg::OnOuterEndClicked()
{
    // Clicks count only on a filled page. ResetPage clears the flag as well, so later clicks are
    // dropped until the next LoadPage.
    if (!inLoad_)
        return;
    ApplyEnds();
    // Reloading after the write makes the boxes show what the records hold, even where ApplyEnds
    // did not take the tick.
    LoadPage();
    host_.NotifyOptionChanged();
}

void CRbGirderSub10Dlg::OnWidthEdited()
{
    // No reload is needed here: AskWidth has already put the new text into the edit, and ApplyEnds
    // reads it from there.
    ApplyEnds();
    host_.RedrawPreview();
    host_.NotifyOptionChanged();
}

void CRbGirderSub10Dlg::AskWidth(QLineEdit& edit, const QString& caption)
{
    CSetDlg box(InputMode::Text, caption, edit.text(), this);
    // The width of the support at that end, in whole millimetres; the box refuses the rest.
    box.number = Whole(number_rules::kNotNegative);
    // Anything but acceptance keeps the old text and stores nothing.
    if (box.exec() != QDialog::Accepted)
        return;
    edit.setText(box.value.trimmed());
    // After the box has gone, as a command of the page.
    QTimer::singleShot(0, this, &CRbGirderSub10Dlg::OnWidthEdited);
}

bool CRbGirderSub10Dlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, as only a mouse event may be read as a QMouseEvent.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && edit->isEnabled() && (edit == leftWidth_ || edit == rightWidth_)) {
            // The title of the clicked end's group becomes the caption of the box. Returning true
            // afterwards swallows the press, so the edit itself does not handle it.
            AskWidth(*edit, edit == leftWidth_ ? leftEnd_->title() : rightEnd_->title());
            return true;
        }
    }
    return GirderTabPage::eventFilter(watched, event);
}

} // namespace kestrane

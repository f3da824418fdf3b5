/*
 * Edits the list of column types. ShowFields fills the controls from the shown type, and
 * StoreFields takes them back into the edit buffer and rebuilds the bar items when shape or size
 * changed. The sub pages for main bars, side bars and stirrups hold no type of their own:
 * BindSubPage points them at the one being shown or stored. Handlers that change the fields work
 * only outside Browse and store before they refresh, or the refresh would overwrite fresh entries.
 * The grade, shape and schedule commands work on the list itself and run only in Browse.
 */
#include "dialogs/member-settings/lists/column/column_list_page.h"

#include "base/number_parse.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "dialogs/member-settings/lists/column/column_outline_pick.h"
#include "dialogs/member-settings/lists/column/column_shape_editor.h"
#include "geometry/extents.h"
#include "widgets/application_services.h"
#include "dialogs/member-settings/lists/column/column_list_menus.h"
#include "dialogs/member-settings/lists/column/column_main_bar_page.h"
#include "dialogs/member-settings/lists/column/column_side_bar_page.h"
#include "dialogs/member-settings/lists/column/column_stirrup_page.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "platform/strings.h"
#include "schedule/column_pictures.h"
#include "schedule/column_ties.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace kestrane {
namespace {

const QString kFirstMark = u"C1"_s;
constexpr int kFirstFloor = 1;
// A side of a box or a circle that has no bars gets this many.
constexpr int kFewestSideBars = 4;
// The tab whose selected items the picture highlights.
constexpr int kStirrupTab = 2;
const QString kGradeButtonText = u"강종 재설정"_s;
const QString kShapeButtonText = u"형상/길이"_s;

} // namespace

CSetMbColumnDlg::CSetMbColumnDlg(QWidget* parent)
    : TypedListPage(parent), box_(MakeRadio("boxRadio", u"박스 타입"_s)),
      round_(MakeRadio("roundRadio", u"원형 타입"_s)), polygon_(MakeRadio("polygonRadio", u"이형 타입"_s)),
      sizeX_(MakeEdit("sizeXEdit", 6)), sizeY_(MakeEdit("sizeYEdit", 6)),
      sizeLabel_(MakeLabel("sizeCross", u"X"_s)), pickOutline_(MakeButton("pickOutline", u"형상정의  >>"_s)),
      shapeDetail_(MakeButton("shapeDetail", u"배근형상 상세"_s)), tabs_(Make<QTabBar>("detailTabs")),
      details_(Make<QStackedWidget>("detailPages")), mainBars_(Make<CSetMbColumnSub1Dlg>("mainBarPage")),
      sideBars_(Make<CSetMbColumnSub2Dlg>("sideBarPage")), stirrups_(Make<CSetMbColumnSub3Dlg>("stirrupPage")),
      preview_(Make<KtDrawRect>("sectionPreview"))
{
}

CSetMbColumnDlg::~CSetMbColumnDlg()
{
    // The edit buffer goes before the tabs; an edit that loses the focus as the page goes must not store
    // into it.
    mainBars_->BindSubPage(nullptr, nullptr);
    sideBars_->BindSubPage(nullptr, nullptr);
    stirrups_->BindSubPage(nullptr, nullptr);
}

// The list.

MbColumnList& CSetMbColumnDlg::ListOf(MemberSchedules& schedules) const
{
    return schedules.columns;
}

MbColumnType CSetMbColumnDlg::MakeDefaultType() const
{
    MbColumnType type;
    type.Reset(kFirstMark, kFirstFloor);
    return type;
}

// The copy drops scheduleBarCount and keeps everything else.
MbColumnType CSetMbColumnDlg::CopyForAdd(const MbColumnType& type) const
{
    MbColumnType copy = type;
    copy.scheduleBarCount.reset();
    return copy;
}

SettingsSection CSetMbColumnDlg::ListSection() const
{
    return SettingsSection::ColumnTypes;
}

void CSetMbColumnDlg::CommitBuffer(std::optional<int> index)
{
    // The buffer is cleaned before the base class commits it, so the list receives the cleaned
    // type. Without an index the buffer is passed on untouched.
    MbColumnType& buffer = TypedBuffer();
    // Only a polygon places bars in further rows and along its sides.
    if (index && !buffer.IsPolygon()) {
        buffer.barCounts[1].RemoveAll();
        buffer.barCounts[2].RemoveAll();
        buffer.ClearSidePositions();
        buffer.outline = {};
    }
    TypedListPage::CommitBuffer(index);
}

// The schedule commands.

bool CSetMbColumnDlg::CanScanSchedule() const
{
    // The application may leave this service unset, and the command is then unavailable.
    return GetScheduleServices().startScan != nullptr;
}

bool CSetMbColumnDlg::CanOutputSchedule() const
{
    return GetScheduleServices().drawTable != nullptr;
}

void CSetMbColumnDlg::ScanSchedule()
{
    if (CanScanSchedule() && GetEditMode() == EditMode::Browse)
        ScanFromGallery(*this, MemberKind::Column, u"기둥 일람표"_s);
}

void CSetMbColumnDlg::OutputSchedule()
{
    if (GetEditMode() == EditMode::Browse)
        DrawScheduleTable(*this, MemberKind::Column);
}

// The fields.

QLayout* CSetMbColumnDlg::MakeFields()
{
    preview_->setMinimumSize(300, 240);
    // The order matters: the tab number is used directly as the page number, so these pages must
    // follow the order of the tabs in SetupTabs, with the stirrups at kStirrupTab.
    details_->addWidget(mainBars_);
    details_->addWidget(sideBars_);
    details_->addWidget(stirrups_);
    SetupTabs(!wizardMode);
    // Entries on the tab being left are stored first, as the refresh fills the controls from the
    // type again. In Browse there is no edit to store.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        if (GetEditMode() != EditMode::Browse)
            StoreControls(false);
        details_->setCurrentIndex(tab);
        RefreshShown();
    });
    // clicked comes only from the user, so the setChecked calls in ShowFields do not count as a
    // change of kind.
    for (QRadioButton* radio : {box_, round_, polygon_})
        connect(radio, &QRadioButton::clicked, this, &CSetMbColumnDlg::OnKindClicked);
    connect(pickOutline_, &QPushButton::clicked, this, &CSetMbColumnDlg::OnPickOutline);
    connect(shapeDetail_, &QPushButton::clicked, this, &CSetMbColumnDlg::OpenShapeEditor);
    sizeX_->setAccessibleName(u"단면"_s);
    sizeY_->setAccessibleName(u"단면 (Y)"_s);
    MarkNumberField(sizeX_, Whole(number_rules::kLength));
    // A second side left empty or 0 makes a square.
    MarkNumberField(sizeY_, MayBeEmpty(Whole(number_rules::kNotNegative)));
    // textEdited reports typing but not setText, so filling the fields does not mark the page as
    // modified. The value itself is stored later, when the field is left.
    for (QLineEdit* edit : {sizeX_, sizeY_}) {
        connect(edit, &QLineEdit::textEdited, this, [this] { MarkModified(); });
        connect(edit, &QLineEdit::editingFinished, this, &CSetMbColumnDlg::OnSizeLeft);
    }
    connect(mainBars_, &CSetMbColumnSub1Dlg::Changed, this, &CSetMbColumnDlg::OnDetailChanged);
    connect(sideBars_, &CSetMbColumnSub2Dlg::Changed, this, &CSetMbColumnDlg::OnDetailChanged);
    connect(stirrups_, &CSetMbColumnSub3Dlg::Changed, this, &CSetMbColumnDlg::OnDetailChanged);
    connect(stirrups_, &CSetMbColumnSub3Dlg::Redraw, this, [this] { RedrawPreview(); });
    connect(mainBars_, &CSetMbColumnSub1Dlg::Redraw, this, [this] { RedrawPreview(); });
    connect(sideBars_, &CSetMbColumnSub2Dlg::Refill, this, [this] { RefreshShown(); });
    return Column({Row({u"타입 :"_s, box_, round_, polygon_, Stretch()}),
                   Row({u"단면 :"_s, sizeX_, sizeLabel_, sizeY_, pickOutline_, shapeDetail_, Stretch()}), Grow(preview_), tabs_, details_});
}

// head is null when there is no single type to show; the size fields are then empty and no kind is
// checked. A round column shows its one size in the first field, and a polygon swaps the size
// fields for the two outline buttons.
void CSetMbColumnDlg::ShowFields(const MbType* head)
{
    const auto* type = static_cast<const MbColumnType*>(head);
    const bool editing = GetEditMode() != EditMode::Browse;
    const bool sized = type && !type->IsPolygon();
    sizeX_->setText(sized ? QString::number(type->sizeX) : QString());
    sizeY_->setText(type && type->IsBox() ? QString::number(type->sizeY) : QString());
    sizeY_->setEnabled(type && type->IsBox());
    const bool polygon = type && type->IsPolygon();
    for (QWidget* size : std::initializer_list<QWidget*>{sizeX_, sizeLabel_, sizeY_})
        size->setVisible(!polygon);
    pickOutline_->setVisible(polygon);
    pickOutline_->setEnabled(editing);
    shapeDetail_->setVisible(polygon);
    shapeDetail_->setEnabled(editing);
    // An auto-exclusive group does not let its checked button be unchecked, so exclusivity is
    // lifted while the states are set; otherwise a null type could not clear all three.
    for (QRadioButton* radio : {box_, round_, polygon_})
        radio->setAutoExclusive(false);
    box_->setChecked(type && type->IsBox());
    round_->setChecked(type && type->IsRound());
    polygon_->setChecked(type && type->IsPolygon());
    for (QRadioButton* radio : {box_, round_, polygon_})
        radio->setAutoExclusive(true);
    // In Browse only the button of the shown kind stays enabled, so the kind can be read but not
    // switched.
    box_->setEnabled(editing || (type && type->IsBox()));
    round_->setEnabled(editing || (type && type->IsRound()));
    polygon_->setEnabled(editing || polygon);
    BindDetails(type);
    RedrawPreview();
}

// Points the sub pages at the shown type, or at null together with the selected types, from which
// the bar pages can show what the selection has in common. The const is cast away because the same
// pointer serves for storing during an edit.
void CSetMbColumnDlg::BindDetails(const MbColumnType* shown)
{
    auto* type = const_cast<MbColumnType*>(shown);
    std::vector<const MbColumnType*> selection;
    if (!type) {
        for (const int row : Grid().GetSelectedRows()) {
            // Grid rows count from 1 and the list from 0, so row 1 is the list's first type. Rows
            // outside the list are skipped.
            if (row >= 1 && row <= TypeCount())
                selection.push_back(&GetList()[row - 1]);
        }
    }
    mainBars_->BindSubPage(type, &GetSourceSettings(), selection);
    sideBars_->BindSubPage(type, &GetSourceSettings(), selection);
    stirrups_->BindSubPage(type, &GetSourceSettings());
    mainBars_->Fill();
    sideBars_->Fill();
    // The stirrup page is filled only while it is in front; switching to its tab refreshes and so
    // fills it then.
    if (tabs_->currentIndex() == kStirrupTab)
        stirrups_->Fill();
}

void CSetMbColumnDlg::SetFieldsEditable(bool editable)
{
    for (QLineEdit* edit : {sizeX_, sizeY_})
        SetEditEditable(edit, editable);
    mainBars_->SetEditable(editable);
    sideBars_->SetEditable(editable);
    stirrups_->SetEditable(editable);
}

// With no button checked the kind falls back to Rectangle.
SectionKind CSetMbColumnDlg::CheckedKind() const
{
    if (round_->isChecked())
        return SectionKind::Circle;
    return polygon_->isChecked() ? SectionKind::General : SectionKind::Rectangle;
}

// Moves all controls into the edit buffer. The sub pages store first, while the buffer still has
// its old shape; then come the size, the kind and the defaults that the kind needs, and last the
// bar items, which are built from all of these. It always reports success.
bool CSetMbColumnDlg::StoreFields(bool)
{
    MbColumnType& type = TypedBuffer();
    // The sub pages may still be bound to another type, so they are pointed at the buffer before
    // they store.
    mainBars_->BindSubPage(&type, &GetSourceSettings());
    sideBars_->BindSubPage(&type, &GetSourceSettings());
    mainBars_->Store();
    sideBars_->Store();
    const bool resized = type.SetSize(ParseInt(sizeX_->text()), ParseInt(sizeY_->text()));
    const SectionKind before = type.shape;
    type.shape = CheckedKind();
    if (type.IsBox()) {
        // A size of 400 by 0 becomes 400 by 400. A side without bars then gets 4, while counts
        // already given stay.
        if (type.sizeY == 0)
            type.sizeY = type.sizeX;
        for (const int side : {kColumnSideX, kColumnSideY}) {
            if (type.GetBarCount(side) == 0)
                type.SetBarCount(side, kFewestSideBars);
        }
    } else if (type.IsRound()) {
        // A circle keeps its diameter in both sizes, so the second follows the first field
        // whenever the kind or the size changes.
        if (type.shape != before || resized)
            type.sizeY = type.sizeX = ParseInt(sizeX_->text());
        if (type.GetBarCount(0) == 0)
            type.SetBarCount(0, kFewestSideBars);
    }
    const bool newKind = type.shape != before;
    if (newKind || resized) {
        // Items of another kind of section do not fit the new one and are dropped before the
        // rebuild. After a mere change of size they stay, and BuildBarItems starts from them. The
        // extra lines go in both cases.
        if (newKind)
            type.barItems.RemoveAll();
        BuildBarItems(type, GetSourceSettings(), false);
        type.extraLines.RemoveAll();
    }
    return true;
}

void CSetMbColumnDlg::OnKindClicked()
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    StoreControls(false);
    RefreshShown();
    MarkModified();
}

// Lets the user pick an outline in the drawing, then opens the shape editor on it. It needs a live
// CAD link and an edit in progress.
void CSetMbColumnDlg::OnPickOutline()
{
    if (GetEditMode() == EditMode::Browse || !theCore || !theCore->GetLink().CheckLink())
        return;
    StoreControls(false);
    RunInCadContext(this, [this] {
        // The window is hidden to uncover the drawing. It may be destroyed during the pick, so the
        // guarded pointer is tested before it is shown again.
        QPointer<QWidget> host = window();
        host->hide();
        const std::optional<PickedColumnOutline> picked =
            DefineOutlineFromCad(theCore->GetLink(), TypedBuffer(), GetSourceSettings(), -1);
        if (host)
            host->show();
        if (!picked)
            return;
        // Kept for OpenShapeEditor, which needs the place of the outline in the drawing and the
        // bar size that was picked.
        pendingOutline_ = {GetExtents(picked->points).Center(), picked->barSize};
        RefreshShown();
        MarkModified();
        // Queued, so that the editor opens only after this function and the CAD context around it
        // have ended.
        QMetaObject::invokeMethod(this, &CSetMbColumnDlg::OpenShapeEditor, Qt::QueuedConnection);
    });
}

void CSetMbColumnDlg::OpenShapeEditor()
{
    if (GetEditMode() == EditMode::Browse)
        return;
    StoreControls(false);
    MbColumnType& type = TypedBuffer();
    CSetMbColumnPolyDlg editor(&type, GetSourceSettings(), this);
    // Taken out as it is used, so opening the editor later with the button does not reuse an old
    // pick. The outline is moved to its place in the drawing: with the centre at (1000, 500), the
    // point (-200, 300) becomes (800, 800).
    if (pendingOutline_) {
        const auto [centre, barSize] = *std::exchange(pendingOutline_, std::nullopt);
        editor.barSize = barSize;
        for (const UcPoint& p : type.outline)
            editor.outlinePoints.Add({p.x + centre.x, p.y + centre.y, p.z});
    }
    QPointer<QWidget> host = window();
    host->hide();
    // The editor holds a pointer to the buffer's type, so the fields are refreshed whatever the
    // answer, but only OK counts as a modification.
    const bool changed = editor.exec() == QDialog::Accepted;
    if (host)
        host->show();
    RefreshShown();
    if (changed)
        MarkModified();
}

// Shows the size as it was stored, for example a second side left at 0 that now equals the first.
// Typing has already marked the page as modified.
void CSetMbColumnDlg::OnSizeLeft()
{
    if (IsFilling() || GetEditMode() == EditMode::Browse)
        return;
    StoreControls(false);
    RefreshShown();
}

// Redraws the picture without refilling the sub pages, so the controls the user is working in are
// left alone.
void CSetMbColumnDlg::OnDetailChanged()
{
    RedrawPreview();
    MarkModified();
}

void CSetMbColumnDlg::SelectTab(int tab)
{
    tabs_->setCurrentIndex(tab);
}

void CSetMbColumnDlg::SetupTabs(bool withStirrupTab)
{
    // Removing and adding tabs would emit currentChanged, whose handler stores and refreshes. As
    // the signal is blocked, the page in front has to be set by hand below when the stirrup tab is
    // left out.
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    tabs_->addTab(u"주근 / 대근"_s);
    tabs_->addTab(u"표면근 정보"_s);
    if (withStirrupTab)
        tabs_->addTab(u"스터럽 상세"_s);
    else
        details_->setCurrentIndex(tabs_->currentIndex());
}

void CSetMbColumnDlg::RedrawPreview()
{
    KtDrawLib& canvas = preview_->canvas;
    canvas.RemoveAll();
    // Without a single shown type the canvas stays empty. Stirrup items are highlighted only while
    // their tab is in front.
    if (const MbColumnType* type = ShownTyped()) {
        const std::vector<int> items =
            tabs_->currentIndex() == kStirrupTab ? stirrups_->SelectedItems() : std::vector<int>();
        DrawColumnPreview(canvas, preview_->rect(), *type, GetSourceSettings(), items);
    }
    preview_->update();
}

void CSetMbColumnDlg::Shown(int subPage)
{
    TypedListPage::Shown(subPage);
    CaptionExtraButtons(kGradeButtonText, kShapeButtonText);
}

void CSetMbColumnDlg::PressExtraButton(ExtraButton button)
{
    // These commands change the working list directly, past the edit buffer, so they are refused
    // while a type is being edited.
    if (GetEditMode() != EditMode::Browse)
        return;
    const bool changed = button == ExtraButton::First ? ChooseColumnGrades(*this) : ChooseColumnShapes(*this);
    if (!changed)
        return;
    RefillGrid();
    MarkModified();
}

} // namespace kestrane

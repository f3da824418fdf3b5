// The area rebar dialog's life: made with its area object, opened beside the drawing, and ended by OK,
// which draws the bars for good, or by Cancel, which leaves the drawing as it was.
#include "shop/area/ui/area_rebar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/link_modes.h"
#include "settings/cover_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_dialog_pictures.h"
#include "shop/area/ui/draw_type_dialog.h"
#include "widgets/application_services.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QPainter>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// The member kind and face of a new area drawing: a slab's bottom bars.
constexpr int kNewDrawingKind = 3;
const QString kNewDrawingName = u"MF1"_s;

/// The building's standard cover of area bars, on all four sides.
void TakeStandardCover(VyShopRect& area)
{
    // Without current settings the area keeps the covers it already has.
    if (const StdSettingsDB* settings = GetCurrentSettings()) {
        const int cover = settings->covers[Cover::FootingThird];
        area.coverStart = area.coverEnd = area.coverSideLast = area.coverSideFirst = cover;
    }
}

/// The registry destroys the dialog, which must first have left the handler of its own button.
void CloseLater(int dialogId)
{
    // The lambda captures the number and not the dialog, so it holds no pointer that could dangle
    // by the time the event loop runs it.
    QMetaObject::invokeMethod(
        qApp, [dialogId] { Services().CloseModeless(dialogId); }, Qt::QueuedConnection);
}

} // namespace

CShopRectRebarDlg::CShopRectRebarDlg(AreaDialogVariant variant, std::unique_ptr<VyShopRect> area,
                                     QWidget* parent)
    : FormDialog(GetAreaDialogTraits(variant).caption, parent), variant_(variant),
      area_(area                                ? std::move(area)
            : variant == AreaDialogVariant::Mat ? std::make_unique<VyShopMatRect>()
                                                : std::make_unique<VyShopRect>()),
      ui_(std::make_unique<AreaDialogControls>())
{
    setObjectName(u"areaRebarDialog"_s);
    // These defaults are written over an area passed in as well, so a caller that wants other
    // values must set them after construction.
    area_->name = kNewDrawingName;
    area_->SetMemberKindCode(kNewDrawingKind);
    area_->head.barKind = kShopBottomFace;
    area_->head.multiplierCode = 0;
    area_->head.uBarMode = UBarMode::Ordinary;
    area_->head.headText.clear();
    area_->UpdateEndLengths(false);
    TakeStandardCover(*area_);
    // A link that came with the given area is kept.
    if (!area_->link)
        area_->link = &GetCadLink();
    if (const BuildingObject* building = GetCurrentBuilding()) {
        presets_.SetBuilding(*building);
        presets_.Load();
    }
    // The controls must exist before their signals can be connected.
    BuildControls();
    ConnectControls();
}

CShopRectRebarDlg::~CShopRectRebarDlg()
{
    ErasePreview();
}

void CShopRectRebarDlg::ErasePreview()
{
    UcCadLink* link = area_->link;
    // Nothing was drawn, or the host cannot be reached: there is nothing that could be erased.
    if ((marks_.empty() && area_->drawnHandle.IsNone()) || !link || !link->CheckLink())
        return;
    // Another drawing holds none of the preview.
    if (!IsOverItsDrawing(false))
        return;
    // Marks go by their own ids. Without marks, what was drawn after `drawnHandle` goes, limited
    // to the temporary layer so that later entities on other layers stay.
    if (!marks_.empty()) {
        EraseEnts(*link, EntSet(EntIdSpan(marks_)));
        marks_.clear();
    } else if (!area_->drawnHandle.IsNone()) {
        EraseEntsAfter(*link, area_->drawnHandle, {.layers = kTemporaryLayer});
    }
}

void CShopRectRebarDlg::OpenOverDrawing()
{
    // When the host does not answer, `cadView_` stays as it was, `None` for a new dialog, and
    // `IsOverItsDrawing` then accepts whatever drawing is shown.
    if (area_->link && area_->link->PingCad())
        cadView_ = area_->link->GetCadViewWnd();
    Services().OpenModeless(this, GetTraits().dialogId);
}

bool CShopRectRebarDlg::IsOverItsDrawing(bool warn) const
{
    if (cadView_ == EndpointToken::None)
        return true;
    // With no drawing open the host says that it is not ready; in another drawing the bars are refused.
    if (warn && !area_->link->CheckLink(true))
        return false;
    return hosted_.CheckSameDrawing(cadView_, warn);
}

void CShopRectRebarDlg::UpdateEndLengths()
{
    if (VyShopMatRect* mat = GetMat())
        mat->UpdateMatEndLengths();
    else
        area_->UpdateEndLengths(false);
}

bool CShopRectRebarDlg::IsFlatMember() const
{
    // Only the last two digits decide, so 103 counts as 3.
    switch (area_->GetMemberKindCode() % 100) {
    case 1:
    case 3:
    case 5:
    case 15:
        return true;
    default:
        return false;
    }
}

void CShopRectRebarDlg::OnInitDialog()
{
    // A filled preset list shows that `InitControls` has already run. With no presets the list
    // stays empty, and the controls are filled here once more while the state is still `Filling`.
    if (ready_ == AreaDialogReady::Filling && ui_->presetList->count() == 0)
        InitControls();
}

void CShopRectRebarDlg::InitControls()
{
    AreaDialogControls& ui = *ui_;
    // Set before the lists are filled, so that the changes made by the filling are not taken for
    // the user's.
    ready_ = AreaDialogReady::Filling;
    FillPresetList();
    FillLists();

    if (VyShopMatRect* mat = GetMat())
        mat->SetAllFaces(mat->currentKind);
    if (variant_ != AreaDialogVariant::Area) {
        ShowIf(ui.mergeGroup, true);
        ShowIf(ui.bentGroup, true);
    } else {
        // In an arc band the merge of changing bars takes the place of the bent bars.
        ShowIf(ui.mergeGroup, IsArcRegion());
        ShowIf(ui.bentGroup, !IsArcRegion());
        // With a drawn group, or without width, there is no alternate arrangement.
        if (GetEditedCount() > 0 || !area_->HasWidth()) {
            area_->alternate = shop_alternate::kOff;
            ShowIf(ui.alternateCheck, false);
        }
        if (IsPolylineCountLayout() && GetEditedCount() <= 1)
            setWindowTitle(u"폴리라인 배근"_s);
    }
    // Comes after the branch above, which may have switched the alternate arrangement off.
    ShowAlternateRow(area_->alternate != shop_alternate::kOff);
    ShowPage(page_);
    PlaceSplitChecks();
}

void CShopRectRebarDlg::FillPresetList()
{
    AreaDialogControls& ui = *ui_;
    // Clearing, adding and selecting would otherwise signal a changed choice, as if the user had
    // picked a preset.
    const QSignalBlocker blocker(ui.presetList);
    ui.presetList->clear();
    for (const VyShopData& preset : presets_.presets)
        ui.presetList->addItem(preset.name);
    const int count = static_cast<int>(presets_.presets.size());
    ui.presetList->setEnabled(count > 0);
    ui.usePreset->setEnabled(count > 0);
    // A reference, so the corrected index is stored in the area too. With three presets an index
    // of 3 becomes `kShopNotSet`, and so does a valid index whose preset no longer matches the
    // area's values; `kShopValueDiffers` passes the range check unchanged.
    int& index = area_->presetIndex;
    if (index != kShopValueDiffers && (index < 0 || index >= count))
        index = kShopNotSet;
    if (index >= 0 && !presets_.presets[static_cast<std::size_t>(index)].IsSamePreset(*area_))
        index = kShopNotSet;
    ui.presetList->setCurrentIndex(index >= 0 ? index : -1);
}

void CShopRectRebarDlg::UpdateTypePicture()
{
    int flags = area_->IsTopFace() ? shop_type::kTopFace : 0;
    if (area_->hook180)
        flags |= shop_type::kHalfTurnHooks;
    // Groups with differing end types are pictured as straight; the area's own value is not
    // touched.
    const int type = area_->endType == kShopValueDiffers ? shop_end::kStraight : area_->endType;
    ui_->typeButton->setIcon(DrawShopTypePicture(type, flags, kTypePictureSize));
    ui_->typeButton->setIconSize(kTypePictureSize);
}

void CShopRectRebarDlg::ShowPage(int page)
{
    // Remembered so that `InitControls` can show the same page again.
    page_ = page;
    ui_->pages->setCurrentIndex(page);
    if (ui_->tabs->currentIndex() != page)
        ui_->tabs->setCurrentIndex(page);
}

void CShopRectRebarDlg::paintEvent(QPaintEvent* event)
{
    FormDialog::paintEvent(event);
}

void CShopRectRebarDlg::accept()
{
    // A click that arrives in the middle of a preview is only noted, since closing now would end
    // the dialog under the running drawing.
    if (previewing_) {
        pendingClose_ = PendingClose::Accept;
        return;
    }
    // The fields are checked before `ReadControls` takes them into the area. Each check from here
    // on returns with the dialog still open, so the user can correct the input.
    if (!CheckNumberFields(this))
        return;
    ReadControls();
    const AreaDialogControls& ui = *ui_;
    // An empty or unreadable count is taken as 0 and refused like a typed 0. The check applies
    // only while counting is switched on and the field can be edited.
    if (!IsAbsent(ui.countCheck) && ui.countCheck->isChecked() && ui.countEdit->isEnabled() &&
        ReadCtrlInt(ui.countEdit).value_or(0) <= 0) {
        SelectCtrlText(ui.countEdit);
        return;
    }
    // One sump pit at most.
    if (variant_ == AreaDialogVariant::Mat && area_->openingsOn == 1 &&
        area_->openingEndMode == shop_opening_end::kSumpPit && area_->boundary.GetCount() > 2) {
        ShowMessageBoxAt(this, kProgramCaption, u"집수정 2개 이상 배근은 지원하지 않습니다."_s, MessageIcon::Error);
        return;
    }
    const StdSettingsDB* settings = GetCurrentSettings();
    const auto kind = static_cast<MemberKind>(area_->GetSettingsKind());
    // Passed over without settings or with a negative grade. An unregistered size is no hard stop:
    // the user may answer Yes and go on.
    if (settings && area_->barSize.grade >= 0 &&
        !settings->IsGradeAllowed(area_->barSize, kind, GetCurrentBuildingView()->GetCurrentFloorNo())) {
        const Answer answer = ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::UnregisteredBarSize),
                                               MessageIcon::Error, MessageButtons::YesNo);
        if (answer != Answer::Yes)
            return;
    }
    if (!IsOverItsDrawing(true))
        return;
    RunInCadContext(this, [this] { FinishInCad(); });
}

void CShopRectRebarDlg::FinishInCad()
{
    // Read before the final drawing, so that nothing `Preview` does to the selection can change
    // the answer.
    const bool newDrawing = GetEditedCount() == 0;
    Preview(true);
    if (newDrawing) {
        SaveKindSettings();
        // The drawing scale is common to the area kinds; a polygon keeps its own.
        if (variant_ == AreaDialogVariant::Area)
            ShareScaleWithKinds();
    }
    // The base class is named on purpose: a plain `accept()` would call the override again and
    // start its checks anew.
    QDialog::accept();
    CloseLater(GetTraits().dialogId);
}

void CShopRectRebarDlg::reject()
{
    if (previewing_) {
        pendingClose_ = PendingClose::Reject;
        return;
    }
    // Over another drawing the user is asked first, and a No keeps the dialog open.
    if (!IsOverItsDrawing(false) && !hosted_.AskYesNo(GetMessageText(Message::AskQuitOtherDrawing)))
        return;
    RunInCadContext(this, [this] { CancelInCad(); });
}

void CShopRectRebarDlg::CancelInCad()
{
    // The edited groups are shown again as they were, in their own drawing only.
    if (GetEditedCount() > 0 && IsOverItsDrawing(false))
        area_->ApplyToGroups(0, nullptr);
    QDialog::reject();
    CloseLater(GetTraits().dialogId);
}

} // namespace kestrane

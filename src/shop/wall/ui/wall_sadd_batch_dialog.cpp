/*
 * Lays shear reinforcement over several selected groups of vertical wall bars at once, from storey
 * values the user edits. Open runs the command menu first; the dialog appears only if the user
 * picks vertical bar groups, while the other two items hand a start point to the dialog for a
 * single set. The picked groups live in vert_, which also serves as the reader: each ReadFromGroup
 * replaces its current wall, so calls that depend on a group must follow its read. The final
 * redraw lays and draws the sets. The same class also serves as a plain modal form for the values,
 * told apart by besideDrawing_.
 */
#include "shop/wall/ui/wall_sadd_batch_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "records/link_modes.h"
#include "schedule/wall_type.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/ui/wall_sadd_dialog.h"
#include "shop/wall/ui/wall_sadd_pictures.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/wall_shop_settings.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QLabel>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kTitle = u"벽체 전단보강"_s;
const QString kCommandTitle = u"[벽체 전단보강]"_s;
const QStringList kMenuItems = {u"1. 수직근 선택"_s, u"2. 보강근 2P"_s, u"3. 보강근 3P/4P"_s};
const QStringList kMenuKeywords = {u"1."_s, u"2."_s, u"3."_s};
const QString kSelectionKeywords = u" |1. 2. 3."_s;
const QSize kStoreyPictureSize(200, 170);
const QSize kOffsetsPictureSize(110, 110);
/// What a dialog that no command registered passes as its id.
constexpr int kUnregistered = 0;
constexpr int kFirstOffset = 10;
constexpr int kLastOffset = 200;
constexpr int kOffsetStep = 10;

/// The item of the previous run, offered first when the command starts without one.
int rememberedItem = CShopWallSAddBatchDlg::kVerticalBarsItem;

// Offers plain distances in steps of 10 and two entries relative to the bar spacing, S and S / 2,
// which are stored as the special values kOneSpacing and kHalfSpacing.
QComboBox* MakeOffsetList(const char* name)
{
    return MakeNumberList(name, Steps(kFirstOffset, kLastOffset, kOffsetStep), {},
                          {{u"S"_s, kOneSpacing}, {u"S / 2"_s, kHalfSpacing}});
}

// Floor 1 stands in when there is no current building view.
int CurrentFloor()
{
    const BuildingView* building = GetCurrentBuildingView();
    return building ? building->GetCurrentFloorNo() : 1;
}

bool IsShearOnInSchedule()
{
    return GetWallOption(WallOption::WallScheduleShowSAdd) != 0;
}

} // namespace

// Beside the drawing the dialog is modeless and carries kDialogId, which Open looks for; otherwise
// it is modal and passes kUnregistered.
CShopWallSAddBatchDlg::CShopWallSAddBatchDlg(UcCadLink& link, QWidget* parent, bool besideDrawing)
    : WallShopDialog(kTitle, besideDrawing ? kDialogId : kUnregistered, link, parent),
      besideDrawing_(besideDrawing), settingsPath_(GetWallShopCfgPath(kShearBatchSettingsName)),
      storeyEdit_(MakeEdit("storeyEdit", 6)), slabEdit_(MakeEdit("slabEdit", 6)),
      spacingLabel_(MakeLabel("spacingLabel", u"수평근 배근간격"_s)),
      spacingEdit_(MakeEdit("spacingEdit", 6)),
      ratioList_(MakeChoiceList("ratioList", {{u"Auto"_s, ShearTierRatio::Auto},
                                              {u"1 : 1"_s, ShearTierRatio::OneToOne},
                                              {u"2 : 1"_s, ShearTierRatio::TwoToOne},
                                              {u"3 : 1"_s, ShearTierRatio::ThreeToOne}})),
      offsetsPicture_(MakePicture("offsetsPicture")), topList_(MakeOffsetList("topList")),
      bottomList_(MakeOffsetList("bottomList")), storeyPicture_(MakePicture("storeyPicture"))
{
    // A first set of values for the current floor. TakeVerticalBarGroups replaces it with the
    // values of the groups' own floor.
    values_ = ShearStoreyValues::ForFloor(CurrentFloor(), settingsPath_);
    setModal(!besideDrawing);
    BuildLayout();
    MarkNumberField(storeyEdit_, Whole(number_rules::kLength));
    // Walls without a slab above have none.
    MarkNumberField(slabEdit_, Whole(number_rules::kNotNegative));
    spacingEdit_->setAccessibleName(spacingLabel_->text());
    MarkNumberField(spacingEdit_, Whole(number_rules::kSpacing));
}

CShopWallSAddBatchDlg::~CShopWallSAddBatchDlg() = default;

void CShopWallSAddBatchDlg::BuildLayout()
{
    storeyPicture_->setFixedSize(kStoreyPictureSize);
    offsetsPicture_->setFixedSize(kOffsetsPictureSize);
    // Beside the drawing the tier ratio takes the place of the spacing, which the member list gives.
    QWidget* spacing = Panel(Row({spacingEdit_, ratioList_}));
    SetContent(Row(
        {storeyPicture_,
         Column({Form({{u"층고"_s, storeyEdit_}, {u"슬라브(보춤)"_s, slabEdit_}, {spacingLabel_, spacing}}),
                 Row({offsetsPicture_, Column({topList_, Stretch(), bottomList_})}), Stretch()})}));
    // Both fields are always built and share one form row, and the mode decides which of them is
    // seen.
    spacingEdit_->setVisible(!besideDrawing_);
    ratioList_->setVisible(besideDrawing_);
}

// Returns the dialog that is already open, a new one that holds its groups, or null. Null does not
// mean failure: it is also the result when a single set was passed to its own dialog.
CShopWallSAddBatchDlg* CShopWallSAddBatchDlg::Open(UcCadLink& link, int mode, QWidget* parent)
{
    if (auto* open = qobject_cast<CShopWallSAddBatchDlg*>(FindOpen(kDialogId)))
        return open;
    CloseRegistered(kDialogId);
    auto* dialog = new CShopWallSAddBatchDlg(link, parent);
    // With shear bars switched off in the schedule, a start at the vertical bars, or without an
    // item, is turned into the two-corner item. A mode beyond the first item is kept.
    if (dialog->RunCommandMenu(IsShearOnInSchedule() || mode > kVerticalBarsItem ? mode : kTwoCornersItem))
        return dialog;
    // The dialog has not been shown at this point, so it is deleted directly and the focus goes
    // back to the CAD window.
    delete dialog;
    GiveFocusToCad(link);
    return nullptr;
}

// True only when bar groups were taken and the dialog is on screen. Open deletes the dialog on
// false, so nothing may keep a pointer to it on those paths.
bool CShopWallSAddBatchDlg::RunCommandMenu(int param)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink())
        return false;
    const bool shearOn = IsShearOnInSchedule();
    // A parameter below the first item means that none was given, and the remembered one is used.
    // A parameter above the last item is held to kFacePointsItem.
    int item =
        std::clamp(param >= kVerticalBarsItem ? param : rememberedItem, kVerticalBarsItem, kFacePointsItem);
    std::optional<UcPoint> start;
    for (;;) {
        ShowCommandBar(link, kCommandTitle, kMenuItems, item);
        if (item == kVerticalBarsItem) {
            TagGroupSelection picked =
                SelectTagGroups(link, {.keywords = kSelectionKeywords, .several = true});
            // Menu keywords come back shifted by kTagGroupKeywordBase: base + 2 switches to item
            // 2, and the loop then shows the bar again with that item.
            if (picked.keyword > kTagGroupKeywordBase) {
                item = picked.keyword - kTagGroupKeywordBase;
                continue;
            }
            if (!picked) {
                CloseCommandBar(link);
                return false;
            }
            // A selection that cannot be read asks again with the same item.
            if (vert_.ReadSelection(link, picked.tags, false))
                break;
            continue;
        }
        const PointReply reply = GetPointKeywords(
            link, {.prompt = GetMessageText(Message::PickStartPoint), .snap = kSnapEndAndIntersection},
            kMenuKeywords);
        if (!reply) {
            CloseCommandBar(link);
            return false;
        }
        if (reply.point) {
            start = reply.point;
            break;
        }
        // The vertical bars cannot be chosen from here while the schedule leaves shear bars off.
        // The item stays as it was and the point is asked for again.
        if (reply.keyword == kVerticalBarsItem && !shearOn)
            MessageBox(link, GetMessageText(Message::WallShearBarsUnset));
        else
            item = reply.keyword;
    }
    CloseCommandBar(link);
    if (item != kVerticalBarsItem) {
        // The single set goes to its own dialog; this one is not needed.
        if (CShopWallSAddDlg::OpenNewSet(link, item, *start, parentWidget()))
            rememberedItem = item;
        return false;
    }
    if (!TakeVerticalBarGroups())
        return false;
    rememberedItem = kVerticalBarsItem;
    ShowOverCad();
    return true;
}

// Keeps the groups whose schedule entry has a shear ratio and requires them all to be on one
// floor, since the dialog holds a single set of storey values. Groups on floors 3, 3 and 4 are
// refused.
bool CShopWallSAddBatchDlg::TakeVerticalBarGroups()
{
    UcCadLink& link = GetLink();
    std::vector<int> floors;
    std::vector<UcEnt*> dropped;
    // Runs backwards so that erasing a group does not shift those still to be visited.
    for (int i = static_cast<int>(vert_.groups.size()) - 1; i >= 0; --i) {
        UcEnt& marker = vert_.selectedMarkers[i];
        TagRecord& group = vert_.groups[static_cast<std::size_t>(i)];
        const MbWallRebar* entry = vert_.ReadFromGroup(&marker, &group) ? vert_.GetScheduleRebar() : nullptr;
        if (entry && entry->GetShearVRatio() != 0) {
            floors.push_back(vert_.floor);
        } else {
            // The markers are only noted here and deleted after the loop. Deleting them now would
            // change the list that the remaining indexes and the noted pointers refer to.
            // Afterwards groups and markers match by index again, which LaySets relies on.
            dropped.push_back(&marker);
            vert_.groups.erase(vert_.groups.begin() + i);
        }
    }
    vert_.selectedMarkers.DeleteEntities(dropped);
    if (floors.empty()) {
        MessageBox(link, u"%1\n\n%2"_s.arg(GetMessageText(Message::CannotDefineRebar),
                                           GetMessageText(Message::WallShearBarsUnset)));
        return false;
    }
    if (std::ranges::any_of(floors, [&](int floor) { return floor != floors.front(); })) {
        MessageBox(link, GetMessageText(Message::MembersOfOtherFloor));
        return false;
    }
    // Reached only after both refusals, so neither of them has a highlight to take back.
    HighlightEnts(link, EntSet(vert_.selectedMarkers.GetHandles()), HighlightMode::On);
    values_ = ShearStoreyValues::ForFloor(floors.front(), settingsPath_);
    SetEditMode(static_cast<int>(vert_.groups.size()));
    return true;
}

void CShopWallSAddBatchDlg::InitControls()
{
    offsetsPicture_->setPixmap(DrawHorzBarOffsetsPicture(kOffsetsPictureSize));
    storeyPicture_->setPixmap(DrawShearStoreyPicture(kStoreyPictureSize));
}

void CShopWallSAddBatchDlg::UpdateControls()
{
    // The state is Filling while the fields are set, which tells these changes from the user's
    // own, and returns to Ready at the end.
    SetEditState(WallEditState::Filling);
    storeyEdit_->setText(NumberText(values_.storeyHeight));
    slabEdit_->setText(NumberText(values_.slabDepth));
    spacingEdit_->setText(NumberText(values_.horizontalSpacing));
    SetListValue(ratioList_, static_cast<int>(values_.ratio));
    SetListValue(topList_, values_.topOffset);
    SetListValue(bottomList_, values_.bottomOffset);
    SetEditState(WallEditState::Ready);
}

void CShopWallSAddBatchDlg::ReadControls(QWidget*)
{
    ReadNumber(storeyEdit_, values_.storeyHeight);
    ReadNumber(slabEdit_, values_.slabDepth);
    // Only the visible one of the two fields is read; the value behind the hidden one stays as
    // loaded. A list without a value likewise leaves the old one in place.
    if (!besideDrawing_)
        ReadNumber(spacingEdit_, values_.horizontalSpacing);
    else if (const std::optional<int> ratio = GetListValue(ratioList_))
        values_.ratio = static_cast<ShearTierRatio>(*ratio);
    if (const std::optional<int> top = GetListValue(topList_))
        values_.topOffset = *top;
    if (const std::optional<int> bottom = GetListValue(bottomList_))
        values_.bottomOffset = *bottom;
}

void CShopWallSAddBatchDlg::showEvent(QShowEvent* event)
{
    // The modal form fills itself here, before the base class handles the event, and moves to
    // position_ if one was set.
    if (!besideDrawing_) {
        InitControls();
        UpdateControls();
        if (!position_.isNull())
            move(position_);
    }
    WallShopDialog::showEvent(event);
}

bool CShopWallSAddBatchDlg::CommitEdit()
{
    // Values edited in the modal form are not written to the settings file.
    if (besideDrawing_)
        values_.SaveSettings(settingsPath_);
    return true;
}

// The modal form goes straight to QDialog::accept, past the handling in WallShopDialog. A field
// that fails its check keeps the form open with values_ unchanged.
void CShopWallSAddBatchDlg::accept()
{
    if (besideDrawing_) {
        WallShopDialog::accept();
        return;
    }
    if (!CheckNumberFields(this))
        return;
    ReadControls(nullptr);
    QDialog::accept();
}

void CShopWallSAddBatchDlg::reject()
{
    if (besideDrawing_)
        WallShopDialog::reject();
    else
        QDialog::reject();
}

void CShopWallSAddBatchDlg::RedrawPreview(bool final)
{
    // Calls before the final one draw nothing, so there is no preview to clean up.
    if (final && besideDrawing_)
        LaySets();
}

// Builds one set for each group and sends them all in a single draw. A group that cannot be read,
// has no matching wall type or gives no layout is skipped, and the others are still drawn.
void CShopWallSAddBatchDlg::LaySets()
{
    UcCadLink& link = GetLink();
    vert_.cadLink = &link;
    std::vector<UcEntList> crossingGroups;
    UcArrayTemplate<UcEntId> crossingHandles;
    UcArrayTemplate<int> crossingKinds;
    std::vector<UcEntList> otherWalls;
    // The neighbours are searched once for the whole selection; inside the loop
    // CollectCrossingGroups then works from these lists for the group just read.
    vert_.FindNeighbourGroups(link, crossingGroups, crossingHandles, crossingKinds, otherWalls);
    UcEntList drawn;
    for (std::size_t i = 0; i < vert_.groups.size(); ++i) {
        TagRecord& group = vert_.groups[i];
        if (!vert_.ReadFromGroup(&vert_.selectedMarkers[static_cast<int>(i)], &group))
            continue;
        CollectCrossingGroups(vert_, crossingGroups, crossingHandles, crossingKinds);
        VyShopWallSAdd set;
        if (!FillFromWallType(values_, set, vert_.GetMemberType(), vert_.floor))
            continue;
        // The dots of the vertical bars carry no records: the group's whole drawing is read for them.
        const UcEntId handle = vert_.selectedMarkers[static_cast<int>(i)].firstRelated;
        const std::optional<UcEntList> bars =
            handle.IsNone() ? std::nullopt
                            : ReadGroupEnts(link, handle, {}, {EntKind::LwPolyline, EntKind::Polyline});
        // A group without a related drawing, or whose drawing could not be read, arrives here as
        // an empty optional.
        if (bars && set.LayFromVerticalBars(vert_, *bars, &link))
            drawn.Append(set.maker);
    }
    SendDrawingEnv(link);
    // An empty result gives no warning; the warning is for a draw that the host refused.
    if (!drawn.IsEmpty() && !DrawEntList(link, drawn))
        ShowWarning(this, kProgramCaption, kDrawFailedText);
    // Runs after a failed draw too, so the highlight does not outlive the command.
    EndSelection();
}

void CShopWallSAddBatchDlg::RestoreGroups()
{
    // No set is drawn before the final redraw, so giving up has only the selection to end.
    EndSelection();
}

void CShopWallSAddBatchDlg::EndSelection()
{
    UcCadLink& link = GetLink();
    // One group alone would only be shown again: its highlight goes here.
    HighlightEnts(link, EntSet(vert_.selectedMarkers.GetHandles()), HighlightMode::Off);
    vert_.RegenerateSelection(link, static_cast<int>(RegenerateMode::Cancel), nullptr);
}

} // namespace kestrane

// The command menu of the wall horizontal-bar dialog: the wall picked in the drawing, its name and link to
// the member list, the drawings picked for editing, and the utilities that change many drawings at once.
#include "shop/wall/ui/wall_hbar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/building_lookup.h"
#include "core/command_selection.h"
#include "core/notices.h"
#include "geometry/dbl_line.h"
#include "geometry/polygon.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/schedule_building.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/wall_horz_edits.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

using T = VyShopWallHorzType;

const QString kCommandTitle = QStringLiteral("[벽체 수평근]");
const QString kMirrorTitle = QStringLiteral("[벽체 Mirror]");
// Item n stands at index n - 1. RunMenuItem shows the text after the first blank as the running
// command, so each text must keep its number and one blank in front.
const QStringList kMenuItems = {u"1. 수평근 2P"_qs,     u"2. 수평근 3P/4P"_qs,    u"3. 층 변경"_qs,
                                u"4. Mirror 복사"_qs,   u"5. 수직근->수평근"_qs,  u"6. 배근단수 추가"_qs,
                                u"7. Poly/Arc 벽체"_qs, u"8. 기타 유틸리티 .."_qs};
// One keyword for each menu item in the same order, since the number of the keyword is used as the
// item.
const QStringList kMenuKeywords = {u"1."_qs, u"2."_qs, u"3."_qs, u"4."_qs,
                                   u"5."_qs, u"6."_qs, u"7."_qs, u"8."_qs};
// Entry n, counted from 1, becomes the item 80 + n, and RunUtility switches on these numbers: 81,
// 82, 84, 86 and 87. The "#" entries are separators that take up 83 and 85, so an entry inserted
// or removed here shifts the cases there.
const QStringList kUtilities = {
    u"UBAR폭 일괄변경"_qs, u"UBAR폭 선택변경"_qs, u"#"_qs, u"UBAR 길이변경"_qs, u"#"_qs,
    u"HOOP폭 일괄변경"_qs, u"HOOP폭 선택변경"_qs};
const QString kFacePrompt = QStringLiteral("\n>> Select face <Ctrl Key:4P input> :");
const QString kDefaultName = QStringLiteral("W1");
const QString kStar = QStringLiteral("*");
const QString kThicknessPrompt = QStringLiteral("\n>> 변경할 대상의 벽체두께를 선택하십시오. : <%1> ");
const QString kWidthPrompt = QStringLiteral("\n>> 변경할 폭의 값을 입력하십시오. <Enter: %1> : ");
const QString kCapLengthChoicePrompt = QStringLiteral("\n>> 변경할 대상의 UBAR 길이를 선택하십시오. : <%1> ");
const QString kCapLengthPrompt = QStringLiteral("\n>> UBAR 길이를 입력하십시오. <Enter: %1> : ");
constexpr int kFoundationFloorNo = 999;
constexpr int kMemberNotice = 1;
constexpr int kBuildingMismatchNotice = 14;
constexpr int kOtherBuildingNotice = 15;
constexpr int kNoticeDelay = 200;
/// Why a picked drawing cannot be edited linked.
constexpr int kMissingType = 1;
constexpr int kOtherBuilding = 100;
/// 0, as Enter gives, stands for the spacing of each selected wall.
constexpr NumberRule kSpacingOrAllRule = number_rules::kNotNegative;
/// The levels added to each wall; a drawn wall has no fewer levels than its own.
constexpr NumberRule kAddedLevelsRule = number_rules::kCount;

// Run-wide: the menu's last choice and the utilities' last answers.
int lastChoice = CShopWallHBarDlg::kTwoCornersItem;
int lastCapWidth = 130;
int lastCapLength = 400;

// Empty when no building has this id; EditSelected then tells the mismatch without a name.
QString BuildingNameOf(int id)
{
    const BuildingObject* building = FindBuildingById(id);
    return building ? building->GetName() : QString();
}

// The command is posted and not run here, so the caller can finish first; without theCore nothing
// is posted.
void PostCommand(QWidget* target, int command, int param)
{
    if (theCore)
        theCore->PostCadRequestLater(target, command, param, 0);
}

QString JoinValues(const std::vector<int>& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(u", "_qs);
}

/// One of `values`, listed in the prompt.
std::optional<int> ChooseValue(UcCadLink& link, const QString& prompt, const std::vector<int>& values)
{
    return InputChoice(link, prompt.arg(JoinValues(values)), values);
}

// `last` is what Enter answers. It takes the new value only when one was given, so a cancelled
// input leaves the earlier answer for the next run.
std::optional<int> AskCapValue(UcCadLink& link, const QString& prompt, int& last)
{
    const std::optional<int> value =
        InputInt(link, prompt.arg(last), last, Between(kMinCapValue, kMaxCapValue, true));
    if (!value)
        return std::nullopt;
    last = *value;
    return value;
}

// A refused drawing is told at once, the count with a delay. A run that changed nothing shows no
// count.
void TellChanged(const HorzEditResult& result)
{
    if (result.drawRefused)
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
    if (result.changed > 0)
        PostDeferredMessage(FormatMessageText(Message::CountMembersChanged, QString::number(result.changed)),
                            kNoticeDelay);
}

// True when the bars of either face have a second diameter that is set and differs from the first:
// 10 and 13 alternate, while 10 and 10 or 10 and 0 do not.
bool HasAlternatePair(const MbWallRebar& entry)
{
    const auto alternate = [](int first, int second) { return second > 0 && second != first; };
    return alternate(entry.horzInnerDia, entry.horzInnerDia2) ||
           alternate(entry.horzOuterDia, entry.horzOuterDia2);
}

} // namespace

// Returns true only when the dialog is to be used for a new wall or for the picked drawings. The
// menu items that run as commands or utilities return false, as do the cancelled picks.
bool CShopWallHBarDlg::RunCommandMenu(int param)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink())
        return false;
    if (param == kEditSelected)
        return EditSelected();
    if (GetDrawingEnvironment().GetBool(DrawingOption::WallDbCheck))
        wall_.dbBuildingId = CurrentBuildingId();
    // A parameter from kTwoCornersItem up is the menu item itself; a lower one starts with the way
    // of drawing that was used last.
    int choice =
        param >= kTwoCornersItem ? param : (lastChoice < kFacePointsItem ? kTwoCornersItem : lastChoice);
    std::optional<UcPoint> start;
    // The menu stays up while a wall is about to be drawn. A keyword for the other way of drawing
    // switches to it and asks again, a point ends the loop as the start of the wall, and the
    // keyword of a later item leaves the loop without a point. A later item given by the parameter
    // skips the loop.
    while (choice == kTwoCornersItem || choice == kFacePointsItem) {
        ShowCommandBar(link, kCommandTitle, kMenuItems, choice);
        const PointReply reply =
            GetPointKeywords(link, {.prompt = GetMessageText(Message::PickStartPoint)}, kMenuKeywords);
        if (!reply) {
            lastChoice = choice;
            CloseCommandBar(link);
            return false;
        }
        if (reply.point) {
            start = reply.point;
            break;
        }
        if (reply.keyword == kUtilitiesItem) {
            // The fourth entry gives 8 * 10 + 4 = 84, which ends the loop. A cancelled menu, a
            // separator or a number outside the list falls back to two corners, and the point is
            // asked for again.
            const std::optional<int> item = CommandBarMenu(link, kUtilities);
            choice = item && *item >= 1 && *item <= static_cast<int>(kUtilities.size()) &&
                             kUtilities[*item - 1] != u"#"_qs
                         ? kUtilitiesItem * 10 + *item
                         : kTwoCornersItem;
            continue;
        }
        choice = reply.keyword;
    }
    CloseCommandBar(link);
    // Only the two ways of drawing are remembered, so a command or utility chosen once does not
    // start by itself the next time.
    lastChoice = choice <= kFacePointsItem ? choice : kTwoCornersItem;
    return RunMenuItem(choice, start);
}

bool CShopWallHBarDlg::RunMenuItem(int item, const std::optional<UcPoint>& start)
{
    UcCadLink& link = GetLink();
    if (item >= kFirstUtility && item <= kLastUtility)
        return RunUtility(item);
    // Used by the items that run as commands of their own. The command is posted, the tag handle
    // is cleared so that wall_ no longer refers to a drawing, and false keeps this dialog from
    // opening.
    const auto runCommand = [&](const QString& title, int command, int param) {
        // The section from the second word on drops the number: "3. 층 변경" is shown as "층 변경".
        ShowCommandBarItem(link, title, kMenuItems[item - 1].section(u' ', 1));
        PostCommand(this, command, param);
        wall_.tagHandle = UcEntId();
        return false;
    };
    switch (item) {
    case kFloorChangeItem:
        return runCommand(kCommandTitle, wall_shop_command::kWallFloorChange, 1);
    case kMirrorItem:
        return runCommand(kMirrorTitle, wall_shop_command::kWallMirror, 1);
    case kConversionItem:
        return runCommand(kCommandTitle, wall_hbar_command::kConversion, 0);
    case kAddLevelsItem:
        return runCommand(kCommandTitle, wall_hbar_command::kAddLevels, 0);
    case kBoundaryItem: {
        ShowCommandBarItem(link, kCommandTitle, kMenuItems[item - 1].section(u' ', 1));
        std::optional<UcDblLine> faces = PickRegion(link, RegionMethod::BoundaryAndFace);
        if (!faces)
            return false;
        // The boundary may be found in either direction. When the first face does not run
        // counter-clockwise, the sides are swapped and both faces reversed together, so that they
        // still run the same way.
        if (!IsPolygonCCW(faces->first.ToOffsetPoints())) {
            faces->SwapSides();
            faces->first.Reverse();
            faces->second.Reverse();
        }
        return StartNewDrawing(*faces);
    }
    default: {
        PointRequest request;
        // The point already given at the menu is the base of the pick.
        if (start)
            request.base = *start;
        if (item == kFacePointsItem)
            request.prompt = kFacePrompt;
        const std::optional<UcDblLine> faces = PickRegion(
            link, item == kFacePointsItem ? RegionMethod::FourPoints : RegionMethod::Rectangle, request);
        return faces && StartNewDrawing(*faces);
    }
    }
}

// Takes the picked faces to a record ready for the dialog. The order matters: the name decides
// whether the link to the member list holds, the faces must be set before the values are loaded,
// and the lengths are compared last. False means that no dialog follows: the name was cancelled,
// or both sets of an alternating arrangement were drawn at once.
bool CShopWallHBarDlg::StartNewDrawing(UcDblLine faces)
{
    UcCadLink& link = GetLink();
    SendDrawingEnv(link);
    FitDblLineEnds(link, faces);
    OutlinePreview outline(link);
    outline.DrawPreview(faces.GetDividedOutline(kPickedOutlineSpacing));
    VyShopWallHorz previous;
    wall_.MergeForEdit(previous, true);
    if (const BuildingObject* building = GetCurrentBuilding())
        wall_.floor = building->GetCurrentFloorNo();
    // The name proposed is the last one used, else the first mark in the comma-separated list of
    // the floor ("W3, W4" proposes W3), else kDefaultName.
    QString proposal = wall_.lastWallName;
    if (proposal.isEmpty()) {
        if (const StdSettingsDB* settings = GetCurrentSettings())
            proposal = settings->GetTypeMarkList(MemberKind::Wall, wall_.floor).section(u',', 0, 0).trimmed();
    }
    if (proposal.isEmpty())
        proposal = kDefaultName;
    std::optional<QString> name = InputText(link, proposal);
    if (!name)
        return false;
    if (IsLinked()) {
        const int thickness = static_cast<int>(faces.GetWidth(true));
        // A linked wall must be found by name, floor and thickness; the mark found replaces the
        // typed name. If there is none, the user is told and the drawing goes on without a link,
        // with one trailing star removed: "W1*" becomes "W1". On kFoundationFloorNo no search is
        // made, so such a wall always goes on without a link.
        const std::optional<QString> found = wall_.floor == kFoundationFloorNo
                                                 ? std::nullopt
                                                 : FindWallMarkOnFloor(*name, wall_.floor, thickness);
        if (found) {
            name = *found;
        } else {
            ShowMessageByCode(nullptr, -kMemberNotice, *name, wall_.floor);
            wall_.dbBuildingId = T::kNotLinked;
            if (name->endsWith(kStar))
                name->chop(1);
        }
    }
    wall_.lastWallName = *name;
    wall_.wallName = *name;
    wallLength_ = static_cast<int>(std::lround(faces.GetCenterCurve().GetLength()));
    // Kept to see below whether setting the faces changed the end code or the layer gap.
    const int oldCode = wall_.endCode;
    const int oldGap = wall_.layerGap;
    wall_.SetFacesAndNormalize(faces, false);
    if (IsLinked()) {
        // Loading from the member list may overwrite the covers, so those already set are put back
        // afterwards. The layer gap and the end dimensions are updated only then, so that they
        // work with the restored covers.
        const std::array covers = {wall_.cover1, wall_.cover2, wall_.endCoverStart, wall_.endCoverEnd};
        wall_.UpdateForFloor();
        wall_.LoadFromMemberDb(true, 0);
        wall_.cover1 = covers[0];
        wall_.cover2 = covers[1];
        wall_.endCoverStart = covers[2];
        wall_.endCoverEnd = covers[3];
        wall_.UpdateLayerGap();
        wall_.UpdateEndDims(wall_end::kBoth);
        wall_.ApplySingleLayer(false);
        // The overhangs and sameFaces are taken over from the previous record only for the same
        // name on the same floor; another wall keeps what was loaded.
        if (wall_.GetPlainName() == previous.GetPlainName() && wall_.floor == previous.floor) {
            for (int T::*field :
                 {&T::overhangOn1Start, &T::overhangOn2Start, &T::overhangOn1End, &T::overhangOn2End,
                  &T::overhang1Start, &T::overhang2Start, &T::overhang1End, &T::overhang2End, &T::sameFaces})
                wall_.*field = previous.*field;
        }
    } else if (wall_.singleLayer > 0) {
        wall_.singleLayer = -1;
        wall_.ApplySingleLayer(true);
        wall_.UpdateEndDims(wall_end::kBoth);
    } else if (wall_.endCode == 21 || wall_.endCode != oldCode || wall_.layerGap != oldGap) {
        // Without a link, end dimensions already set are kept while the end code and the gap stay
        // the same; end code 21 has them updated each time.
        wall_.UpdateEndDims(wall_end::kBoth);
    }
    // Counts that the user fixed are not recalculated.
    if (wall_.fixedCount == 0)
        wall_.UpdateCounts();
    // Mode 1 means that the two faces have different lengths. With sameFaces at 1 the second face
    // first takes the lengths of the first, so the mode stays 0.
    lengthMode_ = 0;
    if (wall_.sameFaces == 1) {
        wall_.orderLength2 = wall_.orderLength1;
        wall_.startLength2 = wall_.startLength1;
    } else if (wall_.orderLength1 != wall_.orderLength2 || wall_.startLength1 != wall_.startLength2) {
        lengthMode_ = 1;
    }
    outline.ErasePreview();
    if (const MbWallRebar* entry = wall_.GetMemberRebar()) {
        // The entry of the member list has the last word over the sameFaces carried over above.
        wall_.sameFaces = entry->horzSameFaces ? 1 : 0;
        if (!entry->horzSameFaces && HasAlternatePair(*entry)) {
            // An alternating arrangement is drawn as its two sets, each loaded while linked.
            for (const int set : {1, 2}) {
                // The link is set again for each load and cut before the drawing is made, so both
                // sets are placed without a link. The tag offset is on for the second set only.
                wall_.dbBuildingId = CurrentBuildingId();
                wall_.LoadFromMemberDb(true, set);
                wall_.dbBuildingId = T::kNotLinked;
                wall_.tagShape = set == 1 ? 0 : wall_.tagShape;
                wall_.tagOffsetOn = set == 2 ? 1 : 0;
                RedrawPreview(true);
            }
            PostDeferredMessage(GetMessageText(Message::AlternatingSetsPlaced), kNoticeDelay);
            return false;
        }
    }
    ShowOverCad();
    // The record can change after the dialog was shown; any answer but 0 brings the controls and
    // the drawing up to date.
    if (wall_.OfferNoCapFromDb(link) != 0) {
        UpdateControls();
        Redraw(false, nullptr);
    }
    return true;
}

// Opens drawings that were picked before the command. Each group is also read into a record of its
// own, to find faces with different lengths and links that no longer hold. With a bad link, a
// single drawing is edited without its link and a notice follows; two or more are not edited at
// all.
bool CShopWallHBarDlg::EditSelected()
{
    UcCadLink& link = GetLink();
    UcEntList picked = TakeCommandSelection();
    if (!wall_.SelectFromEnts(link, picked)) {
        TellNoGroupRead();
        return false;
    }
    const int count = static_cast<int>(wall_.selPaths.size());
    SetEditMode(count);
    const int current = CurrentBuildingId();
    int problem = 0;
    VyShopWallHorz problemRecord;
    for (const TagRecord& group : wall_.selPaths) {
        VyShopWallHorz read;
        // A group without a marker or with data that cannot be read is passed over.
        if (!group.marker || !read.ReadXData(*group.marker))
            continue;
        if (read.sameFaces == 0 &&
            (read.orderLength1 != read.orderLength2 || read.startLength1 != read.startLength2))
            lengthMode_ = 1;
        const int id = read.dbBuildingId;
        // The first problem found is the one told, but the loop goes on because the lengths of the
        // remaining groups still count for lengthMode_.
        if (id == T::kNotLinked || problem != 0)
            continue;
        if (!IsOwnLink(id, current)) {
            problem = kOtherBuilding;
        } else if (!FindWallTypeOnFloor(read.wallName, read.floor)) {
            problem = kMissingType;
        }
        if (problem != 0) {
            // Copies just the VyShopWallHorzType part of the record, which is enough for the
            // building, name and floor in the notices.
            static_cast<VyShopWallHorzType&>(problemRecord) = read;
            wall_.dbBuildingId = T::kNotLinked;
        }
    }
    const QString buildingName = BuildingNameOf(problemRecord.dbBuildingId);
    if (problem != 0 && count >= 2) {
        if (problem == kOtherBuilding) {
            if (buildingName.isEmpty())
                ShowMessageByCode(nullptr, -kBuildingMismatchNotice);
            else
                ShowMessageByCode(nullptr, -kOtherBuildingNotice, buildingName);
            MessageBox(link, GetMessageText(Message::FloorChangeUpdatesBuildingCode));
        } else {
            ShowMessageByCode(nullptr, -kMemberNotice, problemRecord.GetPlainName(), problemRecord.floor);
        }
        // The selection was already taken up by wall_, so the drawings are redrawn to end the
        // editing before the command stops.
        wall_.RedrawSelected(link, VyShopWallHorz::kEndEditing, nullptr);
        return false;
    }
    UcDblLine faces;
    faces.SetFaces(wall_.face1, wall_.face2);
    wallLength_ = static_cast<int>(std::lround(faces.GetCenterCurve().GetLength()));
    SendDrawingEnv(link);
    if (count == 1)
        wall_.HideSelected(link);
    ShowOverCad();
    // The same notices as above, but here the editing goes on, so their codes are raised by
    // kDeferredNoticeOffset instead of being negated.
    if (problem == kOtherBuilding) {
        if (buildingName.isEmpty())
            ShowMessageByCode(nullptr, kDeferredNoticeOffset + kBuildingMismatchNotice);
        else
            ShowMessageByCode(nullptr, kDeferredNoticeOffset + kOtherBuildingNotice, buildingName);
    } else if (problem == kMissingType) {
        ShowMessageByCode(nullptr, kDeferredNoticeOffset + kMemberNotice, problemRecord.GetPlainName(),
                          problemRecord.floor);
    }
    return true;
}

// Changes the picked drawings directly and returns false on every path, since no dialog follows.
bool CShopWallHBarDlg::RunUtility(int item)
{
    UcCadLink& link = GetLink();
    lastChoice = kTwoCornersItem;
    // Item 84 gives index 3, the fourth text of kUtilities.
    const int index = item - kFirstUtility;
    ShowCommandBarItem(link, kCommandTitle, kUtilities[index]);
    UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectTagGroup), {EntKind::Insert},
                                      {.application = kTagApplication, .onlyWithXData = true});
    CloseCommandBar(link);
    if (!picked)
        return false;
    HorzEditResult result;
    if (wall_.SelectFromEnts(link, picked.ents)) {
        switch (item) {
        case 81:
        case 82:
        case 86:
        case 87: {
            // Items 81 and 82 change the UBAR width, 86 and 87 the HOOP width. 82 and 87 first ask
            // for one of the thicknesses found in the selection; 81 and 86 pass none. Cancelling
            // either question leaves `result` empty.
            const bool hoop = item >= 86;
            std::optional<int> thickness;
            const bool choose = item == 82 || item == 87;
            if (choose) {
                thickness = ChooseValue(link, kThicknessPrompt, GetSelectionThicknesses(wall_));
                if (!thickness)
                    break;
            }
            if (const auto width = AskCapValue(link, kWidthPrompt, lastCapWidth))
                result = ChangeCapWidth(wall_, link, thickness, *width, hoop);
            break;
        }
        case 84: {
            // Without any cap length in the selection there is nothing to choose from, and no
            // question is asked.
            const std::vector<int> lengths = GetSelectionCapLengths(wall_);
            if (lengths.empty())
                break;
            const std::optional<int> from = ChooseValue(link, kCapLengthChoicePrompt, lengths);
            if (!from)
                break;
            if (const auto to = AskCapValue(link, kCapLengthPrompt, lastCapLength))
                result = ChangeCapLength(wall_, link, *from, *to);
            break;
        }
        default:
            break;
        }
        // Nothing was changed, for instance after a cancelled question, so the drawings are
        // redrawn here to end the editing.
        if (result.changed == 0)
            wall_.RedrawSelected(link, VyShopWallHorz::kEndEditing, nullptr);
    }
    TellChanged(result);
    // wall_ lives on with the dialog, so the selection is emptied and does not reach the next
    // command.
    wall_.tagHandle = UcEntId();
    wall_.selEnts.RemoveAll();
    wall_.selPaths.clear();
    return false;
}

// Returns the number of drawings changed, 0 when a pick or an input was cancelled. It works on a
// record of its own and needs no dialog.
int RunWallAddLevels(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true});
    if (!picked)
        return 0;
    VyShopWallHorz wall;
    if (!wall.SelectFromEnts(link, picked.tags))
        return 0;
    // The picked groups stay highlighted during the questions, so each cancelled one must switch
    // this off before it returns.
    const auto unhighlight = [&] {
        HighlightEnts(link, EntSet(wall.selEnts.GetHandles()), HighlightMode::Off);
    };
    const std::optional<int> spacing = InputInt(link, wall_hbar_command::kSpacingPrompt, 0, kSpacingOrAllRule);
    if (!spacing) {
        unhighlight();
        return 0;
    }
    const std::optional<int> add = InputInt(link, wall_hbar_command::kAddPrompt, 1, kAddedLevelsRule);
    if (!add) {
        unhighlight();
        return 0;
    }
    // The count of levels goes before the spacing here, the reverse of the order in which they
    // were asked.
    const HorzEditResult result = AddLevels(wall, link, *add, *spacing);
    if (result.drawRefused)
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
    MessageBox(link, FormatMessageText(Message::CountMembersChanged, QString::number(result.changed)),
               MessageIcon::Information);
    return result.changed;
}

// Converts the vertical bars of the picked groups and returns how many drawings changed, 0 when
// the pick was cancelled or the question was answered with no.
int RunWallConversion(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true});
    if (!picked)
        return 0;
    // The crossing bars are gathered before the conversion because their fate depends on its
    // result: they are erased below only when something was converted.
    EntIdList crossings;
    for (const UcEnt& tag : picked.tags) {
        if (GetTagGroupCode(tag) == TagGroup::WallCrossing)
            crossings.Add(tag.handle);
    }
    if (!AskYesNo(link, wall_hbar_command::kConversionQuestion)) {
        // All picked groups lose their highlight, not just the crossing bars.
        HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
        return 0;
    }
    VyShopWallHorz wall;
    const HorzEditResult result = ConvertVerticalBars(wall, link, picked.tags);
    if (result.drawRefused)
        ShowWarning(nullptr, kProgramCaption, kDrawFailedText);
    // Only the tags were gathered, so the scope takes in the groups that own them. When nothing
    // was converted the crossing bars stay in the drawing and just lose their highlight.
    if (result.changed > 0)
        EraseEnts(link, EntSet(crossings), {.scope = EraseScope::OwningGroupsOrEntities});
    else
        HighlightEnts(link, EntSet(crossings), HighlightMode::Off);
    MessageBox(link, FormatMessageText(Message::CountMembersChanged, QString::number(result.changed)),
               MessageIcon::Information);
    return result.changed;
}

} // namespace kestrane

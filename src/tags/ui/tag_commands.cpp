/*
 * Carries the tag commands from their entry in the command table to the dialog or the change they
 * end in. Drawing and editing share OpenTagDialog, where the sign of the choice selects the draw
 * menu or the edit menu, and a new dialog is deleted again when its menu gives up. The scale
 * keyword leaves the draw command and returns through posted commands: continuation, scale dialog,
 * then drawing once more. The utility menu needs no tag dialog; it divides the picked tags between
 * registered group editors and a TagEditor of its own.
 */
#include "tags/ui/tag_commands.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "core/continuations.h"
#include "geometry/angles.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_group_filter.h"
#include "tags/ui/rebar_tag_dialog.h"
#include "tags/ui/tag_edit_menu.h"
#include "tags/ui/tag_scale_dialog.h"

namespace kestrane {

namespace {

// The values are the 1-based positions in kDrawItems and kDrawKeywords. AskTagPlace compares a
// keyword reply with them directly, so the enum and both lists must keep the same order.
enum class DrawChoice : int { OnePoint = 1, TwoPoints = 2, ThreePoints = 3, MultiOnePoint = 4, Scale = 5 };

const QStringList kDrawItems{u"1. 태그작도 1P"_qs, u"2. 태그작도 2P"_qs, u"3. 태그작도 3P"_qs,
                             u"4. 멀티태그 1P"_qs, u"5. 축척설정 "_qs};
const QStringList kDrawKeywords{u"1."_qs, u"2."_qs, u"3."_qs, u"4."_qs, u"5."_qs};
const QStringList kUtilityItems{u"1. 강종 변경"_qs, u"2. 규격 변경"_qs, u"3. 배근간격 변경"_qs,
                                u"4. 수량 변경"_qs, u"5. 개소 변경"_qs, u"6. 수량 추가"_qs,
                                u"7. 개소 추가"_qs, u"8. 색상 변경"_qs};
const QString kUtilityKeywords = QStringLiteral(" |1. 2. 3. 4. 5. 6. 7. 8.");
// The last utility item, and with that the upper bound for a valid choice or keyword. An item
// added after it would be ignored until this bound moves.
constexpr int kColorChoice = static_cast<int>(TagUtilityChoice::Color);
constexpr int kFocusToCad = 9996;
constexpr int kLaterMs = 200;

/// Each menu keeps its last choice while the program runs.
int lastDrawChoice = static_cast<int>(DrawChoice::OnePoint);
int lastUtilityChoice = 1;

/// Once the running command has ended, through the dispatcher.
void PostCommandLater(int number, int param)
{
    if (theCore)
        theCore->PostCadRequestLater(nullptr, number, param, kLaterMs);
}

// Commands can also run without the application core; the link then comes from GetCadLink.
UcCadLink& Link()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

// Built anew for each showing, so the bracketed value follows the drawing environment. It replaces
// the last item, which therefore has to stay the scale entry; a scale of 50 reads "5. 축척설정 (50)".
QStringList DrawItemsWithScale()
{
    QStringList items = kDrawItems;
    items.last() = u"5. 축척설정 (%1)"_qs.arg(GetDrawingEnvironment().GetTagScale());
    return items;
}

// The bar a new tag starts from when no bar was loaded: straight, marked "-", with its first
// segment 1000 long.
UcRebar DefaultTagBar()
{
    UcRebar bar(UcBarHead{}, UcBarSize(), kShapeStraight, 1);
    bar.SetMark(u"-"_qs);
    bar.SetSegment(1, 1000);
    return bar;
}

/// Where the user wants the tag. False on a cancel or the scale keyword.
bool AskTagPlace(CSetRebarTagDlg& dialog, int& choice)
{
    UcCadLink& link = dialog.editor.link;
    QoEntMake maker;
    maker.SetScale(dialog.editor.tagScale);
    maker.SetLayer(EntClass::DimensionLine);
    const double radius = maker.GetTextHeight() * GetDrawingEnvironment().GetTagArcSizeFactor();
    TagEditor& editor = dialog.editor;
    for (;;) {
        // Shown again on every pass, so that a typed keyword moves the highlighted item and the
        // prompt below changes with it.
        ShowCommandBar(link, GetCommandName(tag_command::kTagGroup), DrawItemsWithScale(), choice);
        const bool onePoint = choice == static_cast<int>(DrawChoice::OnePoint) ||
                              choice == static_cast<int>(DrawChoice::MultiOnePoint);
        PointRequest request{.prompt =
                                 GetPromptText(onePoint ? Message::PickPoint : Message::PickStartPoint)};
        const PointReply reply = GetPointKeywords(link, request, kDrawKeywords);
        if (!reply) {
            // A cancel still remembers an item chosen by keyword during this run.
            lastDrawChoice = choice;
            CloseCommandBar(link);
            return false;
        }
        // The scale dialog has to wait until this command has ended, so only the continuation is
        // posted. It runs TagScaleCommand, which posts the draw command again; the false returned
        // here makes OpenTagDialog delete the current dialog.
        if (reply.keyword == static_cast<int>(DrawChoice::Scale)) {
            CloseCommandBar(link);
            PostCommandLater(kContinueCommand, tag_command::kDrawTag);
            return false;
        }
        if (reply.keyword > 0) {
            // A keyword only switches the item. Typing "2." gives 2, and the next pass asks for a
            // start point instead of a single point.
            choice = reply.keyword;
            continue;
        }
        if (!reply.point)
            continue;
        CloseCommandBar(link);
        lastDrawChoice = choice;
        const UcPoint p = *reply.point;
        if (onePoint) {
            // One pick fills all three tag points, moved sideways by the radius: left for a single
            // tag, right for a multi tag. With a radius of 50 and a pick at (1000, 500), they
            // become (950, 500) or (1050, 500).
            const double side = choice == static_cast<int>(DrawChoice::MultiOnePoint) ? radius : -radius;
            editor.tagPoints.fill(p + UcPoint(side, 0));
            editor.tagAngle = 0;
            return true;
        }
        if (choice == static_cast<int>(DrawChoice::TwoPoints)) {
            const auto second =
                GetTwoPoints(link, {.prompt = GetPromptText(Message::PickEndPoint), .base = p});
            if (!second) {
                if (theCore)
                    theCore->EnableCommandWindow(true);
                return false;
            }
            // tagPoints holds three points in every mode, so the end point is repeated for a
            // two-point tag.
            editor.tagPoints = {second->start, second->end, second->end};
        } else {
            const auto three = GetThreePoints(link, {.base = p});
            if (!three) {
                if (theCore)
                    theCore->EnableCommandWindow(true);
                return false;
            }
            editor.tagPoints = *three;
        }
        // The direction from the first to the second tag point; the one-point modes have no such
        // direction and returned earlier with angle 0.
        editor.tagAngle = GetAngle(editor.tagPoints[0], editor.tagPoints[1]);
        return true;
    }
}

} // namespace

// Settles the place first, then options and bars, and only then shows the dialog, so a cancelled
// pick leaves nothing open. A choice below 1 means the item used last.
bool RunTagDrawMenu(CSetRebarTagDlg& dialog, int choice)
{
    int current = choice >= 1 ? choice : lastDrawChoice;
    if (!AskTagPlace(dialog, current))
        return false;
    TagEditor& editor = dialog.editor;
    const bool multi = current == static_cast<int>(DrawChoice::MultiOnePoint);
    if (multi) {
        // Multi tags load option set 1 and single tags set 0. The fallback shape applies only when
        // set 1 does not load.
        if (!dialog.LoadOptions(1))
            editor.options.tagShape = 6;
        UcRebarArray& bars = editor.multiTag.bars.bars;
        // A group needs at least one bar before it is handed to the dialog, so an empty one gets
        // the default bar.
        if (bars.IsEmpty())
            bars.Add(DefaultTagBar());
        for (UcRebar& bar : bars)
            bar.ApplyDefaultGrade(MemberKind::Any);
    } else {
        dialog.LoadOptions(0);
        if (editor.singleTag.bar.shapeCode == kShapeNone)
            editor.singleTag.bar = DefaultTagBar();
        editor.singleTag.bar.ApplyDefaultGrade(MemberKind::Any);
    }
    SendDrawingEnv(editor.link);
    // Set after LoadOptions, so the menu item decides between group and single mode, whatever the
    // loaded options held.
    editor.options.groupMode = multi ? 1 : 0;
    if (multi)
        dialog.SetBarGroup();
    else
        dialog.SetSingleBar(&editor.singleTag.bar);
    // A newly drawn tag has no caller's bar, so OK must find nothing to overwrite.
    dialog.sourceBar = nullptr;
    if (theCore)
        theCore->OpenModelessDialog(&dialog, kTagDialogId, Placement::OverCad);
    else
        dialog.show();
    // The controls are filled from the editor, so this comes after the bars and options are
    // settled; the first preview follows once both are ready.
    dialog.InitContents();
    editor.PreviewTags(false);
    return true;
}

CSetRebarTagDlg* OpenTagDialog(int choice, QWidget* parent)
{
    if (theCore) {
        // A visible dialog is returned as it is and `choice` is ignored. One that is registered
        // but hidden does not count, and goes on to CloseTagDialog.
        if (QWidget* open = theCore->FindModelessDialog(kTagDialogId); open && open->isVisible())
            return qobject_cast<CSetRebarTagDlg*>(open);
    }
    CloseTagDialog();
    auto* dialog = new CSetRebarTagDlg(Link(), parent, true);
    UcEntPtrArray selection;
    // Negative choices edit, zero and above draw. On success the dialog stays open after this
    // function returns; on failure it is still owned here and deleted.
    if (choice < 0 ? OpenTagDialogForEdit(*dialog, selection, choice) : RunTagDrawMenu(*dialog, choice))
        return dialog;
    delete dialog;
    Link().SendBare(static_cast<LinkRequest>(kFocusToCad));
    return nullptr;
}

bool OpenTagDialogOnTag(const UcEnt& tag, int bar, QWidget* parent)
{
    if (GetRebarTagKind(tag) == TagKind::None || IsTemporaryTag(tag))
        return false;
    if (theCore) {
        if (QWidget* open = theCore->FindModelessDialog(kTagDialogId); open && open->isVisible())
            return false;
    }
    CloseTagDialog();
    auto* dialog = new CSetRebarTagDlg(Link(), parent, true);
    UcEntPtrArray selection;
    selection.Add(tag);
    // Row codes count down from kRowBase: bar 2 becomes kRowBase - 2, and a negative bar counts as
    // bar 0. OpenTagDialogForEdit recognizes anything at or below kRowBase as such a code.
    if (OpenTagDialogForEdit(*dialog, selection, tag_load::kRowBase - std::max(bar, 0)))
        return true;
    delete dialog;
    return false;
}

void TagScaleCommand(QWidget* parent)
{
    CSetRebarTagScaleDlg dialog(nullptr, parent);
    if (dialog.exec() == QDialog::Accepted)
        GetDrawingEnvironment().Save();
    // Posted after a cancel too, so drawing resumes either way. Parameter 0 selects the draw item
    // remembered last.
    PostCommandLater(tag_command::kDrawTag, 0);
}

void RunTagUtilityMenu(UcCadLink& link, int choice)
{
    // Leaves before the command window is disabled, so there is nothing to restore.
    if (theCore && theCore->siteData.GetCurrentSiteBarStandard() != 0)
        return;
    if (theCore)
        theCore->EnableCommandWindow(false);
    int current = choice >= 1 && choice <= kColorChoice ? choice : lastUtilityChoice;
    UserSelection picked;
    for (;;) {
        ShowCommandBar(link, GetCommandName(tag_command::kTagUtility), kUtilityItems, current);
        picked = SelectEnts(link, GetPromptText(Message::SelectRebarTag) + kUtilityKeywords,
                            {EntKind::Insert}, {.application = kTagApplication, .onlyWithXData = true});
        if (picked.keyword >= 1 && picked.keyword <= kColorChoice) {
            current = picked.keyword;
            continue;
        }
        break;
    }
    // Reached with a selection or a cancel; both remember the item and give the command window
    // back before the result is tested.
    lastUtilityChoice = current;
    CloseCommandBar(link);
    if (theCore)
        theCore->EnableCommandWindow(true);
    if (!picked)
        return;

    // Shop drawings that registered for their tag groups edit their own tags.
    std::vector<std::unique_ptr<TagGroupEditor>> groupEditors;
    // Colour changes skip the group editors, so all picked tags stay with the TagEditor below.
    if (current != kColorChoice) {
        ForEachTagGroupHandlers([&](TagGroup code, const TagGroupHandlers& handlers) {
            if (!handlers.utilityEditor)
                return;
            UcEntPtrArray own;
            std::vector<UcEnt*> taken;
            for (UcEnt& ent : picked.ents) {
                if (GetTagGroupCode(ent) == code && !ent.firstRelated.IsNone()) {
                    own.Add(ent, picked.ents.GetEntLayer(ent));
                    taken.push_back(&ent);
                }
            }
            if (own.IsEmpty())
                return;
            auto editor = handlers.utilityEditor(link);
            // A failed load returns before picked.ents is touched, so those tags remain in the
            // general selection.
            if (!editor || !editor->Load(own, current))
                return;
            // The pointers in `taken` refer to picked.ents, so they are used before anything is
            // added to it. Whatever Load leaves in `own` goes back: if five tags went in and two
            // are left, those two continue with the general selection.
            picked.ents.DeleteEntities(taken);
            for (UcEnt& back : own)
                picked.ents.Add(back, own.GetEntLayer(back));
            groupEditors.push_back(std::move(editor));
        });
    }

    TagEditor editor(link);
    ExcludeTagGroupMembers(link, picked.ents, false);
    const bool loaded = editor.LoadTags(picked.ents, tag_load::kAllAsSeveral);
    // With group editors present the command goes on even if the general selection did not load. A
    // colour change has no group editors, so it gets past here only with loaded tags.
    if (!loaded && groupEditors.empty())
        return;
    for (auto& group : groupEditors)
        group->Highlight(true);
    if (current == kColorChoice) {
        editor.ChangeTagColor();
    } else {
        UcRebar change;
        // The value is asked once and used for both the loaded tags and the group editors. A
        // cancelled entry still calls ApplyToTags with Cancel when tags were loaded, while the
        // group editors are only unhighlighted.
        const bool entered = editor.AskTagValue(current, &change);
        if (loaded)
            editor.ApplyToTags(entered ? TagApplyMode::ApplyEach : TagApplyMode::Cancel);
        if (entered) {
            const int added = current == static_cast<int>(TagUtilityChoice::AddPlaces)
                                  ? editor.options.addPlaces
                                  : editor.options.addCount;
            for (auto& group : groupEditors)
                group->Apply(current, change, added);
        }
    }
    for (auto& group : groupEditors)
        group->Highlight(false);
}

void RegisterTagCommands(CommandTable& table)
{
    table.RegisterGroup(tag_command::kTagGroup, u"[철근태그]"_qs);
    const CommandNeed inCad = CommandNeed::CadLink | CommandNeed::CadContext;
    table.Register(
        {tag_command::kDrawTag, u"잡태그 작도"_qs, tag_command::kTagGroup, inCad,
         [](const CommandCall& call) { OpenTagDialog(call.param1 < 1 ? 0 : call.param1, call.parent); }});
    // Edit choices travel as negative numbers: parameter 3 becomes -3, and no parameter becomes
    // -100, which must equal kRememberedChoice in the edit menu.
    table.Register(
        {tag_command::kEditTag, u"잡태그 수정"_qs, tag_command::kTagGroup, inCad,
         [](const CommandCall& call) { OpenTagDialog(call.param1 > 0 ? -call.param1 : -100, call.parent); }});
    table.Register({tag_command::kEditPickedTag, u"잡태그 수정 (선택)"_qs, 0, inCad,
                    [](const CommandCall& call) { OpenTagDialog(-1, call.parent); }});
    table.Register({tag_command::kEditTagWithGroups, u"잡태그 수정 (태그그룹 해체)"_qs, 0, inCad,
                    [](const CommandCall& call) { OpenTagDialog(-2, call.parent); }});
    table.Register({tag_command::kTagUtility, u"잡태그 유틸리티"_qs, tag_command::kTagGroup, inCad,
                    [](const CommandCall& call) { RunTagUtilityMenu(Link(), call.param1); }});
    table.Register({tag_command::kMergeTags, u"태그병합"_qs, tag_command::kTagGroup, inCad,
                    [](const CommandCall&) { TagMergeCommand(Link()); }});
    // Keyed by the draw command's number, the same value AskTagPlace posts as the parameter of
    // kContinueCommand.
    RegisterContinuation(tag_command::kDrawTag,
                         [](const CommandCall& call) { TagScaleCommand(call.parent); });
}

} // namespace kestrane

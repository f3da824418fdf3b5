/*
 * Registers the schedule commands of the palette and ties each one to the code that runs it.
 * RegisterBarListCommands walks a table of number, name, needs and handler; the handlers open the
 * schedule dialog, draw a short or total schedule directly, or open the total-quantity window. An
 * edit can start from a pick made earlier: PickScheduleForEdit stores the picked record as the
 * command selection, and EditSchedule takes it from there when it is called with
 * kWithCurrentSelection.
 */
#include "barlist/ui/bar_list_commands.h"

#include "barlist/schedule_tag_update.h"
#include "barlist/short_schedules.h"
#include "barlist/table_record_keys.h"
#include "barlist/ui/bar_list_dialog.h"
#include "barlist/ui/total_file_window.h"
#include "core/command_selection.h"
#include "core/commands.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

// The needs are flags joined by OR, so a command with this value asks for all three together.
constexpr CommandNeed kInDrawing = CommandNeed::Building | CommandNeed::CadLink | CommandNeed::CadContext;

// Covers only the starts that draw without the dialog. The other values, such as a cancelled start
// or a total that is already drawn, fall to the default and do nothing.
void RunShortSchedule(BarListStart start)
{
    switch (start) {
    case BarListStart::WallAddedBars:
        DrawShortSchedule(ShortSchedule::WallAddedBars);
        break;
    case BarListStart::WallUBars:
        DrawShortSchedule(ShortSchedule::WallUBars);
        break;
    case BarListStart::Couplers:
        DrawShortSchedule(ShortSchedule::Couplers);
        break;
    default:
        break;
    }
}

// Mode 1 shows the full command bar with its six choices, mode 2 only the first item. Without a
// dialog the user has either left or chosen another schedule by keyword, and the returned start
// tells which.
void OpenSchedule(const CommandCall& call, int mode)
{
    const auto [dialog, start] = OpenBarListDialog(mode, call.parent, nullptr);
    if (!dialog)
        RunShortSchedule(start);
}

/// With its parameter the edit takes the table picked before it ran; without a pick it asks for one.
void EditSchedule(const CommandCall& call)
{
    UcEntList picked = call.param1 == kWithCurrentSelection ? TakeCommandSelection() : UcEntList();
    // A local list is enough here: the dialog moves the records out of it before this call
    // returns. An empty list is passed as null, because null is what makes the dialog ask for a
    // pick.
    OpenBarListDialog(0, call.parent, picked.IsEmpty() ? nullptr : &picked);
}

struct CommandSpec {
    BarListCommand number;
    const char16_t* name;
    CommandNeed needs;
    CommandHandler handler;
};

/// A schedule's marker or row text, in the drawing group that holds the table.
bool IsScheduleRecord(const UcEnt& ent)
{
    // The group is required as well as one of the two keys, so a record that carries schedule data
    // but belongs to no group does not count.
    return !ent.firstRelated.IsNone() &&
           (ent.HasXData(kTableApplication, kBarListKey) || ent.HasXData(kTableApplication, kTagHandlesKey));
}

} // namespace

bool PickScheduleForEdit(const UcEntList& picked)
{
    for (const UcEnt& ent : picked) {
        if (!IsScheduleRecord(ent))
            continue;
        // The first match is enough and the other picked records are dropped. If none matches, the
        // current command selection stays as it was.
        UcEntList table;
        table.Add(ent);
        SetCommandSelection(std::move(table));
        return true;
    }
    return false;
}

void RegisterBarListCommands(CommandTable& table)
{
    table.RegisterGroup(kBarListCommandGroup, u"철근 집계표"_s);
    const CommandSpec commands[] = {
        {BarListCommand::ScheduleBar, u"집계표", kInDrawing,
         [](const CommandCall& call) { OpenSchedule(call, 1); }},
        {BarListCommand::DrawSchedule, u"집계표 작도", kInDrawing,
         [](const CommandCall& call) { OpenSchedule(call, 2); }},
        {BarListCommand::EditSchedule, u"집계표 수정", kInDrawing, EditSchedule},
        {BarListCommand::TotalSchedule, u"TOTAL 집계표", kInDrawing,
         [](const CommandCall&) {
             // The total starts from the tables that the user picks, as the schedule command's third keyword
             // does.
             UcBarList list;
             // Nothing is drawn unless the pick is answered with 1 and its tables can be
             // collected.
             if (list.SelectEntities(nullptr, 3) == 1 && list.CollectSelection(std::nullopt, 3)) {
                 ScheduleTableMaker maker(&list);
                 maker.DrawTotalTable();
             }
         }},
        {BarListCommand::WallAddedBars, u"벽체 보강근 집계", kInDrawing,
         [](const CommandCall&) { DrawShortSchedule(ShortSchedule::WallAddedBars); }},
        {BarListCommand::WallUBars, u"벽체 UBAR 집계", kInDrawing,
         [](const CommandCall&) { DrawShortSchedule(ShortSchedule::WallUBars); }},
        {BarListCommand::Couplers, u"커플러 집계표", kInDrawing,
         [](const CommandCall&) { DrawShortSchedule(ShortSchedule::Couplers); }},
        {BarListCommand::TotalQuantity, u"총물량 집계", CommandNeed::Building,
         [](const CommandCall& call) { OpenTotalFileWindow(call.parent); }},
        {BarListCommand::RowLeaders, u"집계표 지시선", kInDrawing, [](const CommandCall&) { ShowRowTags(); }},
    };
    for (const CommandSpec& command : commands)
        table.Register({static_cast<int>(command.number), QString::fromUtf16(command.name),
                        kBarListCommandGroup, command.needs, command.handler});
}

} // namespace kestrane

/*
 * Fills a command table with the groups of host commands, then adds the short names that stand for
 * some of them.
 */
#include "host/commands/host_commands.h"

#include "host/editor/command_table.h"

namespace drafter {
namespace {

// The short name comes first; the second name has to match the spelling that the command is
// registered under.
constexpr std::pair<QStringView, QStringView> kShortNames[] = {
    {u"L", u"LINE"},  {u"PL", u"PLINE"},  {u"DT", u"TEXT"},  {u"M", u"MOVE"},   {u"RO", u"ROTATE"},
    {u"CO", u"COPY"}, {u"MI", u"MIRROR"}, {u"E", u"ERASE"},  {u"I", u"INSERT"}, {u"X", u"EXPLODE"},
    {u"U", u"UNDO"},  {u"Z", u"ZOOM"},    {u"RE", u"REGEN"},
};

} // namespace

void AddHostCommands(CommandTable& table)
{
    AddFileCommands(table);
    AddDrawCommands(table);
    AddInsertCommands(table);
    AddEditCommands(table);
    AddViewCommands(table);
    for (const auto& [shortName, name] : kShortNames) {
        table.AddShortName(shortName.toString(), name.toString());
    }
}

} // namespace drafter

#include "core/commands.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

bool IsOffered(const Command& command)
{
    return !command.offered || command.offered();
}

bool CommandTable::Register(Command command)
{
    if (!command.handler || Find(command.number))
        return false;
    const auto at = std::ranges::upper_bound(commands_, command.number, {}, &Command::number);
    commands_.insert(at, std::move(command));
    return true;
}

void CommandTable::Unregister(int number)
{
    std::erase_if(commands_, [number](const Command& c) { return c.number == number; });
}

void CommandTable::RegisterGroup(int group, const QString& title)
{
    const auto found = std::ranges::find(groups_, group, &std::pair<int, QString>::first);
    if (found != groups_.end())
        found->second = title;
    else
        groups_.emplace_back(group, title);
}

const Command* CommandTable::Find(int number) const
{
    const auto found = std::ranges::lower_bound(commands_, number, {}, &Command::number);
    return found != commands_.end() && found->number == number ? &*found : nullptr;
}

std::vector<const Command*> CommandTable::GetGroup(int group) const
{
    std::vector<const Command*> listed;
    for (const Command& command : commands_) {
        if (command.group == group)
            listed.push_back(&command);
    }
    return listed;
}

std::vector<int> CommandTable::GetGroups() const
{
    std::vector<int> groups;
    for (const Command& command : commands_) {
        if (command.group != 0 && std::ranges::find(groups, command.group) == groups.end())
            groups.push_back(command.group);
    }
    std::ranges::sort(groups);
    return groups;
}

QString CommandTable::GetName(int number) const
{
    if (const Command* command = Find(number))
        return command->name;
    return GetGroupTitle(number);
}

QString CommandTable::GetGroupTitle(int group) const
{
    const auto found = std::ranges::find(groups_, group, &std::pair<int, QString>::first);
    return found != groups_.end() ? found->second : QString();
}

CommandTable& GetCommandTable()
{
    static CommandTable table;
    return table;
}

QString GetCommandName(int number)
{
    return GetCommandTable().GetName(number);
}

CommandRefusal CheckCommandNeeds(const Command& command, const CommandSituation& situation)
{
    const CommandNeed needs = command.needs;
    if ((Has(needs, CommandNeed::Site) || Has(needs, CommandNeed::Building) ||
         Has(needs, CommandNeed::Floor)) &&
        !situation.siteOpen)
        return CommandRefusal::NoSite;
    if ((Has(needs, CommandNeed::Building) || Has(needs, CommandNeed::Floor)) && !situation.buildingOpen)
        return CommandRefusal::NoBuilding;
    if (Has(needs, CommandNeed::Floor) && !situation.floorChosen)
        return CommandRefusal::NoFloor;
    if ((Has(needs, CommandNeed::CadLink) || Has(needs, CommandNeed::CadContext)) &&
        !(situation.cadAnswers && situation.cadAnswers()))
        return CommandRefusal::NoCad;
    return CommandRefusal::None;
}

QString ExplainCommandRefusal(CommandRefusal refusal)
{
    switch (refusal) {
    case CommandRefusal::None:
        return {};
    case CommandRefusal::Unknown:
        return u"이 명령은 아직 사용할 수 없습니다."_s;
    case CommandRefusal::NoSite:
        return u"현장을 먼저 선택하십시오."_s;
    case CommandRefusal::NoBuilding:
        return u"동을 먼저 선택하십시오."_s;
    case CommandRefusal::NoFloor:
        return u"층을 먼저 선택하십시오."_s;
    case CommandRefusal::NoCad:
        return u"CAD와 연결되지 않았습니다."_s;
    }
    return {};
}

} // namespace kestrane

/*
 * Keeps commands and short names under upper-case keys, so that a lookup in any case meets the
 * same entry.
 */
#include "host/editor/command_table.h"

namespace drafter {

void CommandTable::Add(Command command)
{
    // Built before the move below takes the name away.
    const QString key = command.name.toUpper();
    commands_.insert(key, std::move(command));
}

void CommandTable::AddShortName(const QString& shortName, const QString& name)
{
    shortNames_.insert(shortName.toUpper(), name.toUpper());
}

void CommandTable::RemoveGroup(const QString& group)
{
    commands_.removeIf([&](QHash<QString, Command>::iterator entry) { return entry->group == group; });
}

std::optional<Command> CommandTable::Find(const QString& name) const
{
    QString key = name.toUpper();
    // "_.line" becomes "LINE".
    while (key.startsWith(u'_') || key.startsWith(u'.')) {
        key.remove(0, 1);
    }
    // A short name is followed once, so one that leads to another short name finds nothing.
    const auto found = commands_.constFind(commands_.contains(key) ? key : shortNames_.value(key));
    return found == commands_.cend() ? std::nullopt : std::optional(*found);
}

} // namespace drafter

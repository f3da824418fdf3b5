/// The commands that the command line knows, by name.
#pragma once

#include "platform/strings.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace drafter {

using kestrane::operator""_s;

class Editor;

/// Ends a command as failed; its message is shown to the user.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Command {
    QString name;
    std::function<void(Editor&)> run;
    /// Commands of one group are removed together; the host's own have none.
    QString group = {};
    bool needsDrawing = true;
    /// Otherwise the implied selection is dropped when the command ends.
    bool keepsSelection = false;
    /// Whether what it changes is one step of UNDO.
    bool undoable = true;
    /// Whether Enter repeats it. A command that only carries out another's work says no; it may change its
    /// mind while it runs, by being added again.
    bool repeatable = true;
    /// Whether the command line shows its name as it starts. A command that a program types to do its own
    /// work says no: the user asked that program for the work, and its name means nothing to them.
    bool echoed = true;
};

class CommandTable {
public:
    /// Replaces a command of the same name.
    void Add(Command command);
    /// A short name, which gives way to any command that is really called so.
    void AddShortName(const QString& shortName, const QString& name);
    void RemoveGroup(const QString& group);
    /// Ignores case and a leading "_" or ".".
    [[nodiscard]] std::optional<Command> Find(const QString& name) const;

private:
    QHash<QString, Command> commands_;
    QHash<QString, QString> shortNames_;
};

} // namespace drafter

/// Short names that the user types on the drawing's command line in place of a palette command. The list
/// lives in `QtvAlias.cfg`; the host learns them from the loader `QtvAlias.lst`, which defines one host
/// command per name, each calling `LkFunc` with its command's number. Both are in the config folder.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kestrane {

struct CommandAliasEntry {
    int group = 0;    ///< The number of the palette group the command stands in.
    int category = 0; ///< The second-level item above it; the command itself when it stands in the group.
    int command = 0;
    QString name;
    QString alias; ///< Several names are separated by blanks.
};

/// The shipped aliases, in the program's data folder.
inline const QString kAliasDefaultsName = QStringLiteral("QtvAlias.dft");

/// Each further word of an alias runs its command with this many thousands added per word.
inline constexpr int kAliasWordStep = 1000;

class CommandAliasList {
public:
    CommandAliasList() = default;
    explicit CommandAliasList(std::vector<CommandAliasEntry> entries) : entries_(std::move(entries)) {}

    const std::vector<CommandAliasEntry>& Entries() const { return entries_; }
    std::vector<CommandAliasEntry>& Entries() { return entries_; }

    /// Gives each listed command its alias from the file; lines of other commands are passed over, and a
    /// line that is not "group:category:command:alias" ends the reading. A line whose alias holds a word that
    /// is no command name is passed over too, and its alias kept in `RefusedAliases`. False when the file
    /// cannot be read.
    bool ReadFile(const QString& path);
    /// The aliases that the last reading passed over, in the file's order.
    const QStringList& RefusedAliases() const { return refused_; }
    /// Only the entries that have an alias. False when the file could not be written.
    bool WriteFile(const QString& path) const;
    /// One "(defun C:name() (LkFunc number))" line for each word of each alias.
    bool WriteLispLoader(const QString& path) const;

    /// The command that a word of the loader stands for: its number less the word's thousands.
    static int CommandOfNumber(int number) { return number % kAliasWordStep; }

private:
    std::vector<CommandAliasEntry> entries_;
    QStringList refused_;
};

/// Whether every word of `alias` can name a command of the host: letters, digits, '-' and '_' only, so
/// that the loader's definitions stay what they say.
bool IsValidAlias(QStringView alias);

/// The number that the loader gives the `word`-th word (from 0) of an alias of `command`.
int AliasWordNumber(int command, int word, int wordCount);

} // namespace kestrane

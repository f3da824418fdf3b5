#include "dialogs/system/command_aliases.h"

#include "base/text_file.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kFieldCount = 4;
constexpr int kCommandField = 2;
constexpr int kAliasField = 3;

QStringList AliasWords(const QString& alias)
{
    return alias.split(u' ', Qt::SkipEmptyParts);
}

bool IsNameCharacter(QChar character)
{
    return character.isLetter() || character.isDigit() || character == u'-' || character == u'_';
}

/// The first entry of each command number.
QHash<int, CommandAliasEntry*> EntriesByCommand(std::vector<CommandAliasEntry>& entries)
{
    QHash<int, CommandAliasEntry*> byCommand;
    byCommand.reserve(static_cast<qsizetype>(entries.size()));
    for (CommandAliasEntry& entry : entries) {
        if (!byCommand.contains(entry.command))
            byCommand.insert(entry.command, &entry);
    }
    return byCommand;
}

} // namespace

bool IsValidAlias(QStringView alias)
{
    for (const QChar character : alias) {
        if (character != u' ' && !IsNameCharacter(character))
            return false;
    }
    return true;
}

int AliasWordNumber(int command, int word, int wordCount)
{
    return wordCount == 1 ? command : command + kAliasWordStep * (word + 1);
}

bool CommandAliasList::ReadFile(const QString& path)
{
    refused_.clear();
    UcTextFile file;
    if (!file.OpenRead(path))
        return false;
    const QHash<int, CommandAliasEntry*> byCommand = EntriesByCommand(entries_);
    while (const TextToken token = file.ReadToken(u';')) {
        if (token.text.isEmpty())
            continue;
        const QStringList fields = token.text.split(u':');
        if (fields.size() != kFieldCount)
            break;
        bool isNumber = false;
        const int command = fields[kCommandField].trimmed().toInt(&isNumber);
        if (!isNumber)
            break;
        CommandAliasEntry* entry = byCommand.value(command);
        if (!entry)
            continue;
        if (!IsValidAlias(fields[kAliasField])) {
            refused_.append(fields[kAliasField]);
            continue;
        }
        entry->alias = fields[kAliasField];
    }
    return true;
}

bool CommandAliasList::WriteFile(const QString& path) const
{
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    for (const CommandAliasEntry& entry : entries_) {
        if (!entry.alias.isEmpty())
            file.WriteFormat(u"%d:%d:%d:%s\n", entry.group, entry.category, entry.command, entry.alias);
    }
    return file.Close();
}

bool CommandAliasList::WriteLispLoader(const QString& path) const
{
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    for (const CommandAliasEntry& entry : entries_) {
        const QStringList words = AliasWords(entry.alias);
        for (int word = 0; word < words.size(); ++word) {
            // A word that is no name would end the definition early and run what follows it.
            if (!IsValidAlias(words[word]))
                continue;
            file.WriteFormat(u"(defun C:%s() (LkFunc %d))\n", words[word],
                             AliasWordNumber(entry.command, word, static_cast<int>(words.size())));
        }
    }
    return file.Close();
}

} // namespace kestrane

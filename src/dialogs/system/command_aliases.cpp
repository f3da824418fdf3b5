#include "dialogs/system/command_aliases.h"

#include "base/text_file.h"

#include <QHash>

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr std::size_t kFieldCount = 4;
constexpr std::size_t kCommandField = 2;
constexpr std::size_t kAliasField = 3;

QStringList AliasWords(const QString& alias)
{
    return alias.split(u' ', Qt::SkipEmptyParts);
}

bool IsNameCharacter(QChar character)
{
    return character.isLetter() || character.isDigit() || character == u'-' || character == u'_';
}

using AliasFields = std::array<QStringView, kFieldCount>;

/// The fields of "group:category:command:alias", as views into the line; nothing for any other count.
std::optional<AliasFields> SplitFields(QStringView line)
{
    AliasFields fields;
    for (std::size_t count = 0;; ++count) {
        const qsizetype colon = line.indexOf(u':');
        if (count == fields.size() - 1) {
            if (colon >= 0)
                return std::nullopt;
            fields[count] = line;
            return fields;
        }
        if (colon < 0)
            return std::nullopt;
        fields[count] = line.first(colon);
        line = line.sliced(colon + 1);
    }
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
    while (const TextTokenView token = file.ReadTokenView(u';')) {
        if (token.text.isEmpty())
            continue;
        const std::optional<AliasFields> fields = SplitFields(token.text);
        if (!fields)
            break;
        bool isNumber = false;
        const int command = (*fields)[kCommandField].trimmed().toInt(&isNumber);
        if (!isNumber)
            break;
        CommandAliasEntry* entry = byCommand.value(command);
        if (!entry)
            continue;
        const QStringView alias = (*fields)[kAliasField];
        if (!IsValidAlias(alias)) {
            refused_.append(alias.toString());
            continue;
        }
        entry->alias = alias.toString();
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

#include "dialogs/system/command_aliases.h"

#include "base/text_file.h"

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

} // namespace

int AliasWordNumber(int command, int word, int wordCount)
{
    return wordCount == 1 ? command : command + kAliasWordStep * (word + 1);
}

bool CommandAliasList::ReadFile(const QString& path)
{
    UcTextFile file;
    if (!file.OpenRead(path))
        return false;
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
        for (CommandAliasEntry& entry : entries_) {
            if (entry.command == command) {
                entry.alias = fields[kAliasField];
                break;
            }
        }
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
        for (int word = 0; word < words.size(); ++word)
            file.WriteFormat(u"(defun C:%s() (LkFunc %d))\n", words[word],
                             AliasWordNumber(entry.command, word, static_cast<int>(words.size())));
    }
    return file.Close();
}

} // namespace kestrane

/*
 * Reads and writes the alias list and writes the loader that defines the names on the host's
 * command line. Reading splits each line into four fields, finds the entry by its command number
 * through a hash index built for that one reading, and stores the alias if `IsValidAlias` accepts
 * it. Entries are neither added nor removed, so the list always covers the commands it was created
 * with.
 */
#include "dialogs/system/command_aliases.h"

#include "base/text_file.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr std::size_t kFieldCount = 4;
constexpr std::size_t kCommandField = 2;
constexpr std::size_t kAliasField = 3;

// Runs of blanks count as one separator, and an alias of blanks alone gives no words.
QStringList AliasWords(const QString& alias)
{
    return alias.split(u' ', Qt::SkipEmptyParts);
}

bool IsNameCharacter(QChar character)
{
    // `isLetter` accepts letters of any script, so Korean names are possible.
    return character.isLetter() || character.isDigit() || character == u'-' || character == u'_';
}

using AliasFields = std::array<QStringView, kFieldCount>;

/// The fields of "group:category:command:alias", as views into the line; nothing for any other count.
std::optional<AliasFields> SplitFields(QStringView line)
{
    AliasFields fields;
    // "3:120:120:LN" gives "3", "120" and "120" at the colons, and the rest, "LN", becomes the
    // last field. Too few colons end in the test below, and one too many in the test on the last
    // field.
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

/// The first entry of each command number, found through an open-addressed table of the entries'
/// positions laid out once for all of them: one block of memory however long the list.
class EntriesByCommand {
public:
    // There are always more slots than entries, so a search is bound to meet a free one: 3 entries
    // give `bit_ceil(7)` = 8 slots, and an empty list still gives 1.
    explicit EntriesByCommand(std::vector<CommandAliasEntry>& entries)
        : entries_(entries), slots_(std::bit_ceil(2 * entries.size() + 1), kFree)
    {
        for (std::size_t at = 0; at < entries.size(); ++at) {
            std::int32_t& slot = slots_[SlotOf(entries[at].command)];
            // An occupied slot means that the command came earlier in the list; the first entry
            // keeps it.
            if (slot == kFree)
                slot = static_cast<std::int32_t>(at);
        }
    }

    CommandAliasEntry* Find(int command) const
    {
        const std::int32_t slot = slots_[SlotOf(command)];
        return slot == kFree ? nullptr : &entries_[static_cast<std::size_t>(slot)];
    }

private:
    static constexpr std::int32_t kFree = -1;

    /// The slot of the command's entry, or the free one where it would go: the high bits of a Fibonacci
    /// hash, which spread neighbouring numbers over the table.
    std::size_t SlotOf(int command) const
    {
        // The slot count is a power of two, so the mask wraps the probing, and its leading zeros
        // are the shift that leaves just enough high bits. With 8 slots the mask is 7 and the
        // shift 61; commands 1, 2 and 3 start at slots 4, 1 and 6. A single slot would need a
        // shift by 64, which C++ leaves undefined, hence the case for mask 0.
        const std::size_t mask = slots_.size() - 1;
        const int shift = std::countl_zero(static_cast<std::uint64_t>(mask));
        std::size_t at = mask == 0 ? 0 : static_cast<std::size_t>(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(command)) * kFibonacci) >> shift);
        while (slots_[at] != kFree && entries_[static_cast<std::size_t>(slots_[at])].command != command)
            at = (at + 1) & mask;
        return at;
    }

    static constexpr std::uint64_t kFibonacci = 0x9E3779B97F4A7C15ULL;

    // The slots hold positions in this vector, so it must not change its size or its command
    // numbers while the index is in use.
    std::vector<CommandAliasEntry>& entries_;
    std::vector<std::int32_t> slots_;
};

} // namespace

bool IsValidAlias(QStringView alias)
{
    for (const QChar character : alias) {
        if (character != u' ' && !IsNameCharacter(character))
            return false;
    }
    return true;
}

// A single word keeps the plain number. For command 120 with two words the numbers are 1120 and
// 2120, and `CommandOfNumber` leads both back to 120; this works for commands from 0 to 999.
int AliasWordNumber(int command, int word, int wordCount)
{
    return wordCount == 1 ? command : command + kAliasWordStep * (word + 1);
}

bool CommandAliasList::ReadFile(const QString& path)
{
    // Cleared before the file is opened, so a failed reading does not show the refusals of an
    // earlier one.
    refused_.clear();
    UcTextFile file;
    if (!file.OpenRead(path))
        return false;
    const EntriesByCommand byCommand(entries_);
    while (const TextTokenView token = file.ReadTokenView(';')) {
        if (token.text.isEmpty())
            continue;
        const std::optional<AliasFields> fields = SplitFields(token.text);
        // Ends the reading but not as a failure: aliases taken from earlier lines stay, and the
        // result is still true.
        if (!fields)
            break;
        bool isNumber = false;
        const int command = (*fields)[kCommandField].trimmed().toInt(&isNumber);
        if (!isNumber)
            break;
        // Only the command number decides. The group and category in the file are not compared,
        // since the entries have their own.
        CommandAliasEntry* entry = byCommand.Find(command);
        if (!entry)
            continue;
        const QStringView alias = (*fields)[kAliasField];
        if (!IsValidAlias(alias)) {
            refused_.append(alias.toString());
            continue;
        }
        // Copied, because the field is only a view into the token. A later line for the same
        // command replaces this alias, and an empty field clears it.
        entry->alias = alias.toString();
    }
    return true;
}

// Writes the form that `SplitFields` reads, such as "3:120:120:LN". The result is that of
// `Close()`, so success is known only at the end.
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
            // A skipped word still counts in both the position and the total, so the numbers of
            // the words after it do not shift. Command 120 with the alias "LN L2" gives `C:LN`
            // with 1120 and `C:L2` with 2120.
            file.WriteFormat(u"(defun C:%s() (LkFunc %d))\n", words[word],
                             AliasWordNumber(entry.command, word, static_cast<int>(words.size())));
        }
    }
    return file.Close();
}

} // namespace kestrane

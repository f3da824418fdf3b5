/*
 * Sends collected text changes to the CAD host by way of an exchange file and takes back which tag
 * became which. Add gathers the changes; Send writes them with Write, has the host convert the
 * file and gives the answer to ReadAnswer, which fills `replacements` and updates each change's
 * `newHandle`. The old handle stays as it was, since it is the key by which answers find their
 * change.
 */
#include "tags/tag_change_list.h"

#include "base/text_file.h"
#include "cadlink/text_requests.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"

#include <unordered_map>

namespace kestrane {

namespace {

QStringList CollectMarks(std::span<const UcRebar> bars)
{
    QStringList marks;
    for (const UcRebar& bar : bars) {
        if (!marks.contains(bar.mark))
            marks.append(bar.mark);
    }
    return marks;
}

} // namespace

TagChange& TagChangeList::Add(const UcEnt& tag, int color, const QString& layer, const QString& text,
                              std::span<const UcRebar> bars)
{
    QString flat = text;
    flat.replace(u'\n', kTagLineBreak);
    // The reference holds until the next Add, which may move the elements of the vector.
    return changes_.emplace_back(TagChange{tag, tag.handle, tag.handle, color, layer, flat, CollectMarks(bars)});
}

void TagChangeList::Write(UcTextFile& file) const
{
    WriteExchangeInt(file, GetCount());
    for (const TagChange& change : changes_) {
        WriteExchangeHandle(file, change.oldHandle);
        WriteExchangeInt(file, change.color);
        WriteExchangeString(file, change.layer);
        WriteExchangeString(file, change.text);
        WriteExchangeStringList(file, change.marks);
        WriteEntRecord(file, change.tag, change.layer);
    }
}

bool TagChangeList::Send(UcCadLink& link, bool withArrows)
{
    replacements.clear();
    const ScopedExchangeFile request(CreateExchangeFile(kShareFileName, [this](UcTextFile& file) { Write(file); }));
    if (request.Path().isEmpty())
        return false;
    const auto answerPath = ConvertFile(link, request.Path(), withArrows);
    if (!answerPath)
        return false;
    const ScopedExchangeFile answer(*answerPath);
    // An empty path means the host had nothing to answer: the request counts as done, with no
    // replacements.
    if (answer.Path().isEmpty())
        return true;
    UcTextFile file;
    return file.OpenRead(answer.Path()) && ReadAnswer(file, true);
}

bool TagChangeList::ReadAnswer(UcTextFile& file, bool pairs)
{
    replacements.clear();
    if (!pairs)
        return true;
    int count = 0;
    if (!ReadExchangeInt(file, count) || count < 0)
        return false;
    // Read aside first, so an answer that breaks off leaves `replacements` empty and the handles
    // of the changes untouched.
    std::vector<TagReplacement> read;
    for (int i = 0; i < count; ++i) {
        TagReplacement pair;
        if (!ReadExchangeHandle(file, pair.newHandle) || !ReadExchangeHandle(file, pair.oldHandle))
            return false;
        read.push_back(pair);
    }
    replacements = std::move(read);
    // Should the host name an old handle twice, its last answer holds.
    std::unordered_map<UcEntId, UcEntId> newOfOld;
    for (const TagReplacement& pair : replacements)
        newOfOld.insert_or_assign(pair.oldHandle, pair.newHandle);
    for (TagChange& change : changes_) {
        // A change the answer does not name keeps its present handle.
        if (const auto found = newOfOld.find(change.oldHandle); found != newOfOld.end())
            change.newHandle = found->second;
    }
    return true;
}

} // namespace kestrane

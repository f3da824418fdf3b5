#include "cadlink/xdata_requests.h"

#include "cadlink/link_call.h"
#include "records/ent_file.h"

namespace kestrane {
namespace {

using enum LinkKey;

bool MoveDictData(UcCadLink& link, LinkRequest code, const QString& dictionary, const QString& key,
                  const QString& path)
{
    return LinkCall(link, code).With(Text1, QString(dictionary + u'\n' + key)).With(Text2, path).Succeeds();
}

} // namespace

bool SetXData(UcCadLink& link, UcEntId id, const QString& application, const QString& key,
              const UcTypedBuffer& values)
{
    // The values begin after exactly three pairs, so an empty name is sent too.
    UcTypedBuffer names;
    names.AddKeyString(Text1, application);
    names.AddKeyString(Text2, key);
    return LinkCall(link, LinkRequest::SetXData).With(id).WithItems(names).WithItems(values).Succeeds();
}

bool WriteEntXData(UcCadLink& link, std::span<UcEnt* const> ents, const QString& name, XDataMode mode)
{
    return !ents.empty() &&
           LinkCall(link, LinkRequest::SetXDataFromFile)
               .With(Int7, mode)
               .With(Text1, name)
               .WithFile(Text2, kShareFileName, [&](UcTextFile& file) { WriteEntXDataFile(file, ents); })
               .Succeeds();
}

bool WriteEntXData(UcCadLink& link, const UcEntPtrArray& ents, const QString& name, XDataMode mode)
{
    return !ents.IsEmpty() && WriteEntXData(link, ents.CollectFrom(0), name, mode);
}

bool ExportDictData(UcCadLink& link, const QString& dictionary, const QString& key, const QString& path)
{
    return MoveDictData(link, LinkRequest::ExportDictionaryData, dictionary, key, path);
}

bool ImportDictData(UcCadLink& link, const QString& dictionary, const QString& key, const QString& path)
{
    return MoveDictData(link, LinkRequest::ImportDictionaryData, dictionary, key, path);
}

std::optional<UcArrayTemplate<int>> GetDictNumbers(UcCadLink& link)
{
    return AnswerField(LinkCall(link, LinkRequest::ListNumberedDictionaries).Ask(), &UcLinkArgs::ints6);
}

bool SetTagReactorMode(UcCadLink& link, int mode)
{
    return LinkCall(link, LinkRequest::SetTagReactorMode).With(Int15, mode).Succeeds();
}

bool WatchTagEnts(UcCadLink& link, EntIdSpan tags)
{
    return LinkCall(link, LinkRequest::MarkSchedules).WithHandles(tags).Succeeds();
}

bool ExportRebarData(UcCadLink& link, const QString& drawingPath)
{
    return LinkCall(link, LinkRequest::ExportTagData).With(Text1, drawingPath).Succeeds();
}

std::optional<TagExport> ConvertTags(UcCadLink& link, const QString& baseName)
{
    const auto answer = LinkCall(link, LinkRequest::ExportRebarTags).With(Text1, baseName).Ask();
    // A user who cancels the option leaves a result but no file.
    return answer && !answer->text1.isEmpty() ? std::optional(TagExport{answer->result, answer->text1})
                                              : std::nullopt;
}

} // namespace kestrane

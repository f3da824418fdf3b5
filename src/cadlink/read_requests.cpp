#include "cadlink/read_requests.h"

#include "base/text_file.h"
#include "cadlink/entity_answer.h"
#include "records/ent_file.h"
#include "records/exchange_lines.h"

namespace kestrane {
namespace {

using enum LinkKey;

/// In key 9: a list for each handle.
constexpr double kListForEach = 999;
constexpr int kSeveralHandleTexts = 100;

// The items of the answers that hold a list for each handle, and those that follow a single reference's.
constexpr int kListsPathItem = 1;
constexpr int kPlacementsPathItem = 2;
constexpr int kInsertionPointItem = 4;
constexpr int kPlacementItem = 5;

ReadMode MarkerMode(bool withMarker)
{
    return withMarker ? ReadMode::FromMarker : ReadMode::AfterMarker;
}

std::optional<UcEntList> ReadByHandles(UcCadLink& link, EntIdSpan ids, const QString& application,
                                       ReadForm form)
{
    if (ids.empty())
        return {};
    LinkCall call(link, LinkRequest::ReadEntities, LinkCheck::Activate);
    return AskForEntities(link, call.WithHandleList(ids).With(Text1, application).With(Int14, form)).ents;
}

UcTypedBuffer AskForEach(LinkCall& call, ReadMode mode, EntIdSpan ids)
{
    return call.With(Int15, mode)
        .With(Real9, kListForEach)
        .WithHandles(ids)
        .AskItems()
        .value_or(UcTypedBuffer());
}

std::optional<std::vector<UcEntList>> LoadLists(const UcTypedBuffer& answer, std::size_t count)
{
    const ScopedExchangeFile file(answer.GetString(kListsPathItem).value_or(QString()));
    std::vector<UcEntList> lists(count);
    if (SelectionOutcome{answer.GetInt(0).value_or(0)} != SelectionOutcome::Entities ||
        !LoadEntListFiles(lists, file.Path()))
        return {};
    return lists;
}

BlockRefEnts PlaceBlockEnts(UcEntList ents, const UcPoint& insertion, const UcPoint& base,
                            const UcPoint& scalesAndRotation)
{
    ents.Move(insertion - base);
    return {std::move(ents), insertion, base, scalesAndRotation.x, scalesAndRotation.y, scalesAndRotation.z};
}

std::optional<Extents> AskExtents(LinkCall& call)
{
    const std::optional<LineSegment> corners = AnsweredPointPair(call.Ask());
    return corners ? std::optional(Extents{corners->start, corners->end}) : std::nullopt;
}

} // namespace

std::optional<UcEntId> GetLastEnt(UcCadLink& link)
{
    return AnsweredMarker(LinkCall(link, LinkRequest::GetLastEntity).Ask());
}

std::optional<EntIdList> GetEntsAfter(UcCadLink& link, UcEntId marker, bool withMarker)
{
    return AnswerField(LinkCall(link, LinkRequest::GetEntitiesAfter)
                           .With(marker.IsNone() ? link.lastAnswer.handle3 : marker)
                           .With(Int15, MarkerMode(withMarker))
                           .Ask(),
                       &UcLinkArgs::handles4);
}

std::optional<UcEntList> ReadEnts(UcCadLink& link, EntIdSpan ids, const QString& application)
{
    return ReadByHandles(link, ids, application, ReadForm::Records);
}

std::optional<UcEntList> ReadEntsForMaker(UcCadLink& link, EntIdSpan ids)
{
    return ReadByHandles(link, ids, QStringLiteral("QoEntMake"), ReadForm::Maker);
}

std::optional<UcEntList> ReadEntsAfter(UcCadLink& link, UcEntId marker, const QString& application,
                                       bool withMarker, const EntKinds& kinds)
{
    LinkCall call(link, LinkRequest::ReadEntities, LinkCheck::Activate);
    call.With(marker).With(Int15, MarkerMode(withMarker)).With(Text1, application);
    if (!kinds.empty())
        call.WithKinds(kinds);
    return AskForEntities(link, call).ents;
}

std::optional<UcEntList> ReadKeptEnts(UcCadLink& link)
{
    LinkCall call(link, LinkRequest::ReadKeptEntities, LinkCheck::Activate);
    return AskForEntities(link, call).ents;
}

std::optional<UcEntList> ReadDoubleClickEnts(UcCadLink& link, bool fromFile, UcPoint* point)
{
    if (!fromFile)
        return ReadKeptEnts(link);
    UcTextFile file;
    UcEntList ents;
    if (!file.OpenRead(MakeExchangePath(kDoubleClickFileName)) || !ents.ReadFile(file))
        return std::nullopt;
    UcPoint clicked;
    if (point && ReadExchangePoint2D(file, clicked))
        *point = clicked;
    return ents;
}

std::optional<UcEntList> ReadGroupEnts(UcCadLink& link, UcEntId group, const ReadOptions& options,
                                       const EntKinds& kinds)
{
    if (group.IsNone())
        return {};
    LinkCall call(link, LinkRequest::ReadEntities);
    return AskForEntities(
               link, AddReadOptions(call.With(Int15, ReadMode::Group).WithKinds(kinds).With(group), options))
        .ents;
}

std::optional<std::vector<UcEntList>> ReadEntsEach(UcCadLink& link, EntIdSpan groups,
                                                   const ReadOptions& options, const EntKinds& kinds)
{
    LinkCall call(link, LinkRequest::ReadEntities);
    return LoadLists(AskForEach(AddReadOptions(call.WithKinds(kinds), options), ReadMode::Group, groups),
                     groups.size());
}

std::optional<UcEntList> ReadBlockEnts(UcCadLink& link, const QString& file, const QString& blockName,
                                       ReadForm form)
{
    LinkCall call(link, LinkRequest::ReadEntities);
    return AskForEntities(
               link,
               call.With(Int15, ReadMode::Block).With(Text1, blockName).With(Text2, file).With(Int14, form))
        .ents;
}

std::optional<UcEntList> ReadBlockEntsPlaced(UcCadLink& link, const QString& file, const QString& blockName,
                                             const InsertPlacement& placement, ReadForm form)
{
    LinkCall call(link, LinkRequest::ReadEntities);
    call.With(Int15, ReadMode::PlacedBlock).With(Text1, blockName).With(Text2, file).With(Int14, form);
    return AskForEntities(
               link, call.With(placement.point).With(Real13, placement.rotation).With(Real9, placement.scale))
        .ents;
}

std::optional<BlockRefEnts> ReadBlockRefEnts(UcCadLink& link, UcEntId reference, ReadForm form)
{
    LinkCall call(link, LinkRequest::ReadEntities);
    EntityAnswer answer =
        AskForEntities(link, call.With(Int15, ReadMode::Block).With(reference).With(Int14, form));
    if (!answer.ents)
        return {};
    auto numbers = answer.items.GetDoubleArray(kPlacementItem).value_or(UcArrayTemplate<double>());
    if (numbers.GetCount() != 5)
        numbers = {1, 1, 0, 0, 0};
    return PlaceBlockEnts(std::move(*answer.ents),
                          answer.items.GetPoint(kInsertionPointItem).value_or(UcPoint()),
                          {numbers[3], numbers[4]}, {numbers[0], numbers[1], numbers[2]});
}

std::optional<std::vector<BlockRefEnts>> ReadBlockRefsEach(UcCadLink& link, EntIdSpan references,
                                                           ReadForm form)
{
    LinkCall call(link, LinkRequest::ReadEntities);
    const UcTypedBuffer answer = AskForEach(call.With(Int14, form), ReadMode::Block, references);
    const ScopedExchangeFile placements(answer.GetString(kPlacementsPathItem).value_or(QString()));
    auto lists = LoadLists(answer, references.size());
    UcTextFile file;
    int count = 0;
    if (!lists || !file.OpenRead(placements.Path()) || !ReadExchangeInt(file, count) || count == 0 ||
        count != std::ssize(*lists))
        return {};

    std::vector<BlockRefEnts> blocks;
    for (UcEntList& ents : *lists) {
        UcPoint insertion;
        UcPoint base;
        UcPoint scalesAndRotation;
        if (!ReadExchangePoint2D(file, insertion) || !ReadExchangePoint2D(file, base) ||
            !ReadExchangePoint3D(file, scalesAndRotation))
            return {};
        blocks.push_back(PlaceBlockEnts(std::move(ents), insertion, base, scalesAndRotation));
    }
    return blocks;
}

std::optional<Extents> GetEntsExtents(UcCadLink& link, EntIdSpan ids)
{
    return AskExtents(LinkCall(link, LinkRequest::GetExtents).WithHandleList(ids));
}

std::optional<Extents> GetEntExtents(UcCadLink& link, UcEntId id)
{
    return AskExtents(LinkCall(link, LinkRequest::GetExtents).With(id));
}

std::optional<Extents> GetExtentsAfter(UcCadLink& link, UcEntId marker)
{
    // The request knows only markers that are entities, which a drawing that was empty had none of.
    if (marker == kNullEntity)
        return GetEntsExtents(link, GetEntsAfter(link, marker).value_or(EntIdList()));
    return AskExtents(LinkCall(link, LinkRequest::GetExtents).With(marker).With(Int15, kAfterMarkerMode));
}

std::optional<Extents> GetBlockExtents(UcCadLink& link, const QString& file, const QString& blockName)
{
    return AskExtents(LinkCall(link, LinkRequest::GetExtents)
                          .With(Text1, file)
                          .With(Text2, blockName)
                          .With(Int15, ReadMode::Block));
}

std::optional<QStringList> GetHandleTexts(UcCadLink& link, EntIdSpan ids)
{
    if (ids.empty())
        return QStringList();
    const auto answer = LinkCall(link, LinkRequest::GetHandleTexts).WithHandles(ids).Ask();
    if (!answer)
        return {};
    if (answer->text1.isEmpty())
        return QStringList{answer->text2};
    const ScopedExchangeFile answered(answer->text1);
    UcTextFile file;
    QStringList texts;
    return file.OpenRead(answered.Path()) && ReadExchangeStringList(file, texts) ? std::optional(texts)
                                                                                 : std::nullopt;
}

std::optional<UcEntId> GetEntByHandleText(UcCadLink& link, const QString& text)
{
    return AnsweredEntity(
        LinkCall(link, LinkRequest::FindByHandleTexts).With(Int15, 0).With(Text1, text).Ask());
}

std::optional<EntIdList> GetEntsByHandleTexts(UcCadLink& link, const QString& texts)
{
    return AnswerField(LinkCall(link, LinkRequest::FindByHandleTexts)
                           .With(Int15, kSeveralHandleTexts)
                           .With(Text1, texts)
                           .Ask(),
                       &UcLinkArgs::handles4);
}

std::optional<EntIdList> ExplodeBlocks(UcCadLink& link, EntIdSpan references)
{
    if (references.empty())
        return EntIdList();
    const auto answer = LinkCall(link, LinkRequest::ExplodeInserts).WithHandles(references).Ask();
    if (!answer)
        return {};
    const ScopedExchangeFile file(answer->text1);
    UcEntList ents;
    return LoadEntListFile(ents, file.Path()) ? std::optional(ents.GetHandles()) : std::nullopt;
}

} // namespace kestrane

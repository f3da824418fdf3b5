#include "cadlink/drawing_requests.h"

#include "cadlink/link_call.h"
#include "cadlink/read_requests.h"
#include "platform/files.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kWriteAfterMarker = -99;
constexpr int kWriteKept = 100;
constexpr UcPoint kLowerLeftBase{0, 0, -999};
constexpr int kMostLayersInPage = 3;

bool Write(LinkCall& call, const QString& path, const WriteOptions& options, bool kept = false)
{
    return call.With(Text1, path)
        .With(options.base.value_or(kLowerLeftBase))
        .With(Int7, kWriteKept * kept + options.eraseAfterwards)
        .With(Int14, options.version)
        .With(Int5, options.keepGroups)
        .Succeeds();
}

BoundaryCopy CopyInside(LinkCall& call, const UcPoint& displacement, const QString& excludedLayers)
{
    const auto answer = call.With(displacement).With(Text8, excludedLayers).AskAny();
    if (!answer)
        return {};
    return answer->result == 0 ? BoundaryCopy{.tooMany = answer->int15}
                               : BoundaryCopy{*AnsweredMarker(answer)};
}

} // namespace

bool OpenDrawing(UcCadLink& link, const QString& path, int mode)
{
    return FileExists(path) &&
           LinkCall(link, LinkRequest::OpenDrawing).With(Text1, path).With(Int14, mode).Tell();
}

bool WriteEntsToDrawing(UcCadLink& link, EntIdSpan ids, const QString& path, const WriteOptions& options)
{
    return Write(LinkCall(link, LinkRequest::WriteToNewDrawing).WithHandles(ids, Text2), path, options);
}

bool WriteEntsAfterToDrawing(UcCadLink& link, UcEntId marker, const QString& path,
                             const WriteOptions& options)
{
    // The request knows only markers that are entities, which a drawing that was empty had none of.
    if (marker == kNullEntity)
        return WriteEntsToDrawing(link, GetEntsAfter(link, marker).value_or(EntIdList()), path, options);
    return Write(LinkCall(link, LinkRequest::WriteToNewDrawing).With(Int15, kWriteAfterMarker).With(marker),
                 path, options);
}

bool WriteKeptEntsToDrawing(UcCadLink& link, const QString& path, const WriteOptions& options)
{
    LinkCall call(link, LinkRequest::WriteToNewDrawing);
    return Write(call, path, options, true);
}

bool InsertDrawingBlock(UcCadLink& link, const QString& path, const QString& blockName)
{
    return LinkCall(link, LinkRequest::InsertDrawingAsBlock)
        .With(Text1, path)
        .With(Text2, blockName)
        .Succeeds();
}

bool PurgeBlock(UcCadLink& link, const QString& blockName)
{
    return LinkCall(link, LinkRequest::PurgeBlock).With(Text1, blockName).Succeeds();
}

bool SetLayersOn(UcCadLink& link, const QStringList& layers, std::span<const int> on)
{
    if (layers.isEmpty())
        return true;
    LinkCall call(link, LinkRequest::SetLayersOn);
    if (layers.size() <= kMostLayersInPage)
        return call.With(Text1, layers.join(u'\n')).WithInts(on).Succeeds();
    const auto write = [&](UcTextFile& file) {
        WriteExchangeStringList(file, layers);
        WriteExchangeIntList(file, on);
    };
    return call.WithFile(Text2, kShareFileName, write).Succeeds();
}

BoundaryCopy CopyInsideBoundary(UcCadLink& link, PointSpan boundary, const UcPoint& displacement,
                                const QString& excludedLayers)
{
    if (!IsClosedPolyline(boundary))
        return {};
    return CopyInside(LinkCall(link, LinkRequest::CollectInBoundary, LinkCheck::Quiet).WithPoints(boundary),
                      displacement, excludedLayers);
}

BoundaryCopy CopyInsideBoundaryEnt(UcCadLink& link, UcEntId boundary, const UcPoint& displacement,
                                   const QString& excludedLayers)
{
    return CopyInside(LinkCall(link, LinkRequest::CollectInBoundary, LinkCheck::Quiet).With(boundary),
                      displacement, excludedLayers);
}

bool CopyEntsToClipboard(UcCadLink& link, EntIdSpan ids)
{
    return LinkCall(link, LinkRequest::CopyToClipboard).WithHandleList(ids).Succeeds();
}

} // namespace kestrane

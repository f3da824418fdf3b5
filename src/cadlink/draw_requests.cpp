#include "cadlink/draw_requests.h"

#include "cadlink/link_call.h"
#include "geometry/outlines.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"

namespace kestrane {
namespace {

using enum LinkKey;

enum class DrawMode { AnswerSolids = -3, Plain = 0, AsBlock = 1 };

constexpr int kEraseAfterMarker = 100;
constexpr int kLongestShortList = 30;
constexpr int kMillisecondsPerTenth = 100;

DrawingEnvOnce* currentEnvRun = nullptr;

std::optional<UcLinkArgs> Draw(UcCadLink& link, const UcEntList& list, DrawMode mode, int pause,
                               const std::function<void(LinkCall&)>& addKeys)
{
    if (list.IsEmpty())
        return {};
    if (pause < 0)
        pause = list.GetCount() <= kLongestShortList ? 0 : -pause * kMillisecondsPerTenth;
    LinkCall call(link, LinkRequest::DrawEntList, LinkCheck::InCadCommand);
    call.WithFile(Text1, kShareFileName, [&](UcTextFile& file) { list.WriteFile(file); })
        .With(Int15, mode)
        .With(Int14, pause);
    if (addKeys)
        addKeys(call);
    return call.Ask();
}

std::optional<UcEntId> DrawSingle(LinkCall& call, int color, const QString& layer)
{
    return AnsweredEntity(call.With(Int7, color).With(Text8, layer).Ask());
}

bool MarkUndo(UcCadLink& link, bool begin)
{
    return LinkCall(link, LinkRequest::MarkUndo, LinkCheck::InCadCommand).With(Int15, begin).Succeeds();
}

} // namespace

bool SendDrawingEnv(UcCadLink& link)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    return LinkCall(link, LinkRequest::ApplyEnvironment, LinkCheck::InCadCommand)
        .WithFile(Text1, QStringLiteral("qoenv"),
                  [&](UcTextFile& file) { environment.WriteCadEnvFile(file); })
        .WithFile(Text2, QStringLiteral("qofont"),
                  [&](UcTextFile& file) { environment.WriteCadFontFile(file); })
        .Succeeds();
}

DrawingEnvOnce::DrawingEnvOnce(UcCadLink& link) : link_(link), outer_(currentEnvRun)
{
    currentEnvRun = this;
}

DrawingEnvOnce::~DrawingEnvOnce()
{
    currentEnvRun = outer_;
}

bool DrawingEnvOnce::Send(UcCadLink& link)
{
    if (&link != &link_)
        return SendDrawingEnv(link);
    if (!sent_)
        sent_ = SendDrawingEnv(link);
    return sent_;
}

std::optional<UcEntId> DrawEntList(UcCadLink& link, const UcEntList& list, const DrawOptions& options)
{
    if (!options.asBlock)
        return AnsweredMarker(Draw(link, list, DrawMode::Plain, options.pause, {}));
    return AnsweredEntity(Draw(link, list, DrawMode::AsBlock, options.pause, [&](LinkCall& call) {
        call.With(Text8, options.layer).With(Int7, options.color);
    }));
}

std::optional<UcEntId> DrawEntListWithEnv(UcCadLink& link, const UcEntList& list, const DrawOptions& options)
{
    if (currentEnvRun)
        currentEnvRun->Send(link);
    else
        SendDrawingEnv(link);
    return DrawEntList(link, list, options);
}

std::optional<UcEntId> ReplaceEntList(UcCadLink& link, const UcEntList& list, UcEntId marker,
                                      const QString& layer, int pause)
{
    return AnsweredMarker(Draw(link, list, DrawMode::Plain, pause, [&](LinkCall& call) {
        if (!marker.IsNone())
            call.With(Int5, kEraseAfterMarker).With(marker).With(Text2, layer);
    }));
}

std::optional<QStringList> DrawEntListForSolids(UcCadLink& link, const UcEntList& list, int pause)
{
    const auto answer = Draw(link, list, DrawMode::AnswerSolids, pause, {});
    return answer ? std::optional(answer->text2.split(u'\n', Qt::SkipEmptyParts)) : std::nullopt;
}

std::optional<UcEntId> DrawLine(UcCadLink& link, const UcPoint& start, const UcPoint& end, int color,
                                const QString& layer)
{
    return DrawSingle(LinkCall(link, LinkRequest::DrawLine).WithPoints(PointList{start, end}), color, layer);
}

std::optional<UcEntId> DrawPolyline(UcCadLink& link, PointSpan points, bool closed, int color, double width,
                                    const QString& layer)
{
    return DrawPolylineBulge(link, points, {}, closed, color, width, layer);
}

std::optional<UcEntId> DrawPolylineBulge(UcCadLink& link, PointSpan points, BulgeSpan bulges, bool closed,
                                         int color, double width, const QString& layer)
{
    return DrawSingle(LinkCall(link, LinkRequest::DrawPolyline)
                          .WithPoints(points, closed)
                          .WithReals(bulges)
                          .With(Real9, width),
                      color, layer);
}

std::optional<UcEntId> DrawRectangle(UcCadLink& link, const UcPoint& corner, const UcPoint& opposite,
                                     int color, double width, const QString& layer)
{
    return DrawPolyline(link, MakeRectPolygon(corner, opposite), false, color, width, layer);
}

std::optional<UcEntId> DrawHatch(UcCadLink& link, const HatchInfo& hatch, int color, const QString& layer)
{
    LinkCall call(link, LinkRequest::DrawHatch);
    call.WithPoints(hatch.boundary)
        .WithReals(hatch.bulges)
        .With(Real9, hatch.scale)
        .With(Real13, hatch.angle);
    return DrawSingle(call.With(Text1, hatch.pattern), color, layer);
}

bool DrawTempLines(UcCadLink& link, PointSpan points, int color, double penWidth)
{
    return LinkCall(link, LinkRequest::DrawScreenLines)
        .WithPoints(points)
        .With(Int7, color)
        .With(Real9, penWidth)
        .Succeeds();
}

bool BeginUndo(UcCadLink& link)
{
    return MarkUndo(link, true);
}

bool EndUndo(UcCadLink& link)
{
    return MarkUndo(link, false);
}

} // namespace kestrane

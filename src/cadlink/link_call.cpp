#include "cadlink/link_call.h"

#include "base/messages.h"
#include "cadlink/point_input.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"

namespace kestrane {
namespace {

bool Passes(UcCadLink& link, LinkCheck check)
{
    if (check == LinkCheck::InCadCommand)
        return link.inCadCommand;
    return check == LinkCheck::None || link.CheckLink(check == LinkCheck::Activate);
}

/// To the plug-in the handle of a record that was never drawn would name the drawing's last entity.
std::vector<UcEntId> KeepDrawn(std::span<const UcEntId> ids)
{
    std::vector<UcEntId> drawn(ids.begin(), ids.end());
    std::erase(drawn, UcEntId());
    return drawn;
}

} // namespace

LinkCall::LinkCall(UcCadLink& link, LinkRequest request, LinkCheck check)
    : link_(link), request_(request), ready_(Passes(link, check))
{
}

LinkCall::~LinkCall()
{
    for (const QString& path : files_)
        RemoveExchangeFile(path);
}

LinkCall& LinkCall::With(LinkKey key, int value)
{
    if (key == LinkKey::Real9 || key == LinkKey::Real13)
        return With(key, static_cast<double>(value));
    items_.AddKeyInt(key, value);
    return *this;
}

LinkCall& LinkCall::With(LinkKey key, double value)
{
    items_.AddKeyDouble(key, value);
    return *this;
}

LinkCall& LinkCall::With(LinkKey key, const QString& text)
{
    if (!text.isEmpty())
        items_.AddKeyString(key, text);
    return *this;
}

LinkCall& LinkCall::With(UcEntId id)
{
    items_.AddKeyHandle(LinkKey::Handle3, id.IsNone() ? kNullEntity : id);
    return *this;
}

LinkCall& LinkCall::With(const UcPoint& point)
{
    items_.AddKeyPoint(LinkKey::Point10, point);
    return *this;
}

LinkCall& LinkCall::WithPoints(PointSpan points, bool close)
{
    items_.AddKeyPointList(LinkKey::Points11, points, close);
    return *this;
}

LinkCall& LinkCall::WithReals(std::span<const double> values)
{
    if (!values.empty())
        items_.AddKeyDoubleList(LinkKey::Reals12, values);
    return *this;
}

LinkCall& LinkCall::WithInts(std::span<const int> values)
{
    items_.AddKeyIntList(LinkKey::Ints6, values);
    return *this;
}

LinkCall& LinkCall::WithKinds(std::span<const EntKind> kinds)
{
    std::vector<int> codes;
    for (const EntKind kind : kinds) {
        if (kind != EntKind::None)
            codes.push_back(static_cast<int>(kind));
    }
    return WithInts(codes);
}

LinkCall& LinkCall::WithHandleList(std::span<const UcEntId> ids)
{
    items_.AddKeyHandleList(LinkKey::Handles4, KeepDrawn(ids));
    return *this;
}

LinkCall& LinkCall::WithHandles(std::span<const UcEntId> ids, LinkKey fileKey)
{
    const std::vector<UcEntId> drawn = KeepDrawn(ids);
    if (drawn.empty())
        return *this;
    if (std::ssize(drawn) <= kMostHandlesInPage)
        return WithHandleList(drawn);
    return WithFile(fileKey, kShareFileName, [&](UcTextFile& file) { WriteExchangeHandleList(file, drawn); });
}

LinkCall& LinkCall::WithFile(LinkKey key, const QString& baseName,
                             const std::function<void(UcTextFile&)>& write)
{
    if (!ready_)
        return *this;
    files_.append(CreateExchangeFile(baseName, write));
    ready_ = !files_.last().isEmpty();
    return With(key, files_.last());
}

LinkCall& LinkCall::WithItems(const UcTypedBuffer& items)
{
    items_.AppendItems(items);
    return *this;
}

std::optional<qint64> LinkCall::Send(bool readAnswer)
{
    const std::optional<qint64> result =
        ready_ ? link_.SendRequest(request_, items_, readAnswer) : std::nullopt;
    if (!result)
        link_.lastInputStatus = LinkInputStatus::Cancelled;
    return result;
}

std::optional<UcLinkArgs> LinkCall::Unpack()
{
    return items_.ReadArgs(link_.lastAnswer) ? std::optional(link_.lastAnswer) : std::nullopt;
}

std::optional<UcLinkArgs> LinkCall::AskAny()
{
    return Send(true) ? Unpack() : std::nullopt;
}

std::optional<UcLinkArgs> LinkCall::Ask()
{
    std::optional<UcLinkArgs> answer = AskAny();
    return answer && answer->result != 0 ? std::move(answer) : std::nullopt;
}

std::optional<UcLinkArgs> LinkCall::AskUser()
{
    std::optional<UcLinkArgs> answer = AskAny();
    // An answer without a result is the request itself, which nobody has read.
    const bool answered = answer && items_.FindKey(LinkKey::Result);
    link_.lastInputStatus = answered ? LinkInputStatus{answer->int15} : LinkInputStatus::Cancelled;
    return answered && answer->result != 0 ? std::move(answer) : std::nullopt;
}

std::optional<UcTypedBuffer> LinkCall::AskItems()
{
    return Send(true) ? std::optional(std::move(items_)) : std::nullopt;
}

std::optional<qint64> LinkCall::Tell()
{
    return Send(false);
}

std::optional<UcLinkArgs> LinkCall::AskIfAccepted()
{
    return Send(true).value_or(0) != 0 ? Unpack() : std::nullopt;
}

std::optional<UcEntId> AnsweredMarker(const std::optional<UcLinkArgs>& answer)
{
    if (!answer)
        return {};
    return answer->handle3.IsNone() ? kNullEntity : answer->handle3;
}

std::optional<UcEntId> AnsweredEntity(const std::optional<UcLinkArgs>& answer)
{
    const std::optional<UcEntId> id = AnsweredMarker(answer);
    return id == kNullEntity ? std::nullopt : id;
}

PointReply AnsweredPoint(const std::optional<UcLinkArgs>& answer)
{
    if (!answer)
        return {};
    const PointOutcome outcome{answer->result};
    if (outcome == PointOutcome::Point)
        return {.point = answer->point10};
    return {.keyword = std::max(answer->result, 0), .enterAlone = outcome == PointOutcome::EnterAlone};
}

std::optional<LineSegment> AnsweredPointPair(const std::optional<UcLinkArgs>& answer)
{
    if (!answer || answer->points11.GetCount() != 2)
        return {};
    return LineSegment{answer->points11[0], answer->points11[1]};
}

QString PromptOr(const QString& prompt, Message usual)
{
    return prompt.isEmpty() ? GetMessageText(usual) : prompt;
}

} // namespace kestrane

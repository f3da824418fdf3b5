/// One request on its way: its keys, the exchange files that go with it, and the reading of its answer.
#pragma once

#include "base/message_id.h"
#include "cadlink/cad_link.h"
#include "geometry/point_list.h"
#include "records/ent_kind.h"
#include "records/link_request.h"
#include "records/typed_buffer.h"

#include <QStringList>

namespace kestrane {

class UcTextFile;
struct PointReply;

/// What must hold before a request is sent.
enum class LinkCheck { None, Quiet, Activate, InCadCommand };

/// Whatever fails on the way, be it the check, a file or the host, makes the result empty or false.
class LinkCall {
public:
    LinkCall(UcCadLink& link, LinkRequest request, LinkCheck check = LinkCheck::None);
    /// Removes the request's exchange files.
    ~LinkCall();
    LinkCall(const LinkCall&) = delete;
    LinkCall& operator=(const LinkCall&) = delete;

    LinkCall& With(LinkKey key, int value);
    LinkCall& With(LinkKey key, double value);
    /// An empty text is left out, since it reads the same.
    LinkCall& With(LinkKey key, const QString& text);
    LinkCall& With(UcEntId id);
    LinkCall& With(EndpointToken window) { return With(UcEntId(ToNumber(window))); }
    LinkCall& With(const UcPoint& point);

    template <class Enum>
    requires std::is_enum_v<Enum> LinkCall& With(LinkKey key, Enum value)
    {
        return With(key, static_cast<int>(value));
    }

    template <class T>
    LinkCall& With(LinkKey key, const std::optional<T>& value)
    {
        return value ? With(key, *value) : *this;
    }

    template <class T>
    LinkCall& With(const std::optional<T>& value)
    {
        return value ? With(*value) : *this;
    }

    LinkCall& WithPoints(PointSpan points, bool close = false);
    LinkCall& WithReals(std::span<const double> values);
    LinkCall& WithInts(std::span<const int> values);
    LinkCall& WithKinds(std::span<const EntKind> kinds);
    /// Always in the page.
    LinkCall& WithHandleList(std::span<const UcEntId> ids);
    /// A long list goes into a file, which `fileKey` names.
    LinkCall& WithHandles(std::span<const UcEntId> ids, LinkKey fileKey = LinkKey::Text1);
    LinkCall& WithFile(LinkKey key, const QString& baseName, const std::function<void(UcTextFile&)>& write);
    /// Plain items, after the pairs.
    LinkCall& WithItems(const UcTypedBuffer& items);

    /// The answer, unless its result is 0.
    std::optional<UcLinkArgs> Ask();
    bool Succeeds() { return Ask().has_value(); }
    /// The same for a request to the user; it also sets the link's input status.
    std::optional<UcLinkArgs> AskUser();
    /// The answer, whatever its result.
    std::optional<UcLinkArgs> AskAny();
    /// For an answer that is read by position.
    std::optional<UcTypedBuffer> AskItems();
    /// Reads no answer, and gives the message's own result.
    std::optional<qint64> Tell();
    /// Reads an answer only when the message's own result is not 0.
    std::optional<UcLinkArgs> AskIfAccepted();

private:
    std::optional<qint64> Send(bool readAnswer);
    std::optional<UcLinkArgs> Unpack();

    UcCadLink& link_;
    LinkRequest request_;
    UcTypedBuffer items_;
    QStringList files_;
    bool ready_;
};

/// One field of an answer, when there is one.
template <class T>
std::optional<T> AnswerField(std::optional<UcLinkArgs> answer, T UcLinkArgs::*field)
{
    return answer ? std::optional(std::move(*answer.*field)) : std::nullopt;
}

/// The entity that an answer names in key 3; nothing for the null entity.
std::optional<UcEntId> AnsweredEntity(const std::optional<UcLinkArgs>& answer);

/// Key 3 as a marker, which in an empty drawing is `kNullEntity`.
std::optional<UcEntId> AnsweredMarker(const std::optional<UcLinkArgs>& answer);

/// The point, keyword or Enter with which the user answered.
PointReply AnsweredPoint(const std::optional<UcLinkArgs>& answer);

/// The two points of key 11.
std::optional<LineSegment> AnsweredPointPair(const std::optional<UcLinkArgs>& answer);

/// The caller's prompt, or else the usual one.
QString PromptOr(const QString& prompt, Message usual);

} // namespace kestrane

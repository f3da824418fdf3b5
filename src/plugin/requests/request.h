/// One request of the main program while it is carried out: its arguments, and the answer being built.
#pragma once

#include "platform/endpoint_token.h"
#include "plugin/cad/ids.h"
#include "records/link_args.h"
#include "records/link_request.h"
#include "records/typed_buffer.h"

#include <span>

namespace drafter {
class Editor;
}

namespace kestrane {

class XCommandWnd;
struct PluginState;
struct UserInput;

/// A drawing is open when a handler starts. A handler that answers nothing has succeeded, and one that
/// throws has failed.
class Request {
public:
    Request(XCommandWnd& commandWindow, LinkRequest request, UcTypedBuffer received);

    XCommandWnd& window;
    drafter::Editor& editor;
    PluginState& state;
    UserInput& input;

    const LinkRequest code;
    const UcTypedBuffer items;
    /// As far as the items could be read. Prompts that were left empty have their defaults.
    UcLinkArgs args;
    UcTypedBuffer answer;

    Database& Db() const;
    bool Has(LinkKey key) const { return items.FindKey(key).has_value(); }

    /// Key 3, in which -1 is the drawing's last entity; null when it was not sent.
    ObjectId Entity() const;
    /// Key 4, likewise.
    ObjectIds Entities() const;
    /// Key 4, followed by the ids of a handle file: the one that key 1 names, or another.
    ObjectIds EntitySet() const { return EntitySet(args.text1); }
    ObjectIds EntitySet(const QString& handleFile) const;
    /// Key 6.
    std::vector<EntKind> Kinds() const;
    /// Key 3 as a window.
    EndpointToken Window() const { return EndpointToken{std::max<qint64>(args.handle3.handle, 0)}; }

    /// Key 0.
    void Result(int result) { answer.AddKeyInt(LinkKey::Result, result); }
    /// Key 3, where no entity travels as `kNullEntity`.
    void AnswerEntity(ObjectId id);
    /// Key 4.
    void AnswerEntities(IdSpan ids);
    /// Key 15: how the last question to the user ended.
    void AnswerInputStatus();
};

/// The items of the three pairs that precede the values of `LinkRequest::SetXData`.
inline constexpr int kXDataHeadItems = 6;

struct RequestHandler {
    LinkRequest code;
    void (*run)(Request&);
};

/// The table of one file of handlers; "executor.h" lists them.
using RequestFamily = std::span<const RequestHandler>;

} // namespace kestrane

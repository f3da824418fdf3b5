/*
 * Turns the items received from the main program into typed arguments, and lets a handler look up
 * entities and build its answer from them. The constructor runs first and fills `args`. The
 * lookups then resolve the handles in `args` against the open drawing, and the Answer methods
 * convert ids back to handles as they add them to `answer`.
 */
#include "plugin/requests/request.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/requests/default_prompts.h"
#include "records/ent_file.h"

namespace kestrane {
namespace {

void AppendResolved(const Database& db, std::span<const UcEntId> handles, ObjectIds& ids)
{
    for (const UcEntId handle : handles)
        ids.push_back(ResolveId(db, handle));
}

} // namespace

Request::Request(XCommandWnd& commandWindow, LinkRequest request, UcTypedBuffer received)
    : window(commandWindow), editor(window.editor), state(window.state), input(window.input), code(request),
      items(std::move(received))
{
    // For SetXData only the six head items become arguments; the values after them stay in `items`
    // for the handler.
    items.ReadArgs(args, code == LinkRequest::SetXData ? kXDataHeadItems : -1);
    SetDefaultPrompts(code, args);
}

Database& Request::Db() const
{
    return editor.Doc().Db();
}

ObjectId Request::Entity() const
{
    return Has(LinkKey::Handle3) ? ResolveId(Db(), args.handle3) : ObjectId::Null;
}

ObjectIds Request::Entities() const
{
    ObjectIds ids;
    AppendResolved(Db(), args.handles4, ids);
    return ids;
}

ObjectIds Request::EntitySet(const QString& handleFile) const
{
    // Handles from the file follow those of key 4, and duplicates stay. An empty name or an
    // unreadable list adds nothing and raises no error.
    ObjectIds ids = Entities();
    if (const auto listed = handleFile.isEmpty() ? std::nullopt : LoadHandleListFile(handleFile))
        AppendResolved(Db(), *listed, ids);
    return ids;
}

std::vector<EntKind> Request::Kinds() const
{
    std::vector<EntKind> kinds;
    for (const int kind : args.ints6)
        kinds.push_back(static_cast<EntKind>(kind));
    return kinds;
}

void Request::AnswerEntity(ObjectId id)
{
    answer.AddKeyHandle(LinkKey::Handle3, id == ObjectId::Null ? kNullEntity : ToEntId(id));
}

void Request::AnswerEntities(IdSpan ids)
{
    answer.AddKeyHandleList(LinkKey::Handles4, ToEntIds(ids));
}

void Request::AnswerInputStatus()
{
    answer.AddKeyInt(LinkKey::Int15, static_cast<int>(input.status));
}

} // namespace kestrane

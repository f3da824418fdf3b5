#include "plugin/requests/executor.h"

#include "base/exception.h"
#include "plugin/cad/editor/command_line.h"

#include <unordered_map>

namespace kestrane {
namespace {

constexpr RequestFamily (*kFamilies[])() = {
    PickRequests,     EdgeRequests,  EditRequests,     InputRequests, DragRequests,
    DrawingRequests,  QueryRequests, ViewRequests,     GroupRequests, StateRequests,
    DocumentRequests, UiRequests,    TagExportRequests};

const RequestHandler* FindHandler(LinkRequest code)
{
    static const auto handlers = [] {
        std::unordered_map<LinkRequest, const RequestHandler*> byCode;
        for (const auto family : kFamilies) {
            for (const RequestHandler& handler : family())
                byCode.emplace(handler.code, &handler);
        }
        return byCode;
    }();
    const auto found = handlers.find(code);
    return found == handlers.end() ? nullptr : found->second;
}

bool RunGuarded(const RequestHandler& handler, Request& request)
{
    try {
        handler.run(request);
        return true;
    } catch (const std::exception& error) {
        PrintMessage(request.editor, QString::fromUtf8(error.what()));
    } catch (const UcException&) {
        // The arguments did not have the count that the request needs; its failure says so.
    }
    return false;
}

} // namespace

void Execute(Request& request)
{
    const RequestHandler* handler = FindHandler(request.code);
    const bool done = handler && RunGuarded(*handler, request);
    if (!done)
        request.answer.ClearItems();
    if (request.answer.GetItemCount() == 0)
        request.Result(done);
}

} // namespace kestrane

// The host around the main program's commands: its colour dialog, zooms, menus, the command line, the
// clipboard and measures of the view.
#include "base/number_format.h"
#include "base/text_format.h"
#include "host/editor/document.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "plugin/requests/executor.h"
#include "plugin/takeoff/tag_reactor.h"
#include "widgets/windows/popup_menu.h"

#include <algorithm>

namespace kestrane {
namespace {

using enum LinkKey;

// With two points given, an int15 of 10 or more goes to ZoomToInclude; below that, a multiple of
// 10 runs the window command and other values set the view directly. So 25 includes, 0 runs ZOOM
// WINDOW and 3 calls ZoomWindow.
constexpr int kZoomToInclude = 10;
constexpr double kZoomExtents = 100;
constexpr int kLeaveDrawing = -999;

void ChooseColor(Request& request)
{
    request.Result(1);
    request.answer.AddKeyInt(Int15, ShowColorDialog(request.editor, request.args.int7));
}

void Zoom(Request& request)
{
    const UcLinkArgs& args = request.args;
    drafter::Editor& editor = request.editor;
    // Two points take precedence, and the factor in real13 is then ignored.
    if (args.points11.size() >= 2) {
        const UcPoint p = args.points11[0];
        const UcPoint q = args.points11[1];
        if (args.int15 >= kZoomToInclude)
            ZoomToInclude(editor, p, q);
        else if (args.int15 % 10 == 0)
            editor.Execute(u"ZOOM"_s, {u"WINDOW"_s, FormatText(u"%.4f,%.4f", p.x, p.y),
                                       FormatText(u"%.4f,%.4f", q.x, q.y)});
        else
            editor.Doc().View().ZoomWindow(p, q);
        return;
    }
    const double factor = args.real13;
    if (factor == 0)
        return;
    // A negative factor first shows the extents and then scales from there: -0.5 runs ZOOM E and
    // after it ZOOM 0.5x. A positive one scales the present view, and exactly 100 stops after the
    // extents.
    if (factor == kZoomExtents || factor < 0)
        editor.Execute(u"ZOOM"_s, {u"E"_s});
    if (factor != kZoomExtents)
        editor.Execute(u"ZOOM"_s, {FormatDouble(std::abs(factor)) + u'x'});
}

void MarkSchedules(Request& request)
{
    request.window.TagReactor().MarkBarListsChanged(request.Db(), request.EntitySet());
    request.Result(1);
}

void SetTagReactorMode(Request& request)
{
    XTAGReactor& reactor = request.window.TagReactor();
    const int mode = request.args.int15;
    if (mode == kLeaveDrawing) {
        // Detaching leaves the append and erasure flags as they were; watchTags is what changes in
        // the settings.
        request.state.settings.watchTags = false;
        reactor.Detach(&request.Db());
    } else {
        // Here 0 silences both kinds of event without detaching the reactor, and other values turn
        // both on.
        reactor.watchAppends = reactor.watchErasures = mode != 0;
    }
    request.Result(1);
}

void PopupMenu(Request& request)
{
    QList<int> ids;
    for (const int id : request.args.ints6)
        ids.append(id);
    const int chosen = ShowPopupMenu(request.window.Frame().Window(), request.args.text1.split(u'\n'), ids);
    request.Result(chosen);
}

void Print(Request& request)
{
    // Shown just as it came: a "%" in it is no format.
    request.editor.Print(request.args.text1);
}

void CopyToClipboard(Request& request)
{
    ObjectIds ids = request.Entities();
    // Ids that the database cannot find go first, so that the kind test below meets existing
    // entities and the count in the answer leaves the others out.
    std::erase_if(ids, [&](ObjectId id) { return request.Db().Find(id) == nullptr; });
    // The host has no server for embedded objects, so it cannot put their picture on the clipboard.
    if (std::ranges::any_of(ids, [&](ObjectId id) { return GetEntKind(request.Db(), id) == EntKind::Ole2Frame; })) {
        // One such frame refuses the whole request, and the selection stays as it was.
        request.Result(0);
        return;
    }
    // With nothing left, COPYCLIP is not run, since no selection was made for it here; the answer
    // is then 0, the same as for a refusal.
    if (!ids.empty()) {
        request.editor.Select(ids);
        request.editor.Execute(u"COPYCLIP"_s);
    }
    request.Result(static_cast<int>(ids.size()));
}

void GetPickSize(Request& request)
{
    request.Result(1);
    request.answer.AddKeyDouble(Real9, GetPickTolerance(request.editor));
}

void AnswerViewCorners(Request& request)
{
    const Extents view = GetViewCorners(request.editor);
    request.Result(1);
    request.answer.AddKeyPointList(Points11, std::array{view.min, view.max});
}

void GetCursorPoint(Request& request)
{
    request.Result(1);
    request.answer.AddKeyPoint(Point10, request.editor.Cursor());
}

// Joins request codes to handlers. The handlers are local to this file, so a new one is reached
// only through an entry here.
constexpr RequestHandler kHandlers[] = {
    {LinkRequest::ChooseColor, ChooseColor},
    {LinkRequest::Zoom, Zoom},
    {LinkRequest::MarkSchedules, MarkSchedules},
    {LinkRequest::SetTagReactorMode, SetTagReactorMode},
    {LinkRequest::PopupMenu, PopupMenu},
    {LinkRequest::Print, Print},
    {LinkRequest::CopyToClipboard, CopyToClipboard},
    {LinkRequest::GetPickSize, GetPickSize},
    {LinkRequest::GetViewCorners, AnswerViewCorners},
    {LinkRequest::GetCursorPoint, GetCursorPoint},
};

} // namespace

RequestFamily ViewRequests()
{
    return kHandlers;
}

} // namespace kestrane

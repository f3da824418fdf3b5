/*
 * Drives the viewer dialog in-process by the same exchange that its caller uses. A request's
 * arguments are written to a page opened on the dialog's token, a message then goes to the dialog,
 * and its answer is read back from the same page. The caller's window comes first, because its
 * number is what the dialog is built with and found by. Views are created, chosen, filled, zoomed
 * and saved by such requests, and the last test covers the program's command line argument.
 */
#include "host/display/scene.h"
#include "host/dxf/drawing_file.h"
#include "launchers/viewer/viewer_argument.h"
#include "launchers/viewer/viewer_dialog.h"
#include "platform/endpoint_directory.h"
#include "platform/processes.h"
#include "records/link_args.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"
#include "support/harness/paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using enum LinkKey;

/// The main program's side: a window of its own, and the requests that it sends to the viewer.
struct Caller {
    Caller() : dialog(QString::number(ToNumber(window.Token()))) { page.Open(dialog.Token()); }

    // The buffer is taken by value because it serves both ways: it carries the arguments out and
    // is then refilled with the answer. The page is read as soon as Send returns, so the dialog
    // must have answered by then.
    UcLinkArgs Ask(LinkRequest request, UcTypedBuffer items = {})
    {
        EXPECT_TRUE(page.WriteToPage(items, window.Token()));
        Send(dialog.Token(), MakeMessage(window.Token(), request));
        page.ReadFromPage(items);
        UcLinkArgs args;
        items.ReadArgs(args);
        return args;
    }
    // Sends the caller's own token in Handle3. The answer uses the same key for the token of the
    // new view.
    UcLinkArgs CreateView()
    {
        UcTypedBuffer items;
        items.AddKeyHandle(Handle3, UcEntId{ToNumber(window.Token())});
        items.AddKeyInt(Int15, 225);
        return Ask(kCreateViewerView, items);
    }

    // The order of these members matters: the dialog's initializer reads the window's token, so
    // the window must be declared before it. The page is opened in the constructor's body, once
    // the dialog has a token.
    Endpoint window{{.title = u"Member drawings"_s}, [](const PeerMessage&) { return qint64{0}; }};
    CQoDrawDlg dialog;
    LinkPage page;
};

QString WriteDrawing(const QTemporaryDir& folder)
{
    drafter::Database db;
    db.Append({drafter::Line{{0, 0}, {1000, 500}}});
    const QString path = folder.filePath(u"member.dxf"_s);
    // SaveDrawing returns the error's text, so an empty string means success.
    EXPECT_TRUE(drafter::SaveDrawing(db, path).isEmpty());
    return path;
}

TEST(Viewer, IsFoundByTheCallersNumberAndShowsItsDrawings)
{
    Caller caller;
    EXPECT_EQ(FindChildWindow(caller.window.Token(), QString::number(ToNumber(caller.window.Token()))),
              caller.dialog.Token());
    EXPECT_EQ(caller.Ask(LinkRequest::OpenDrawing).result, 0); // no view yet

    const UcLinkArgs created = caller.CreateView();
    ASSERT_EQ(created.result, 1);
    EXPECT_EQ(EndpointToken{created.handle3.handle}, caller.dialog.Current()->Token());

    const QTemporaryDir folder;
    UcTypedBuffer open;
    open.AddKeyString(Text1, WriteDrawing(folder));
    open.AddKeyDouble(Real9, 0.95);
    EXPECT_EQ(caller.Ask(LinkRequest::OpenDrawing, open).result, 1);
    EXPECT_TRUE(caller.dialog.Current()->HasDrawing());
    EXPECT_EQ(caller.Ask(LinkRequest::ApplyEnvironment).result, 1);

    // A view with a drawing is current here, so the 0 comes from the zoom arguments themselves and
    // not from an absent view.
    UcTypedBuffer three;
    three.AddKeyInt(Int15, 3);
    three.AddKeyPointList(Points11, std::array{UcPoint{0, 0}, UcPoint{1, 1}, UcPoint{2, 2}});
    EXPECT_EQ(caller.Ask(LinkRequest::Zoom, three).result, 0);
    UcTypedBuffer extents;
    extents.AddKeyInt(Int15, 1);
    extents.AddKeyInt(Int7, 'E');
    EXPECT_EQ(caller.Ask(LinkRequest::Zoom, extents).result, 1);

    UcTypedBuffer save;
    save.AddKeyString(Text2, folder.filePath(u"copy.dxf"_s));
    EXPECT_EQ(caller.Ask(LinkRequest::WriteToNewDrawing, save).result, 1);
    EXPECT_TRUE(drafter::LoadDrawing(folder.filePath(u"copy.dxf"_s)).database);
}

TEST(Viewer, TheChosenViewIsTheOneShown)
{
    Caller caller;
    caller.CreateView();
    caller.CreateView();
    ASSERT_EQ(caller.dialog.Views().size(), 2u);
    // A new view becomes the current one, so after two creations the index is 1.
    EXPECT_EQ(caller.dialog.Current(), caller.dialog.Views()[1].get());
    UcTypedBuffer first;
    first.AddKeyInt(Int15, 0);
    EXPECT_EQ(caller.Ask(kSelectViewerView, first).result, 1);
    EXPECT_EQ(caller.dialog.Current(), caller.dialog.Views()[0].get());
    EXPECT_FALSE(caller.dialog.Views()[1]->isEnabled());
    UcTypedBuffer outside;
    // Only indexes 0 and 1 exist. The refused choice still disables the view that was chosen
    // before it.
    outside.AddKeyInt(Int15, 5);
    EXPECT_EQ(caller.Ask(kSelectViewerView, outside).result, 0);
    EXPECT_FALSE(caller.dialog.Views()[0]->isEnabled());
}

TEST(Viewer, StartsOnlyWithACaller)
{
    // The number arrives inside quotation marks, which are stripped. A pair of quotes with nothing
    // between them gives an empty argument.
    EXPECT_EQ(GetViewerArgument({u"QoDraw"_s, u"\"12345\""_s}), u"12345");
    EXPECT_EQ(GetViewerArgument({u"QoDraw"_s, u"\"\""_s}), QString());
    // With nothing to answer, the program ends without a window.
    EXPECT_TRUE(RunAndWait(test::ProgramPath(u"QoDraw"_s), {u"\"\""_s}));
}

} // namespace
} // namespace kestrane

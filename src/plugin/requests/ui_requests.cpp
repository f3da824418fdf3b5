// The plug-in's own windows inside the host: the input box, the preview, the command bar, the palette,
// and the host window's enabled state.
#include "plugin/cad/editor/command_line.h"
#include "plugin/command_window.h"
#include "plugin/requests/executor.h"
#include "plugin/ui/command_bar.h"
#include "plugin/ui/palette.h"
#include "plugin/ui/preview_window.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kCommandBarShow = static_cast<int>(CommandBarAction::Show);
constexpr int kPaneHide = static_cast<int>(PaneAction::Hide);
constexpr int kPaneDisable = static_cast<int>(PaneAction::Disable);
// Hide and Disable each start a block of 100 action numbers. The first number of a block switches
// off, and the other 99 switch on.
constexpr int kPaneActionSpan = 100;

/// The main program numbers the modes of its input box in its own way.
InputMode InputBoxMode(int mode)
{
    // Numbers other than 1 and 2 fall back to plain text entry.
    switch (mode) {
    case 1:
        return InputMode::TypeOrChoose;
    case 2:
        return InputMode::Choose;
    default:
        return InputMode::Text;
    }
}

void AskInInputBox(Request& request)
{
    // text1 has two roles. In text mode it is passed to the box as it stands; in the choosing
    // modes it is a list with one choice per line, whose first entry is preselected. Cancelling
    // answers 0 without a text.
    const InputMode mode = InputBoxMode(request.args.int14);
    const bool choosing = mode != InputMode::Text;
    CSetDlg box(mode, request.args.text2, choosing ? QString() : request.args.text1,
                request.window.Frame().Window());
    if (choosing) {
        box.choices = request.args.text1.split(u'\n');
        box.value = box.choices.value(0);
    }
    if (box.exec() != QDialog::Accepted) {
        request.Result(0);
        return;
    }
    request.Result(1);
    request.answer.AddKeyString(Text1, box.value);
}

void LoadPreviewDrawing(Request& request)
{
    CPreviewWnd* preview = request.window.preview.get();
    // Without a preview window the load is skipped and the result is 0.
    request.Result(preview && preview->LoadDrawing(request.args.text1));
}

void ShowCommandBar(Request& request)
{
    CommandBarSlot& bar = request.window.CommandBar();
    const int action = request.args.int15;
    // Show is a base number: whatever lies above it is handed to the bar as an extra value, so
    // Show + 2 passes 2. This test must precede the switch, which knows only the exact actions.
    if (action >= kCommandBarShow) {
        const QStringList items = request.args.text2.split(u';', Qt::SkipEmptyParts);
        QStringList commands;
        // The command is the first word of an item in upper case, so " line thin" gives "LINE".
        // One command is added per item, blank ones included, which keeps both lists aligned by
        // index.
        for (const QString& item : items)
            commands.append(item.trimmed().section(u' ', 0, 0).toUpper());
        bar.OpenCommandBar(request.args.text1, items, commands, action - kCommandBarShow);
        request.Result(1);
        return;
    }
    switch (static_cast<CommandBarAction>(action)) {
    case CommandBarAction::Close:
        bar.CloseCommandBar();
        request.Result(1);
        return;
    case CommandBarAction::GetSelected:
        request.Result(1);
        request.answer.AddKeyInt(Int15, bar.GetCommandBarItem());
        return;
    case CommandBarAction::Select:
        // The main program counts items from 1 and the bar from 0, so 1 selects item 0.
        bar.SelectCommandBarItem(request.args.int7 - 1);
        request.Result(1);
        return;
    case CommandBarAction::Menu:
        // The menu needs the bar as its parent, so without one the request fails before anything
        // is shown.
        if (!bar.Bar()) {
            request.Result(0);
            return;
        }
        request.Result(1);
        // Menu ids are turned into positions counted from 1: kFirstMenuId itself is answered as 1.
        request.answer.AddKeyInt(Int15, ShowPopupMenu(bar.Bar(), request.args.text1.split(u'\n')) -
                                            (kFirstMenuId - 1));
        return;
    default:
        request.Result(0);
    }
}

void DockedPane(Request& request)
{
    XCommandBar& palette = request.window.Palette();
    const int action = request.args.int15;
    if (action == static_cast<int>(PaneAction::Create)) {
        palette.CreatePalette();
        // Success is judged by whether the palette exists after the call, and its window handle is
        // sent only then.
        request.Result(palette.Exists());
        if (palette.Exists())
            request.answer.AddKeyHandle(Handle3, UcEntId{ToNumber(palette.Token())});
        return;
    }
    // Hide + 0 hides the pane and Hide + 1 to Hide + 99 show it. The dock state is notified after
    // the change, so that it reflects the new visibility.
    if (action >= kPaneHide && action < kPaneHide + kPaneActionSpan) {
        palette.ShowPane(action != kPaneHide);
        palette.NotifyDockState();
        request.Result(1);
        return;
    }
    if (action >= kPaneDisable && action < kPaneDisable + kPaneActionSpan) {
        palette.SetEnabled(action != kPaneDisable);
        request.Result(1);
        return;
    }
    // Actions outside Create and the two blocks place the window of key 3 in the palette, which
    // must have been created by an earlier request.
    if (!palette.Exists()) {
        request.Result(0);
        return;
    }
    palette.PlaceWindow(request.Window());
    request.Result(1);
}

void EnableCadWindow(Request& request)
{
    request.window.Frame().SetEnabled(request.args.int15 != 0);
    request.Result(1);
}

void Regenerate(Request& request)
{
    // The trailing space ends the command name, as it does when typed at the command line. The
    // result says only that the command was sent.
    SendCommandString(request.editor, u"REGEN "_s, false);
    request.Result(1);
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::InputBox, AskInInputBox},          {LinkRequest::LoadPreviewDrawing, LoadPreviewDrawing},
    {LinkRequest::CommandBar, ShowCommandBar},       {LinkRequest::DockedPane, DockedPane},
    {LinkRequest::EnableCadWindow, EnableCadWindow}, {LinkRequest::Regenerate, Regenerate},
};

} // namespace

RequestFamily UiRequests()
{
    return kHandlers;
}

} // namespace kestrane

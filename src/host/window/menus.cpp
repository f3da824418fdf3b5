/*
 * Builds the menu bar and the right-click menu from constant tables of label, command text and
 * shortcut. AddItems turns each entry into an action that hands its command to CommandLine::Start,
 * so a new entry needs a table row and no further code.
 */
#include "host/window/menus.h"

#include "host/editor/command_table.h"
#include "host/window/command_line.h"

#include <QMenu>
#include <QMenuBar>

#include <span>

namespace drafter {
namespace {

// Holds views, so the text behind them must live until AddItems has copied it. An item without
// keys gets an empty shortcut.
struct Item {
    QStringView label;
    QStringView command;
    QStringView keys = {};
};

constexpr Item kFileItems[] = {
    {u"새 도면(&N)", u"NEW", u"Ctrl+N"}, {u"열기(&O)...", u"OPEN", u"Ctrl+O"},
    {u"저장(&S)", u"SAVE", u"Ctrl+S"},   {u"다른 이름으로 저장(&A)...", u"SAVEAS", u"Ctrl+Shift+S"},
    {u"닫기(&C)", u"CLOSE", u"Ctrl+W"},  {u"종료(&X)", u"QUIT", u"Ctrl+Q"},
};
constexpr Item kEditItems[] = {
    {u"명령 취소(&U)", u"UNDO", u"Ctrl+Z"},
    {u"클립보드에 복사(&C)", u"COPYCLIP", u"Ctrl+C"},
    {u"붙여넣기(&P)", u"PASTECLIP", u"Ctrl+V"},
};
constexpr Item kViewItems[] = {
    {u"줌 범위(&E)", u"ZOOM E"},
    {u"줌 윈도우(&W)", u"ZOOM W"},
    {u"재생성(&R)", u"REGEN"},
};
constexpr Item kDrawItems[] = {
    {u"선(&L)", u"LINE"},
    {u"폴리선(&P)", u"PLINE"},
    {u"문자(&T)", u"TEXT"},
    {u"블록 삽입(&I)", u"INSERT"},
};
constexpr Item kModifyItems[] = {
    {u"이동(&M)", u"MOVE"},   {u"복사(&C)", u"COPY"},    {u"회전(&R)", u"ROTATE"},
    {u"대칭(&I)", u"MIRROR"}, {u"분해(&X)", u"EXPLODE"}, {u"지우기(&E)", u"ERASE"},
};

constexpr std::pair<QStringView, std::span<const Item>> kMenus[] = {
    {u"파일(&F)", kFileItems},   {u"편집(&E)", kEditItems},   {u"뷰(&V)", kViewItems},
    {u"그리기(&D)", kDrawItems}, {u"수정(&M)", kModifyItems},
};

// The action keeps its own copy of the command, because the item may view a local string. Passing
// the command line as the context cuts the connection when that widget is destroyed.
void AddItems(QMenu& menu, std::span<const Item> items, CommandLine& commandLine)
{
    for (const Item& item : items) {
        menu.addAction(item.label.toString(), QKeySequence(item.keys.toString()), &commandLine,
                       [&commandLine, command = item.command.toString()] { commandLine.Start(command); });
    }
}

} // namespace

void FillMenuBar(QMenuBar& bar, CommandLine& commandLine)
{
    for (const auto& [title, items] : kMenus) {
        AddItems(*bar.addMenu(title.toString()), items, commandLine);
    }
}

void ShowShortcutMenu(QPoint position, CommandLine& commandLine, const QString& lastCommand,
                      bool hasSelection)
{
    // popup() returns at once, so the menu cannot live on the stack; it deletes itself when it
    // closes.
    auto* menu = new QMenu(commandLine.window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!lastCommand.isEmpty()) {
        const QString label = lastCommand + u" 반복"_s;
        AddItems(*menu, std::array{Item{label, lastCommand}}, commandLine);
        menu->addSeparator();
    }
    // The modify commands act on a selection, so without one the view commands take their place.
    AddItems(*menu, hasSelection ? std::span<const Item>(kModifyItems) : kViewItems, commandLine);
    menu->addSeparator();
    AddItems(*menu, kEditItems, commandLine);
    menu->popup(position);
}

} // namespace drafter

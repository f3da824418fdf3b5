/*
 * Lets the user choose a drawn table and reads it in four steps: recognise, confirm the marked
 * window, ask about contents that cannot be read, and read the cells. Each step can end the
 * selection; a failure returns a warning, while giving up returns an empty result.
 */
#include "dialogs/schedule-scan/drawn_table_selection.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/table_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "records/grid_table.h"
#include "records/link_modes.h"
#include "schedule/scan/scan_table.h"

namespace kestrane {
namespace {

constexpr int kMarkColor = 6;
/// The pick size.
constexpr double kMarkWidth = -1;

/// What the window held that cannot be read; empty when it held none.
QString UnreadableContents(const TableRecognition& recognition)
{
    // Blocks are reported before multi-line texts, so a window that holds both names the blocks
    // alone.
    if (recognition.blockCount > 0)
        return GetMessageText(Message::ExplodeBlocksFirst);
    if (recognition.mtextCount > 0)
        return GetMessageText(Message::ExplodeMTextFirst);
    return {};
}

/// Shows the window until the user confirms it with Enter; Escape gives up.
bool ConfirmWindow(UcCadLink& link, const LineSegment& window)
{
    const std::optional<UcEntId> mark =
        DrawRectangle(link, window.start, window.end, kMarkColor, kMarkWidth, kTemporaryLayer);
    const bool confirmed = WaitForEnter(link, {}, true);
    // The mark goes whether the window was confirmed or not; if none could be drawn, there is
    // nothing to erase.
    if (mark)
        EraseEnt(link, *mark);
    return confirmed;
}

} // namespace

DrawnTableSelection SelectDrawnTable(UcCadLink& link, UcGridTable& table)
{
    const std::optional<TableRecognition> recognition = RecognizeTable(link);
    if (!recognition)
        return {};
    const QString unreadable = UnreadableContents(*recognition);
    // Without a window, the unreadable contents are the better explanation; the general failure
    // text is used when there are none.
    if (!recognition->window)
        return {false, unreadable.isEmpty() ? FailedToDetect(u"1") : unreadable};
    if (!ConfirmWindow(link, *recognition->window))
        return {};
    if (!unreadable.isEmpty() &&
        !AskYesNo(link, unreadable + u"\n\n"_s + GetMessageText(Message::AskContinue)))
        return {};
    // Reading into a local table keeps the caller's table unchanged when the read fails.
    UcGridTable read;
    if (!ReadRecognizedTable(link, read))
        return {false, FailedToDetect(u"2")};
    table = std::move(read);
    return {true, {}};
}

} // namespace kestrane

/*
 * Finds the windows of a running host from outside, by process, title and child windows. A table
 * row for each host kind gives the process name to search for, and a child with the command line's
 * title marks the main window. Starting from that window, the later functions look for other
 * windows inside it and then in the rest of its process. Nothing is remembered between calls, so a
 * returned window may be gone when it is used.
 */
#include "launchers/plugin/cad_hosts.h"

#include "platform/endpoint_directory.h"
#include "platform/processes.h"
#include "platform/prompts.h"
#include "records/program_message.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Caption words must be in lower case, as they are compared with a lower-cased title.
constexpr CadHostRow kRows[] = {
    {1, u"Drafter", u"Drafter", u"drafter", u"QoEdit.so"},
};

constexpr qsizetype kKindCaptionLength = 100;
constexpr qsizetype kMessageLength = 512;
// Main windows are recognised by a child with this title, so a host whose command line is named
// otherwise is not found at all.
const QString kCommandLineTitle = u"명령행"_s;
const QString kNotRunningText = u"[%1] 실행 후 다시 하십시오."_s;
const QString kTwoRunningText =
    u"[%1] 프로그램이 2개 이상 실행되고 있습니다. 1개만 실행하시고 종료하십시오."_s;

void Tell(const QString& text, QWidget* owner)
{
    CurrentPrompts().ShowMessage(
        {.text = text.left(kMessageLength), .icon = MessageIcon::Warning, .owner = owner});
}

/// The host's own frame, known by its command line: it lives as long as the host, where the frame that the
/// plug-in adds goes with the plug-in.
bool IsMainWindowOf(EndpointToken window, const std::vector<ProcessId>& processes)
{
    // A window can close after it was listed; it then has no info and does not count. The process
    // check keeps out other programs that have a child with the same title.
    const std::optional<EndpointInfo> info = GetEndpointInfo(window);
    return info && info->visible && !info->title.isEmpty() &&
           std::ranges::find(processes, GetWindowProcessId(window)) != processes.end() &&
           FindChildWindow(window, kCommandLineTitle) != EndpointToken::None;
}

} // namespace

std::span<const CadHostRow> CadHostRows()
{
    return kRows;
}

// The result points into the constant table, so it stays valid and is not the caller's to free.
const CadHostRow* FindCadHostRow(CadHostKind kind)
{
    const auto found = std::ranges::find(kRows, kind, &CadHostRow::kind);
    return found == std::end(kRows) ? nullptr : &*found;
}

std::vector<EndpointToken> ListCadMainWindows(CadHostKind kind)
{
    const CadHostRow* row = FindCadHostRow(kind);
    if (!row)
        return {};
    const std::vector<ProcessId> processes = FindProcessesByName(row->process.toString(), true);
    std::vector<EndpointToken> found;
    std::set<qint64> showing;
    for (const EndpointToken window : ListEndpoints(EndpointToken::None)) {
        // The process is noted only once a window has passed the test. If a process shows a
        // plug-in frame and then two main windows, the frame fails without using up the process,
        // the first main window is listed and the second is dropped.
        if (IsMainWindowOf(window, processes) && showing.insert(GetWindowProcessId(window)).second)
            found.push_back(window);
    }
    return found;
}

// Succeeds only for exactly one running host, since with two the choice would be a guess. Success
// also posts a request to raise the window; ListCadMainWindows looks without that effect and
// without messages.
EndpointToken FindCadMainWindow(CadHostKind kind, QWidget* owner)
{
    const CadHostRow* row = FindCadHostRow(kind);
    if (!row)
        return EndpointToken::None;
    const std::vector<EndpointToken> found = ListCadMainWindows(kind);
    if (found.empty()) {
        Tell(kNotRunningText.arg(row->displayName), owner);
        return EndpointToken::None;
    }
    if (found.size() > 1) {
        Tell(kTwoRunningText.arg(row->displayName), owner);
        return EndpointToken::None;
    }
    Post(found.front(), {.id = kRaiseWindowMessage});
    return found.front();
}

// The first row whose word occurs wins, so the order of rows matters if one word contains another.
// A window that is gone has an empty caption and gives kNoCadHost.
CadHostKind GetCadKindFromWindow(EndpointToken window)
{
    const QString caption = GetLowerCaption(window).left(kKindCaptionLength);
    for (const CadHostRow& row : kRows) {
        if (caption.contains(row.captionWord))
            return row.kind;
    }
    return kNoCadHost;
}

namespace {

/// The first child with that title of the host's windows, the main window's own first: the plug-in keeps
/// its windows under a frame of its own beside the host's.
EndpointToken FindHostChild(EndpointToken mainWindow, const std::function<EndpointToken(EndpointToken)>& find)
{
    if (const EndpointToken child = find(mainWindow); child != EndpointToken::None)
        return child;
    const qint64 process = GetWindowProcessId(mainWindow);
    for (const EndpointToken window : ListEndpoints(EndpointToken::None)) {
        // A process of 0 means that the main window's process is not known. Without this test,
        // windows that also report 0 would pass as the host's.
        if (window == mainWindow || process == 0 || GetWindowProcessId(window) != process)
            continue;
        if (const EndpointToken child = find(window); child != EndpointToken::None)
            return child;
    }
    return EndpointToken::None;
}

} // namespace

// The title may have other text on both sides of the searched words.
EndpointToken FindPluginWindow(EndpointToken mainWindow)
{
    return FindHostChild(mainWindow, [](EndpointToken window) {
        return FindChildByTitle(window, kRequestWindowTitle.toString(), TitleMatch::Contains);
    });
}

// Only the end of the title is compared, so any text may stand before the suffix.
EndpointToken FindMainProgramWindow(EndpointToken mainWindow)
{
    return FindHostChild(mainWindow, [](EndpointToken window) {
        return FindChildByTitle(window, kProgramTitleSuffix.toString(), TitleMatch::EndsWith);
    });
}

// A window from ListCadMainWindows had this child when it was listed, so the search normally ends
// in the main window itself.
EndpointToken FindCommandLineWindow(EndpointToken mainWindow)
{
    return FindHostChild(mainWindow,
                         [](EndpointToken window) { return FindChildWindow(window, kCommandLineTitle); });
}

QString GetLowerCaption(EndpointToken window)
{
    const std::optional<EndpointInfo> info = GetEndpointInfo(window);
    return info ? info->title.toLower() : QString();
}

} // namespace kestrane

#include "core/hosted_window.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"

#include <QWidget>

namespace kestrane {
namespace {

/// Zooming leaves a quarter of the box's size free on every side.
constexpr double kZoomMargin = 0.25;

} // namespace

Answer HostedWindow::AskYesNoCancel(const QString& text) const
{
    if (const std::optional<Answer> answer = AskInHost({text, MessageIcon::Question, MessageButtons::YesNoCancel}))
        return *answer;
    return kestrane::AskYesNoCancel(window_, kProgramCaption, text);
}

bool HostedWindow::AskYesNo(const QString& text) const
{
    if (const std::optional<Answer> answer = AskInHost({text, MessageIcon::Question, MessageButtons::YesNo}))
        return *answer == Answer::Yes;
    return kestrane::AskYesNo(window_, kProgramCaption, text);
}

std::optional<Answer> HostedWindow::AskInHost(const MessagePrompt& question) const
{
    // The host refuses to show a question once the drawing has been closed under the window: the window then
    // asks itself, where the question would otherwise be lost and the button that asked would do nothing.
    if (!overCad_)
        return std::nullopt;
    return CadMessageBox(GetCadLink(), question);
}

void HostedWindow::ShowWarning(const QString& text) const
{
    if (overCad_)
        MessageBox(GetCadLink(), text, MessageIcon::Warning);
    else
        kestrane::ShowWarning(window_, kProgramCaption, text);
}

void HostedWindow::ShowError(const QString& text) const
{
    if (overCad_)
        MessageBox(GetCadLink(), text, MessageIcon::Error);
    else
        ShowMessageBoxAt(window_, kProgramCaption, text, MessageIcon::Error);
}

void HostedWindow::FocusCad() const
{
    if (overCad_)
        kestrane::FocusCad(GetCadLink());
}

void HostedWindow::RunInHost(std::function<void()> step) const
{
    // A window of the program has no host to wait for.
    if (!overCad_) {
        step();
        return;
    }
    RunInCadContext(window_, std::move(step));
}

bool HostedWindow::CheckSameDrawing(EndpointToken view, bool warn) const
{
    if (!overCad_ || view == EndpointToken::None)
        return true;
    UcCadLink& link = GetCadLink();
    link.PingCad();
    if (link.GetCadViewWnd() == view)
        return true;
    if (warn)
        ShowWarning(GetMessageText(Message::CannotSaveOtherDrawing));
    return false;
}

void HostedWindow::ShowApplied(QWidget* apply, QWidget* editInCad) const
{
    if (overCad_) {
        FocusCad();
        if (theCore)
            theCore->LinkDrawingToFloor(kCurrentFloor);
        return;
    }
    apply->hide();
    editInCad->show();
    if (theCore)
        theCore->RefreshModelView();
}

void HostedWindow::ZoomTo(const UcPoint& min, const UcPoint& max) const
{
    if (min == max) {
        FocusCad();
        return;
    }
    const UcPoint margin(kZoomMargin * (max.x - min.x), kZoomMargin * (max.y - min.y), 0);
    ZoomWindow(GetCadLink(), min - margin, max + margin);
}

} // namespace kestrane

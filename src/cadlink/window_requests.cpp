#include "cadlink/window_requests.h"

#include "base/program_caption.h"
#include "cadlink/link_call.h"

namespace kestrane {
namespace {

using enum LinkKey;

/// As the z of a position: it is to be used.
constexpr double kPositionGiven = 1;

bool SwitchPane(UcCadLink& link, PaneAction off, bool on)
{
    return LinkCall(link, LinkRequest::DockedPane).With(Int15, static_cast<int>(off) + on).Succeeds();
}

} // namespace

EndpointToken GetCadPane(UcCadLink& link)
{
    const auto pane =
        AnsweredEntity(LinkCall(link, LinkRequest::DockedPane).With(Int15, PaneAction::Create).Ask());
    return pane ? EndpointToken{pane->handle} : EndpointToken::None;
}

bool AttachToCadPane(UcCadLink& link, EndpointToken window)
{
    return LinkCall(link, LinkRequest::DockedPane).With(Int15, PaneAction::Attach).With(window).Succeeds();
}

bool ShowCadPane(UcCadLink& link, bool show)
{
    return SwitchPane(link, PaneAction::Hide, show);
}

bool EnableCadPane(UcCadLink& link, bool enable)
{
    return SwitchPane(link, PaneAction::Disable, enable);
}

bool ShowCadPreview(UcCadLink& link, EndpointToken dialog, int controlId)
{
    const PreviewAction action = dialog == EndpointToken::None ? PreviewAction::Remove : PreviewAction::Place;
    return LinkCall(link, LinkRequest::PlacePreview)
        .With(Int7, action)
        .With(Int5, controlId)
        .With(dialog)
        .Tell()
        .has_value();
}

bool ShowPreviewDrawing(UcCadLink& link, const QString& path)
{
    return LinkCall(link, LinkRequest::LoadPreviewDrawing).With(Text1, path).Succeeds();
}

std::optional<Answer> CadMessageBox(UcCadLink& link, const MessagePrompt& prompt)
{
    EnableCadPane(link, true);
    LinkCall call(link, LinkRequest::ShowDialog);
    call.With(Text1, prompt.caption.value_or(kProgramCaption))
        .With(Text2, prompt.text)
        .With(Int15, prompt.Style())
        .With(Int7, CadDialogKind::Message);
    if (prompt.position)
        call.With(UcPoint(prompt.position->x(), prompt.position->y(), kPositionGiven));
    const qint64 button = call.Tell().value_or(0);
    return button == 0 ? std::nullopt : std::optional(static_cast<Answer>(button));
}

void MessageBox(UcCadLink& link, const QString& text, MessageIcon icon)
{
    CadMessageBox(link, {text, icon});
}

bool AskYesNo(UcCadLink& link, const QString& question)
{
    return CadMessageBox(link, {question, MessageIcon::Question, MessageButtons::YesNo}) == Answer::Yes;
}

Answer AskYesNoCancel(UcCadLink& link, const QString& question)
{
    return CadMessageBox(link, {question, MessageIcon::Question, MessageButtons::YesNoCancel})
        .value_or(Answer::Cancel);
}

std::optional<QString> CadFileDialog(UcCadLink& link, const FilePrompt& prompt)
{
    EnableCadPane(link, true);
    return AnswerField(LinkCall(link, LinkRequest::ShowDialog)
                           .With(Text1, prompt.filter)
                           .With(Text2, QString(prompt.defaultExtension + u'|' + prompt.fileName))
                           .With(Int7, prompt.kind == FilePrompt::Kind::Save ? CadDialogKind::SaveFile
                                                                             : CadDialogKind::OpenFile)
                           .AskIfAccepted(),
                       &UcLinkArgs::text1);
}

} // namespace kestrane

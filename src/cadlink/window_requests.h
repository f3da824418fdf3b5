/// Windows of the host's process: the docked pane, the drawing preview, message boxes and file choosers.
#pragma once

#include "platform/endpoint_token.h"
#include "platform/prompts.h"

namespace kestrane {

class UcCadLink;

/// Made on first use; None on failure.
EndpointToken GetCadPane(UcCadLink& link);
bool AttachToCadPane(UcCadLink& link, EndpointToken window);
bool ShowCadPane(UcCadLink& link, bool show);
bool EnableCadPane(UcCadLink& link, bool enable);

/// Lays the plug-in's preview over a control of the dialog, or with None removes it.
bool ShowCadPreview(UcCadLink& link, EndpointToken dialog, int controlId = 0);
bool ShowPreviewDrawing(UcCadLink& link, const QString& path);

/// The owner is always the host's window. Nothing without a host.
std::optional<Answer> CadMessageBox(UcCadLink& link, const MessagePrompt& prompt);
void MessageBox(UcCadLink& link, const QString& text, MessageIcon icon = MessageIcon::Warning);
bool AskYesNo(UcCadLink& link, const QString& question);
Answer AskYesNoCancel(UcCadLink& link, const QString& question);

/// For opening or saving a file; the host has no chooser for folders.
std::optional<QString> CadFileDialog(UcCadLink& link, const FilePrompt& prompt);

} // namespace kestrane

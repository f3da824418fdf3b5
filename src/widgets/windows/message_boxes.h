/// Warnings and questions over a window. They go through the installed prompts.
#pragma once

#include "base/program_caption.h"
#include "platform/prompts.h"
#include "platform/strings.h"

namespace kestrane {

/// Without a caption, the box takes the owner's title up to its first '-'.
Answer ShowMessageBoxAt(QWidget* owner, const std::optional<QString>& caption, const QString& text,
                        MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                        std::optional<QPoint> position = {});

void ShowWarning(QWidget* owner, const std::optional<QString>& caption, const QString& text);
bool AskYesNo(QWidget* owner, const std::optional<QString>& caption, const QString& text);
Answer AskYesNoCancel(QWidget* owner, const std::optional<QString>& caption, const QString& text);

} // namespace kestrane

/*
 * Packs each request into one message prompt and hands it to whichever prompts are installed at
 * the time of the call, so nothing here creates a window itself. The shorter functions fix the
 * icon and buttons and go through ShowMessageBoxAt.
 */
#include "widgets/windows/message_boxes.h"

namespace kestrane {

Answer ShowMessageBoxAt(QWidget* owner, const std::optional<QString>& caption, const QString& text,
                        MessageIcon icon, MessageButtons buttons, std::optional<QPoint> position)
{
    return CurrentPrompts().ShowMessage({.text = text,
                                         .icon = icon,
                                         .buttons = buttons,
                                         .caption = caption,
                                         .owner = owner,
                                         .position = position});
}

void ShowWarning(QWidget* owner, const std::optional<QString>& caption, const QString& text)
{
    // The answer is dropped, as the default buttons offer only Ok.
    ShowMessageBoxAt(owner, caption, text, MessageIcon::Warning);
}

bool AskYesNo(QWidget* owner, const std::optional<QString>& caption, const QString& text)
{
    // Any answer but Yes gives false; a caller that must tell a refusal from a cancel needs
    // AskYesNoCancel.
    return ShowMessageBoxAt(owner, caption, text, MessageIcon::Question, MessageButtons::YesNo) ==
           Answer::Yes;
}

Answer AskYesNoCancel(QWidget* owner, const std::optional<QString>& caption, const QString& text)
{
    return ShowMessageBoxAt(owner, caption, text, MessageIcon::Question, MessageButtons::YesNoCancel);
}

} // namespace kestrane

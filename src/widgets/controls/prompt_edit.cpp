/*
 * Gives an empty line edit a grey placeholder text, with a default wording that callers can
 * replace through SetPromptText.
 */
#include "widgets/controls/prompt_edit.h"

#include "platform/strings.h"

namespace kestrane {

CXEditPrompt::CXEditPrompt(QWidget* parent) : QLineEdit(parent)
{
    constexpr QColor kPromptColor(119, 121, 118);
    QPalette colors = palette();
    colors.setColor(QPalette::PlaceholderText, kPromptColor);
    setPalette(colors);
    SetPromptText(u"<Enter text here>"_s);
}

} // namespace kestrane

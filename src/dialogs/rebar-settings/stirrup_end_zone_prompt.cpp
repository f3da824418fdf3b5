/*
 * Checks a typed stirrup zone length and repeats the input box until the text passes or the user
 * cancels.
 */
#include "dialogs/rebar-settings/stirrup_end_zone_prompt.h"

#include "base/number_parse.h"
#include "base/program_caption.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

bool IsStirrupEndZoneText(const QString& text)
{
    const double ratio = ParseDouble(text);
    // Both limits are excluded: "0.25" passes, "0" and "1" do not, and "2D" must match exactly.
    return text == kTwoDepthsZoneText || (IsNumberText(text) && ratio > 0 && ratio < 1);
}

std::optional<QString> AskStirrupEndZone(QWidget* parent, const QString& proposed)
{
    QString text = proposed;
    for (;;) {
        CSetDlg box(InputMode::Text, kOtherEntry, text, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        // A refused entry becomes the next proposal, so it can be corrected.
        text = box.value.trimmed();
        if (IsStirrupEndZoneText(text))
            return text;
        ShowWarning(parent, kProgramCaption, u"Be valid input range! (0 ~ 1)"_s);
    }
}

} // namespace kestrane

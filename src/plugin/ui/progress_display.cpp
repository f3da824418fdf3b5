#include "plugin/ui/progress_display.h"

#include "base/program_caption.h"
#include "platform/program_language.h"
#include "platform/strings.h"

namespace kestrane {

void ProgressDisplay::Show(int steps)
{
    Close();
    progress_ = CurrentPrompts().BeginProgress(kProgramCaption, steps);
    progress_->SetText(LabelText("Process operation is being performed.\nPlease wait a moment."));
}

} // namespace kestrane

#include "core/colour_choice.h"

#include "widgets/dialogs/color_dialog.h"

namespace kestrane {

bool ChooseColor(int& colour, QWidget* parent)
{
    CAutoColorDlg dialog(colour, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    colour = dialog.ColorIndex();
    return true;
}

} // namespace kestrane

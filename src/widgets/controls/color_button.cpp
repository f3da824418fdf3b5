/*
 * Shows one CAD colour on a framed button and opens the colour picker on a click. An accepted pick
 * updates index and fill before ColorPicked is emitted; SetColorIndex alone emits nothing.
 */
#include "widgets/controls/color_button.h"

#include "widgets/dialogs/color_dialog.h"

namespace kestrane {

CSetColorButton::CSetColorButton(QWidget* parent) : KtButtonST({}, parent)
{
    SetColorIndex(0);
    connect(this, &QPushButton::clicked, this, &CSetColorButton::PickColor);
}

void CSetColorButton::PickColor()
{
    CAutoColorDlg picker(index_, window());
    if (picker.exec() == QDialog::Accepted) {
        SetColorIndex(picker.ColorIndex());
        emit ColorPicked(index_);
    }
}

void CSetColorButton::SetColorIndex(int index)
{
    index_ = index;
    SetButtonColor(ColorOfIndex(index));
}

void CSetColorButton::SetButtonColor(const QColor& color)
{
    SetFlatMode(FlatMode::Framed);
    // All three background slots get the colour, so hover and focus do not change the fill.
    for (const ColorSlot slot : {ColorSlot::LitBack, ColorSlot::Back, ColorSlot::FocusBack})
        SetStateColor(slot, color);
}

} // namespace kestrane

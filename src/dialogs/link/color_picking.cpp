#include "dialogs/link/color_picking.h"

#include "cadlink/color_requests.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/binder.h"
#include "widgets/windows/popup_menu.h"

#include <QGuiApplication>

namespace kestrane {

ColorMenuChoice RunColorButtonMenu(CSetColorButton& button)
{
    const int choice =
        ShowPopupMenu(button.parentWidget(), {LabelText("SetColor"), LabelText("Set From Entity ...")});
    if (choice == kNoMenuChoice)
        return ColorMenuChoice::None;
    if (choice != kFirstMenuId)
        return ColorMenuChoice::FromEntity;
    button.PickColor();
    return ColorMenuChoice::Dialog;
}

bool PickColorToButton(UcCadLink& link, CSetColorButton& button)
{
    // `QDialog::setVisible` would end a modal dialog's run.
    QWidget* window = button.window();
    const bool wasVisible = window->isVisible();
    window->QWidget::setVisible(false);
    QGuiApplication::sync();
    const std::optional<PickedColor> picked = PickEntColor(link);
    window->QWidget::setVisible(wasVisible);
    if (picked) {
        button.SetColorIndex(picked->color);
        emit button.ColorPicked(picked->color);
    }
    return picked.has_value();
}

} // namespace kestrane

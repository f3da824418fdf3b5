/*
 * Draws the current stirrup shape on a button and lets the user pick another from a picture list.
 * Items with a positive shape code show that code's picture, while the rest, and the hoops of a
 * drawn section, are drawn from their own data. The choice offers hook variants for a hoop without
 * a code and the codes allowed for the section otherwise, then updates the hook lengths or
 * rebuilds the items to match.
 */
#include "dialogs/member-settings/lists/column/column_stirrup_shape.h"

#include "dialogs/member-settings/lists/column/column_hoop_pictures.h"
#include "dialogs/pickers/shape_pictures.h"
#include "schedule/column_ties.h"
#include "settings/std_bar_type_table.h"
#include "widgets/dialogs/picture_picker.h"

#include <QIcon>
#include <QPushButton>

#include <array>

namespace kestrane {
namespace {

/// The hook variants that the picker offers for a hoop.
constexpr std::array kHoopHookChoices = {HoopHooks::Both90, HoopHooks::Start135, HoopHooks::Both135};
/// Where the picker opens, from the button's top left.
const QPoint kPickerOffset(-5, -372);

} // namespace

void ShowStirrupShape(QPushButton& button, const MbColumnType& type, const StdSettingsDB& settings,
                      const std::vector<int>& items)
{
    QPixmap picture;
    if (items.size() == 1) {
        const SectionBarItem& item = type.barItems[items.front()];
        // Only a drawn hoop has an outline of its own; the others show their shape.
        const bool drawn = item.IsHoop() && (type.IsPolygon() || item.shapeCode <= 0);
        picture = drawn || item.shapeCode <= 0 ? DrawStirrupPicture(type, settings, item)
                                               : RenderShapePicture(item.shapeCode, kStirrupPictureSize);
    } else if (!items.empty()) {
        const int code = type.barItems[items.front()].shapeCode;
        const auto sameCode = [&](int i) { return type.barItems[i].shapeCode == code; };
        // Several items share a picture only if all have the same positive code. Otherwise the
        // pixmap stays empty, which clears the button's icon.
        if (code > 0 && std::ranges::all_of(items, sameCode))
            picture = RenderShapePicture(code, kStirrupPictureSize);
    }
    button.setIcon(QIcon(picture));
}

bool ChooseStirrupShape(QPushButton& button, MbColumnType& type, const StdSettingsDB& settings,
                        const std::vector<int>& items)
{
    if (items.empty())
        return false;
    const auto isTieX = [&](int i) { return type.barItems[i].letter == bar_letter::kTieX; };
    // Only ties of the kTieX letter can be changed together; the picker is set up from the first
    // item and its choice goes to all of them.
    if (items.size() > 1 && !std::ranges::all_of(items, isTieX))
        return false;
    SectionBarItem& first = type.barItems[items.front()];
    // Decides what the picker's ids mean, hook variants or shape codes, and so must be fixed
    // before shapeCode is changed below.
    const bool hoopHooks = first.IsHoop() && first.shapeCode <= 0;
    CBarTypeDlg picker(&button);
    if (hoopHooks) {
        for (const HoopHooks hooks : kHoopHookChoices)
            picker.AddPicture(DrawHoopPicture(type, settings, first, hooks), static_cast<int>(hooks));
    } else {
        const StdBarTypeRow row{MemberKind::Column, first.letter, static_cast<int>(type.shape)};
        for (const int code : row.ListAllowedTypes())
            picker.AddPicture(RenderShapePicture(code, kStirrupPictureSize), code);
    }
    picker.position = button.mapToGlobal(QPoint(0, 0)) + kPickerOffset;
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return false;
    if (hoopHooks) {
        // For a hoop without a shape code, the chosen hook variant is kept in the item's spacing
        // field.
        first.spacing = picker.chosen;
        SetHoopHookLengths(type, settings, first);
    } else if (first.IsHoop() && type.IsPolygon()) {
        // A drawn hoop keeps the corners that the user gave it; only its hooks follow the new shape.
        first.shapeCode = picker.chosen;
        SetHoopHookLengths(type, settings, first);
    } else {
        for (const int i : items) {
            type.barItems[i].shapeCode = picker.chosen;
            // The lengths belong to the old shape, so they are cleared before the build below
            // works on the items with their new code.
            type.barItems[i].segments.RemoveAll();
        }
        BuildBarItems(type, settings, false);
    }
    return true;
}

} // namespace kestrane

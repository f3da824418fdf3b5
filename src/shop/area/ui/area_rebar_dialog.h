/// The area rebar dialog and its two siblings, one class in three variants: the area dialog ("영역배근")
/// edits a rectangle, arc band or path, the mat dialog ("MAT 배근") a mat's faces and pits, and the
/// polygon dialog ("POLY 배근") a polygon with its openings and rows. Each holds the area object whose
/// bars stand live in the drawing while it is open.
#pragma once

#include "shop/area/shop_rect.h"
#include "widgets/forms/form_dialog.h"

#include <memory>

namespace kestrane {

enum class AreaDialogVariant : int { Area, Mat, Polygon };

/// What tells the variants apart where the family shares a routine.
struct AreaDialogTraits {
    AreaDialogVariant variant;
    /// The window's caption.
    QString caption;
    /// The number under which the open dialog is registered.
    int dialogId = 0;
};

/// The traits of each variant.
const AreaDialogTraits& GetAreaDialogTraits(AreaDialogVariant variant);

/// The dialog is never its area object: it holds one, of the mat's own kind in the mat variant.
class CShopRectRebarDlg : public FormDialog {
public:
    AreaDialogVariant GetVariant() const { return variant_; }
    VyShopRect& GetArea() { return *area_; }
    const VyShopRect& GetArea() const { return *area_; }

private:
    AreaDialogVariant variant_ = AreaDialogVariant::Area;
    std::unique_ptr<VyShopRect> area_;
};

} // namespace kestrane

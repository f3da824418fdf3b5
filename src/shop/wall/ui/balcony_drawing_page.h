/// "배근도" of balcony parapets: the scale, frame and title of the drawing, whether it is drawn in elevation
/// or in plan, and the tag options that these drawings always take. OK hands the page to the drawing that
/// the balcony kind registered.
#pragma once

#include "shop/member/ui/shop_option_page.h"

#include <functional>

class QLabel;

namespace kestrane {

class ShopDrawPage;
class UcCadLink;

/// Draws the balcony rebar of the page's objects, in the host's command context; `drawingKinds` is
/// `drawing_kind::kElevation` or `kPlan`. True when something was drawn.
using BalconyRebarDrawing = std::function<bool(UcCadLink& link, ShopDrawPage& page)>;

class CVyShopBalconyDlg : public ShopOptionPage {
    Q_OBJECT

public:
    explicit CVyShopBalconyDlg(BalconyRebarDrawing draw, QWidget* parent = nullptr);

    void FinishInCad(bool accepted) override;

    /// The picture of the page for a drawing type: the kind's name and "(입면 배근도)" or "(평면 배근도)".
    static QPixmap BuildPicture(int drawingKind);

protected:
    void SetDefaults() override;
    void Prepare() override;

private:
    QWidget* MakeSettingsGroup();
    QWidget* MakeTypeGroup();
    QWidget* MakeOptionsGroup();
    void UpdatePicture();

    BalconyRebarDrawing draw_;
    QLabel* picture_ = nullptr;
};

} // namespace kestrane

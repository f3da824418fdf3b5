/// The four-edge slab's page of the drawing sheet "배근도": how its rebar plans are drawn, options that
/// live in the slab's rebar object and in the building's "Shop4Slab"; OK draws the plans of the face that
/// the slab window asked for.
#pragma once

#include "shop/member/ui/shop_option_page.h"

namespace kestrane {

class Rb4Slab;
struct SlabShopOptions;

class CVyShop4SlabDlg : public ShopOptionPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30435;

    explicit CVyShop4SlabDlg(QWidget* parent = nullptr);

    /// The first rebar object of the drawing; null without one.
    Rb4Slab* GetRebarObject() const;
    /// Refused without a rebar object.
    bool Check() override;
    void FinishInCad(bool accepted) override;

protected:
    void SetDefaults() override;
    bool ReadSettings() override;
    void WriteSettings() override;
    QString SubTitle() const override;

private:
    Field<int> SlabField(int SlabShopOptions::*member);
    QWidget* MakeDrawingGroup();
    QWidget* MakeTagGroup();
    QWidget* MakeZoneGroup();
    void BindScale(QComboBox* scales);
    void BindArrows(QCheckBox* arrow, QCheckBox* single, QCheckBox* tagLeft);
};

/// Registers the page, with the building's slab options after it, for four-edge slabs.
void RegisterSlabDrawingPages();

} // namespace kestrane

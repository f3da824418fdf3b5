/// The page of the drawing sheet "배근도" for mats and flat slabs: how their shop drawing is drawn, options
/// held by their rebar object and kept in the building's "ShopMFoot" or "ShopFSlab", with the thickness
/// from which top bars are laid, a building setting.
#pragma once

#include "shop/member/ui/rebar_drawing_sheet.h"
#include "shop/member/ui/shop_option_page.h"

namespace kestrane {

class RbObject;
struct FSlabShopOptions;

/// The options that a mat's or flat slab's rebar object holds; null for another object.
using FSlabOptionsOf = std::function<FSlabShopOptions*(RbObject&)>;
/// Draws the shop drawing of the page's first rebar object, in the host's command context.
using FSlabDrawing = std::function<void(UcCadLink& link, const ShopDrawPage& page)>;

class CVyShopFSlabDlg : public ShopOptionPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30437;

    CVyShopFSlabDlg(bool mat, FSlabOptionsOf optionsOf, FSlabDrawing draw, QWidget* parent = nullptr);

    FSlabShopOptions* GetOptions() const;
    /// Refused without a rebar object. A changed top-bar thickness goes to the building's settings.
    bool Check() override;
    bool Store() override;
    void FinishInCad(bool accepted) override;

protected:
    void SetDefaults() override;
    bool ReadSettings() override;
    void WriteSettings() override;
    void Prepare() override;
    QString SubTitle() const override;

private:
    Field<int> OptionField(int FSlabShopOptions::*member);
    QWidget* MakeDrawingGroup();
    QWidget* MakeVariableGroup();
    int TopBarOption() const;
    void StoreTopBarOption(int thickness) const;

    bool mat_;
    FSlabOptionsOf optionsOf_;
    FSlabDrawing draw_;
    /// The building's, while the page has one; 0 takes no typed value.
    int topBarThickness_ = 0;
};

/// What the mats register for their kinds 1 and 11.
RebarDrawingPages MakeFSlabDrawingPages(FSlabOptionsOf optionsOf, FSlabDrawing draw);

} // namespace kestrane

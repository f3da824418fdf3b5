/// "배근도" of columns: the numbers, scale, tags and title of the column sheets, the merging of identical
/// columns, fitting to the form or a fixed base point, the key-plan copy, and the order in which the
/// columns are drawn and numbered, which the user may pick in the drawing. OK draws the sheets.
#pragma once

#include "members/column/rb_column_list.h"
#include "shop/member/ui/shop_option_page.h"
#include "widgets/forms/form_dialog.h"

#include <array>

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kestrane {

class UcCadLink;
struct RebarDrawOptions;

/// "기준점 설정": the four values of a fixed base point, in paper millimetres: where the elevation of a
/// dowel floor and of another floor stands in its cell, and where their hoop lists stand.
class CVyShopColumnBaseDlg : public FormDialog {
    Q_OBJECT

public:
    CVyShopColumnBaseDlg(ShopDrawPage& page, QWidget* parent = nullptr);

    void accept() override;

private:
    ShopDrawPage& page_;
    /// In the order of `basePoint`.
    std::array<QComboBox*, 4> values_{};
};

class CVyShopColumnDlg : public ShopOptionPage {
    Q_OBJECT

public:
    /// `rebarChanged` is set when applying renumbers a rebar object or the order is picked anew.
    explicit CVyShopColumnDlg(bool* rebarChanged = nullptr, QWidget* parent = nullptr);

    void FinishInCad(bool accepted) override;

    /// The columns in drawing order.
    const RbColumnList& DrawingList() const { return drawingList_; }
    /// Picks the drawing order in the drawing; runs in the host's command context.
    void ResetOrder();
    /// True when the sheets were drawn after OK.
    bool Drawn() const { return drawn_; }

protected:
    /// Refuses a scale that is not one as a whole, by name.
    bool Check() override;
    void SetDefaults() override;
    void Prepare() override;
    bool AfterSave() override;

private:
    QWidget* MakeNumbersGroup();
    QWidget* MakeFrameGroup();
    QWidget* MakeDrawingGroup();
    void BindBasePoint(QCheckBox* fit, QCheckBox* fixed);
    void BindScale(QComboBox* scales, QComboBox* tagSizes);
    void BuildDrawingList();
    void Reshow();
    /// The picked order, or none when the user gave up.
    std::optional<std::vector<RbColumn*>> PickOrder(UcCadLink& link);

    bool* rebarChanged_;
    /// The selection that the list is built from, kept whole for every rebuild.
    std::vector<RbObject*> selection_;
    RbColumnList drawingList_;
    QComboBox* textStyles_ = nullptr;
    QComboBox* scales_ = nullptr;
    bool drawn_ = false;
};

} // namespace kestrane

/// The page "부재배근" of an isolated or strip footing: how the bars of the top and bottom faces end, the
/// chair bars, and the chair height computed from the footing, its covers and the bars of both faces, or
/// given.
#pragma once

#include "members/footing/ui/footing_rebar_view.h"
#include "widgets/dialogs/option_page.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

/// How a typed height is stored while its check box is mixed.
enum class MixedHeightRule { Unchanged, TakeTyped };

class FootingBarsPage : public OptionPage {
    Q_OBJECT

public:
    FootingBarsPage(std::unique_ptr<FootingRebarView> view, MixedHeightRule rule, QWidget* parent);

    /// Shows the rebar object again, as after the member page chose another type.
    void Reload();

protected:
    void OnControlChanged() override;

private:
    struct FaceRow {
        QPushButton* type;
        QComboBox* clearance;
        QComboBox* hook;
    };

    FaceRow MakeRow(bool top);
    void BindRow(const FaceRow& row, bool top);
    void ChooseType(bool top);
    void ShowState();
    void ShowHeight();
    void StoreHeight();

    std::unique_ptr<FootingRebarView> view_;
    MixedHeightRule rule_;
    FaceRow top_;
    FaceRow bottom_;
    QComboBox* diameter_;
    QComboBox* spacingX_;
    QComboBox* spacingY_;
    QLineEdit* lengthA_;
    QLineEdit* lengthC_;
    QLineEdit* lengthE_;
    QLineEdit* thickness_;
    QLineEdit* topCover_;
    QLineEdit* bottomCover_;
    QLineEdit* topBar_;
    QComboBox* topLayers_;
    QLineEdit* bottomBar_;
    QComboBox* bottomLayers_;
    QLineEdit* height_;
    QCheckBox* heightGiven_;
    QLabel* computed_;
    QLabel* picture_;
    bool filling_ = false;
};

class CRbISOSub2Dlg : public FootingBarsPage {
    Q_OBJECT

public:
    CRbISOSub2Dlg(RbISO& rebar, const MatSite* mat, QWidget* parent = nullptr);
};

class CRbLNFSub2Dlg : public FootingBarsPage {
    Q_OBJECT

public:
    CRbLNFSub2Dlg(RbLNF& rebar, const MatSite* mat, QWidget* parent = nullptr);
};

} // namespace kestrane

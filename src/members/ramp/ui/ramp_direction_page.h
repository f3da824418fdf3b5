/// "상세설계" of a ramp: the settings of one bar direction (the side walls of the short bars, the
/// projecting ends of the long bars), the groups laid for that direction and layer, and their preview.
#pragma once

#include "members/ramp/rb_ramp.h"
#include "members/stair/ui/stair_rebar_page.h"

class QCheckBox;
class QRadioButton;
class QTabBar;

namespace kestrane {

class KtDrawRect;
class KtGridCtrl;

class CRbRampSub2Dlg : public StairRebarPage {
    Q_OBJECT

public:
    explicit CRbRampSub2Dlg(RbRamp& rebar, QWidget* parent = nullptr);

    void Shown(int subPage) override;

    QTabBar& Tabs() const { return *tabs_; }
    KtGridCtrl& SettingGrid() const { return *settings_; }
    KtGridCtrl& BarGrid() const { return *bars_; }
    KtDrawRect& Preview() const { return *preview_; }
    QCheckBox& SameCheck() const { return *same_; }
    QRadioButton& TopRadio() const { return *top_; }
    /// The input box of an "Other" entry, as the page posts it.
    void AskOtherValue();

protected:
    RbObject* EditedObject() const override { return &rebar_; }
    bool DrawToCad(UcCadLink& link) override { return rebar_.DrawToCad(link); }

private:
    RampDirection Direction() const;
    int Layer() const;
    void Refresh();
    void FillSettingRows();
    void FillBars();
    void SyncLayer();
    void ShowPreview(int key, const std::vector<int>* groups);
    int KeyOfRow(int row) const;
    void OnSettingEdited(int row, int col);
    void OnSettingClicked(int row, int col);
    void OnBarsSelected();
    void EditWallEnd(int key, int row);
    /// After a value: the groups take it, and the page shows them.
    void Stored(int key);

    RbRamp& rebar_;
    QTabBar* tabs_;
    QRadioButton* top_;
    QRadioButton* bottom_;
    QCheckBox* same_;
    KtGridCtrl* settings_;
    KtGridCtrl* bars_;
    KtDrawRect* picture_;
    KtDrawRect* preview_;
};

} // namespace kestrane

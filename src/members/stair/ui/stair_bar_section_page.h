/// "상세설계" of a stair's rebar: one bar section at a time ("배근단면 A" to "D") and one layer, the thickness,
/// end spacing and end anchor of the two walls that bound the section, the generated bar groups of the
/// section in tabs with their bars in a list, and a preview of the cut with its bars and a key plan.
#pragma once

#include "members/stair/ui/stair_sheet_page.h"

#include <vector>

class QCheckBox;
class QRadioButton;
class QTabBar;

namespace kestrane {

class KtDrawRect;
class KtGridCtrl;
class RbStair;
struct StairBar;

class CRbStairSub2Dlg : public StairSheetPage {
    Q_OBJECT

public:
    explicit CRbStairSub2Dlg(RbStair& rebar, QWidget* parent = nullptr);

    void Shown(int subPage) override;

    /// The bar section of the selected tab, -1 without one.
    int CurrentSection() const;
    /// 1 the top bars, 0 the bottom ones.
    int CurrentLayer() const;
    QTabBar& SectionTabs() const { return *sections_; }
    QTabBar& BarTabs() const { return *barTabs_; }
    KtGridCtrl& WallGrid() const { return *walls_; }
    KtGridCtrl& BarGrid() const { return *bars_; }
    KtDrawRect& Preview() const { return *preview_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillSectionTabs();
    void Refresh();
    void SyncLayer();
    void FillBarTabs();
    void DrawPreview(int key, const std::vector<const StairBar*>& highlighted = {});
    void FillWallRows();
    void FillBars();
    void ShowPicture();
    int KeyOfRow(int row) const;
    int SideOfRow(int row) const;
    void OnWallEdited(int row);
    void OnWallClicked(int row, int col);
    void AskOtherThickness();
    void MoveSectionWallEnds(int side);
    std::vector<const StairBar*> SelectedBars() const;

    QTabBar* sections_;
    QTabBar* barTabs_;
    QRadioButton* top_;
    QRadioButton* bottom_;
    QCheckBox* same_;
    KtGridCtrl* walls_;
    KtGridCtrl* bars_;
    KtDrawRect* preview_;
    KtDrawRect* picture_;
    bool sameLayers_ = true;
    int lastKey_ = -1;
};

} // namespace kestrane

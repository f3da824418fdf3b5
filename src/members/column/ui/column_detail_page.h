/// The page "상세설계" of the column sheet: the main bars of one column one per row, how each continues
/// into the floor above, and the lengths UL, DL, BL, TL, ML and DS and the couplers at both ends by which
/// each bar is cut and anchored; the bars of the floor above beside them, both sections with the chosen
/// bars enlarged, and the elevation of the bar shown. Millimetres.
#pragma once

#include "members/column/column_bar_link.h"
#include "members/column/ui/column_rebar_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CCouplerCombo;
class KtDrawRect;
class KtGridCtrl;
class QoColumn;
class RbColumn;

class CRbColumnSub2Dlg : public ColumnRebarPage {
    Q_OBJECT

public:
    /// The buffer belongs to the sheet and holds a single column.
    CRbColumnSub2Dlg(QoColumn& column, RbColumn& buffer, QWidget* parent = nullptr);

    void Shown(int subPage) override;
    bool Store() override;
    void DrawRebar() override;

    KtGridCtrl* CurrentGrid() const { return currentGrid_; }
    KtGridCtrl* UpperGrid() const { return upperGrid_; }
    /// -1 when no bar of that grid is shown.
    int CurrentBar() const { return currentBar_; }

    /// As a click on row `row` of a grid, adding it to the selection with `add`.
    void SelectBar(int row, bool upper, bool add = false);
    /// As the choice of a link in the grid's cell.
    void EditLink(int row, bool upper, const QString& entry);
    /// The record of the selected bars: -1 where lengths or links differ, a digit 5 where couplers do.
    ColumnBarLink MergeSelectedBars() const;

private:
    ColumnBarLinkArray& Links() const;
    bool HasUpperList() const;
    void Reload();
    void FillGrid(KtGridCtrl& grid, bool upper);
    void FillTypeCombo();
    void UpdateButtons();
    void SelectRows(const std::vector<int>& rows);
    void ShowBarDetail();
    void ReadBarDetail();
    void ApplyToSelectedBars(const ColumnBarLink& record, bool fromTypeCombo);
    void EditUpperOffset();
    void DrawSections();
    void DrawElevation();
    void OnEditFinished();

    QoColumn& column_;
    RbColumn& buffer_;
    KtGridCtrl* currentGrid_;
    KtGridCtrl* upperGrid_;
    KtDrawRect* sectionPreview_;
    KtDrawRect* elevationPreview_;
    QComboBox* linkType_;
    CCouplerCombo* startCoupler_;
    CCouplerCombo* endCoupler_;
    QRadioButton* mainBars_;
    QRadioButton* sideBars_;
    QCheckBox* showCurrent_;
    QCheckBox* showUpper_;
    QPushButton* upperOffset_;
    QPushButton* halfRows_;
    QPushButton* allRows_;
    QPushButton* invertRows_;
    std::array<QLabel*, 3> labels_{};
    std::array<QLineEdit*, 3> edits_{};
    bool mainMode_ = true;
    int currentBar_ = -1;
    int upperBar_ = -1;
    bool loaded_ = false;
};

} // namespace kestrane

/// The tab "스터럽 상세" of the girder list page: the stirrup and cap bar items that the type works out,
/// and the reinforcing and width-fixing bars that the user adds, with their shapes, positions, spacing,
/// sizes and segment lengths in millimetres. It keeps no data; it edits the type that the list page shows.
#pragma once

#include "schedule/girder_type.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace kestrane {

class CSetMbGirderDlg;
class KtGridCtrl;
struct NumberRule;

class CSetMbGirderSub2Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbGirderSub2Dlg(CSetMbGirderDlg& owner);

    void BindSubPage(MbGirderType* type) { type_ = type; }
    /// Rebuilds the rows from the type's items.
    void Fill();
    /// When the tab is shown or the arrangement changed: the position list, after working out the
    /// stirrup items of a type that has none.
    void RefreshPositions();
    void SetEditable(bool editable);

    /// The item that each data row shows, in row order. A hidden cap bar leaves no row behind.
    const std::vector<int>& RowItems() const { return rowItems_; }
    /// Ascending item indices of the selected rows.
    std::vector<int> SelectedItems() const;

private:
    QLayout* MakeControls();
    void Connect();
    void ShowRow(int row);
    /// Without taking the shown texts as edits.
    void RewriteRow(int row);
    void ShowSelected();
    void FillReferenceList(const SectionBarItem* item);
    void ShowWidthFixing(const SectionBarItem* item, bool oneRow);
    void EnableButtons();
    SectionBarItem* SelectedItem();
    int RowOfItem(int index) const;
    void SelectItem(int index);
    void Changed();

    void ShowAddMenu();
    void AddItem(int index);
    void AddWidthBar(bool top);
    void MergeToUBar();
    void DeleteSelected();
    void ChooseShape();
    void Recompute();
    void OnReferenceChosen();
    void OnPositionChosen();
    void OnSpacingEntered();
    void RefuseSpacing(const NumberRule& rule);
    void OnDiameterChosen();
    void OnCellEdited(int row, int col);

    CSetMbGirderDlg& owner_;
    MbGirderType* type_ = nullptr;
    bool editable_ = false;
    bool filling_ = false;
    std::vector<int> rowItems_;

    KtGridCtrl* grid_;
    QPushButton* addBar_;
    QPushButton* deleteBar_;
    QPushButton* recompute_;
    QPushButton* shape_;
    QComboBox* reference_;
    QComboBox* position_;
    QComboBox* spacing_;
    QLabel* spacingLabel_;
    QLabel* spacingUnit_;
    QComboBox* diameter_;
};

} // namespace kestrane

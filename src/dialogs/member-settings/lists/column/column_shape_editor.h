/// The editor of an odd-shaped column's section: the outline, the main bars of each face and row, the hoops
/// and ties, and the surface bars of each face, picked from the drawing and counted in three grids.
#pragma once

#include "dialogs/member-settings/lists/column/column_stirrup_picks.h"
#include "geometry/point_list.h"
#include "schedule/column_type.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class KtDrawRect;
class KtGridCtrl;
class StdSettingsDB;

class CSetMbColumnPolyDlg : public FormDialog {
    Q_OBJECT

public:
    enum Tab { kMainBarTab = 0, kStirrupTab = 1, kSideBarTab = 2 };

    /// Without a type the editor starts from a new odd-shaped one, and OK writes nothing back.
    CSetMbColumnPolyDlg(MbColumnType* type, const StdSettingsDB& settings, QWidget* parent = nullptr);

    /// The outline as it stands in the drawing, closed.
    PointList outlinePoints;
    /// -1 until measured.
    double barSize = -1;

    const MbColumnType& WorkingCopy() const { return copy_; }
    void SelectTab(int tab);

    // The commands of the buttons, each asking the drawing in its own turn.
    void DefineOutline();
    void MeasureBarSize();
    void ShowContinuousMenu();
    /// Bars crossed by fences go to `row` of the selected face, or with `continuous` to the face that each
    /// fence runs along, until the user stops.
    void AssignByFence(bool continuous, int row);
    void DeletePointBars();
    void DeleteStirrups();
    /// The menu of the button "스터럽 추가", and what each of its items does in the drawing.
    void ShowAddMenu();
    void AddStirrup(StirrupPick pick);
    /// The shape of the selected ties, or the hooks of the selected hoop.
    void ChooseStirrupShape();
    void Move(int direction);
    /// The count of bars of a face in a row, both counted from 0.
    void AskBarCount(int face, int row);

protected:
    void OnInitDialog() override;
    bool Validate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* MakeMainBarPane();
    QWidget* MakeStirrupPane();
    QWidget* MakeSidePane();
    void FillGrids();
    void FillMainRow(int face);
    void FillStirrupRow(int row);
    void FillSideRow(int face);
    void OnTabChanged(int tab);
    void OnMainCellClicked(int row, int col);
    void OnSideEdited(int row, int col);
    void OnStirrupEdited(int row, int col);
    /// A click on the button of an added bar's row opens its length and spacing.
    void OnStirrupCellClicked(int row, int col);
    void EditAddedBar(int item);
    /// 0 when nothing can move, 1 for ties, 2 for one hoop whose hooks move round it.
    int MoveState() const;
    void ShowStirrupPicture();
    void SelectStirrupRows(int first, int last);
    void OnSizeChosen();
    void RefreshStates();
    void RedrawPreview();
    /// Grid row and column of each selected cell.
    std::vector<std::pair<int, int>> SelectedCells(const KtGridCtrl* grid) const;
    std::vector<int> SelectedStirrups() const;
    bool NeedsOutline();
    bool NeedsBarSize();
    /// Hides the editor while `step` asks the drawing, and gives the drawing the focus afterwards.
    void InCad(std::function<void()> step);

    MbColumnType* target_;
    const StdSettingsDB& settings_;
    MbColumnType copy_;
    bool filling_ = false;

    QTabBar* tabs_;
    QStackedWidget* panes_;
    KtGridCtrl* mainGrid_;
    KtGridCtrl* stirrupGrid_;
    KtGridCtrl* sideGrid_;
    KtDrawRect* preview_;
    QPushButton* outline_;
    QPushButton* measure_;
    QPushButton* continuous_;
    QPushButton* deleteBars_;
    QComboBox* size_;
    QLabel* total_;
    QPushButton* addStirrup_;
    QPushButton* deleteStirrups_;
    QPushButton* shape_;
    QLabel* moveLabel_;
    QComboBox* moveMode_;
    QComboBox* originMode_;
    QPushButton* up_;
    QPushButton* down_;
};

} // namespace kestrane

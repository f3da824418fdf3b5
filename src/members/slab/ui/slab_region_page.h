/// The page "영역설정" of the slab window: the slab's regions in a grid and the commands that recognise,
/// add, name, turn, band, move, reorder and delete them, with the selection shown in the host.
#pragma once

#include "geometry/poly_set.h"
#include "members/slab/slab_region_list.h"
#include "members/slab/ui/slab_window_page.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class ButtonFaceCache;
class KtButtonST;
class Qo4Slab;
class SlabRegionGrid;
class UcCadLink;

class CRb4SlabSub2Dlg : public SlabWindowPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30386;
    /// The mark that new regions take while "use the fixed mark" is on, until the user types another.
    static inline const QString kDefaultFixedMark = QStringLiteral("S1");

    explicit CRb4SlabSub2Dlg(CRb4SlabDlg& window, QWidget* parent = nullptr);
    ~CRb4SlabSub2Dlg() override;

    /// Fills the grid from the slab and draws its regions in the host.
    void Refresh() override;
    /// Shown, the selection is highlighted in the host.
    void ShowPage(bool show) override;
    void UpdateButtons() override;
    /// Every region back to plain in the host.
    void DropHighlight() override;
    void SelectRegions(const CSlabRegionPtrArray& regions) override { SelectRegionRows(regions, false); }
    void RedrawSelection() override { ShowSelection(true); }

    /// Exactly the rows of these regions; with `display` the selection is shown in the host.
    void SelectRegionRows(const CSlabRegionPtrArray& regions, bool display);

    // The commands; those that need the host run in its command context.
    void AutoScan();
    void AddRect();
    void AddPoly();
    void AddMulti();
    void MultiDrag();
    void SetMainDirection();
    void SetSupportedSides();
    void EditCutoffValues();
    void Rename();
    void RenameAtScreen();
    void DeleteAtScreen();
    void DeleteSelected();
    void ClearAll();
    void ShowTypeMarks();
    void MoveSelected();
    void MoveInList(int step);
    void SelectAll();
    void ShowTypeData();

private:
    Qo4Slab& Slab() const;
    bool IsScanMode() const;
    void UpdateControls();
    void ApplyModeLayout();
    void OnSelectionChanged();
    void ShowSelection(bool on);
    /// Adds the regions' rows, selected, and draws them in the host.
    void AddRows(const CSlabRegionPtrArray& regions, bool display);
    void Disable();
    void Enable();
    void FocusCad();
    void RunInCad(std::function<void()> step);
    /// Arms the command to run again when the user presses Enter in the host.
    void Repeat(void (CRb4SlabSub2Dlg::*command)());
    /// The mark of a new region: the fixed one, or asked in the host with a proposal from the polygon.
    std::optional<QString> AskMark(UcCadLink& link, std::optional<PointSpan> polygon);
    /// Adds the region, unless it is a deck that is not four-sided; `warn` says so.
    CSlabRegion* AddCheckedRegion(PointSpan polygon, const QString& mark, bool warn);
    void AddOutlineRegion(bool rectangle);
    void RenameTo(QString proposal);
    void ApplyMark(const QString& mark);
    void PickAndRun(bool windowMode, void (CRb4SlabSub2Dlg::*then)(), void (CRb4SlabSub2Dlg::*self)());

    // The commands' work in the host's command context.
    void AddRectInCad();
    void AddPolyInCad();
    void AddMultiInCad();
    void MultiDragInCad();
    void SetMainDirectionInCad();
    void SetSupportedSidesInCad();
    void RenameAtScreenInCad();
    void DeleteAtScreenInCad();

    bool scanMode_ = true;
    bool fixedMarkOn_ = false;
    bool gridFilled_ = false;
    QString fixedMark_ = kDefaultFixedMark;
    /// The closed areas of the last recognition, from which "Multi &Drag" takes regions.
    UcPolySet candidates_;
    std::unique_ptr<ButtonFaceCache> faces_;

    SlabRegionGrid* grid_;
    QFrame* scanFrame_;
    QCheckBox* scanCheck_;
    KtButtonST* autoScan_;
    std::vector<QLabel*> scanNotes_;
    QComboBox* angleList_;
    QCheckBox* fixedMarkCheck_;
    QLineEdit* fixedMarkEdit_;
    QPushButton* multiDrag_;
    QPushButton* addRect_;
    QPushButton* addPoly_;
    QPushButton* addMulti_;
    QPushButton* rename_;
    QPushButton* renameAtScreen_;
    QCheckBox* renameMulti_;
    QPushButton* cutoffSides_;
    QPushButton* cutoffValues_;
    QPushButton* direction_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* deleteAtScreen_;
    QCheckBox* deleteMulti_;
    QPushButton* showMarks_;
    QPushButton* selectAll_;
    QPushButton* move_;
    QPushButton* up_;
    QPushButton* down_;
};

/// Makes it page "영역설정" of every slab window.
void RegisterSlabRegionPage();

} // namespace kestrane

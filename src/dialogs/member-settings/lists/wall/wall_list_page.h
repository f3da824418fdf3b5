/// The page of the wall member list: one grid row for each floor range of each wall type, edited in the
/// wall rebar dialog. It works on a copy of the building's list and writes it back on Apply.
#pragma once

#include "dialogs/member-settings/lists/schedule_list_page.h"
#include "schedule/wall_list.h"
#include "widgets/dialogs/option_page.h"
#include "widgets/grid/grid.h"

#include <optional>

class QCheckBox;
class QPushButton;

namespace kestrane {

class BuildingObject;
class UcCadLink;
class WallRebarDialog;

/// A grid row's type and the index of its entry among the type's entries.
struct WallRow {
    MbWallType* type = nullptr;
    int entry = -1;
};

class WallListPage : public OptionPage, public ScheduleListPage {
    Q_OBJECT

public:
    explicit WallListPage(QWidget* parent = nullptr);
    ~WallListPage() override;

    /// The scan format, plus 1, whose types have their marks set at the drawing.
    static constexpr int kMarksAtCadFormat = 4;
    /// The scan format, plus 1, that reads the walls from a workbook; the wizard's first button starts it.
    static constexpr int kExcelScanFormat = 5;

    /// Set by the schedule scan wizard: the chosen format plus 1; 0 in the settings window.
    int scanFormat = 0;
    /// The floors of each type run from the last to the first.
    bool floorsReversed = false;

    const MbWallList& GetList() const { return list_; }
    MbWallList& EditedList() { return list_; }
    KtGridCtrl& Grid() const { return *grid_; }

    // OptionPage
    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool IsModified() const override { return modified_; }
    bool Store() override;
    void Release() override;
    void Export() override;
    void Import(bool more) override;
    void PressExtraButton(ExtraButton which) override;

    // ScheduleListPage
    OptionPage& AsPage() override { return *this; }
    BuildingObject* GetSourceBuilding() const override { return source_; }
    int TypeCountOfList() const override { return list_.GetCount(); }
    std::vector<const MbType*> SelectedListTypes() const override;
    /// The wizard's format plus 1 becomes the scan format, and each type's floors run backwards.
    void EnterWizard(int format) override;
    void SetAccessLevel(int level) override { accessLevel_ = level; }
    /// Selects the type; entries are edited in their own dialog, so there is no open edit to end.
    void EditExternally(int index) override;
    void CancelEdit() override {}
    void OnTypePicked(QObject* context, std::function<void(int)> picked) override;
    bool UseListIn(MemberTableMaker& maker) const override;

    /// Rebuilds the grid; with `sorted` each type's entries are put in floor order first.
    void Refill(bool sorted);
    /// After the scan wizard changed the list.
    void RefillAndMarkModified();
    /// From the scan wizard: selects the type at `index`, or with -1 lets the selection go.
    void SelectExternally(int index);

    // The commands of the page's buttons.
    void AddEntry();
    void ModifySelected();
    void DeleteSelected();
    void ClearAll();
    void CopyFromBuilding();
    void FindMark();
    void RenameType();
    void ChangeTypeKind();
    void ReverseFloorOrder();
    void ToggleFloorRanges();
    void UpdateSingleTypes();
    void ImportExcel();
    void ExportExcel();
    void ScanSchedule();
    void OutputSchedule();
    /// In the scan of format 4: the user points at each type's mark cell and picks the text of its mark.
    void SetMarksAtCad();
    /// The same in the host's command context, with the host's window hidden.
    void SetMarksInCad(UcCadLink& link);

signals:
    /// In scan-host mode, after the host selected a type: the type of the newly selected row.
    void TypeSelected(int index);

private:
    void BuildPage();
    void ConnectCommands();
    void ApplyColumnWidths();
    void FillTypeRows(MbWallType& type, int number);
    void FillEntryRow(int row, const MbWallType& type, const MbWallRebar& entry);
    WallRow RowAt(int row) const;
    std::vector<int> SelectedRows() const;
    int FirstRowOf(const MbWallType* type, int entry = -1) const;
    void SelectRow(int row);
    void UpdateButtons();
    bool IsEditable() const;
    void MarkModified();
    void TellHost();
    bool CheckFloors() const;
    void ShowFloorError();
    void ConfigureDialog(WallRebarDialog& dialog) const;
    void BatchChange(const std::vector<int>& rows);
    QString ProposeMark() const;

    BuildingObject* source_ = nullptr;
    int accessLevel_ = 0;
    MbWallList list_;
    bool built_ = false;
    bool modified_ = false;
    bool rangesPresent_ = false;
    bool uBarColumn_ = false;
    bool shearColumn_ = false;
    bool detailedInput_ = false;
    bool externalSelection_ = false;

    KtGridCtrl* grid_;
    QPushButton* add_;
    QPushButton* modify_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* copyFrom_;
    QPushButton* find_;
    QPushButton* rename_;
    QPushButton* floorOrder_;
    QPushButton* floorRanges_;
    QPushButton* excelIn_;
    QPushButton* excelOut_;
    QPushButton* scan_;
    QPushButton* output_;
    QPushButton* marksAtCad_;
    QCheckBox* uBarCheck_;
    QCheckBox* shearCheck_;
};

} // namespace kestrane

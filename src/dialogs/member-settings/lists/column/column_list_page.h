/// The page of the column member list "기둥 일람표": the types with their sections, main bars, hoops,
/// surface and wall bars, and a picture of the section. Sizes are millimetres.
#pragma once

#include "dialogs/member-settings/lists/typed_list_page.h"
#include "schedule/column_list.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class CSetMbColumnSub1Dlg;
class CSetMbColumnSub2Dlg;
class CSetMbColumnSub3Dlg;
class KtDrawRect;

class CSetMbColumnDlg : public TypedListPage<MbColumnList, MbColumnType> {
    Q_OBJECT

public:
    explicit CSetMbColumnDlg(QWidget* parent = nullptr);
    ~CSetMbColumnDlg() override;

    /// The list as the page edits it, for the menus of the host's buttons.
    MbColumnList& WorkingList() { return EditedList(); }
    void SelectTab(int tab);
    /// The tabs "주근 / 대근" and "표면근 정보", and with `withStirrupTab` "스터럽 상세", which the scan
    /// wizard leaves out.
    void SetupTabs(bool withStirrupTab);

    void PressExtraButton(ExtraButton button) override;
    /// The sheet's extra buttons become "강종 재설정" and "형상/길이".
    void Shown(int subPage) override;

protected:
    MbColumnList& ListOf(MemberSchedules& schedules) const override;
    MbColumnType MakeDefaultType() const override;
    MbColumnType CopyForAdd(const MbColumnType& type) const override;
    SettingsSection ListSection() const override;
    void CommitBuffer(std::optional<int> index) override;

    QLayout* MakeFields() override;
    void ShowFields(const MbType* type) override;
    bool StoreFields(bool strict) override;
    void SetFieldsEditable(bool editable) override;
    void RedrawPreview() override;
    void ShowFirstTab() override { SelectTab(0); }
    bool CanScanSchedule() const override;
    bool CanOutputSchedule() const override;
    void ScanSchedule() override;
    void OutputSchedule() override;

private:
    SectionKind CheckedKind() const;
    void BindDetails(const MbColumnType* shown);
    void OnKindClicked();
    /// The outline of an odd-shaped type, from the drawing.
    void OnPickOutline();
    /// The free-shape editor on the current type; after a pick, on the outline where it was drawn.
    void OpenShapeEditor();
    void OnSizeLeft();
    void OnDetailChanged();

    QRadioButton* box_;
    QRadioButton* round_;
    QRadioButton* polygon_;
    QLineEdit* sizeX_;
    QLineEdit* sizeY_;
    QLabel* sizeLabel_;
    QPushButton* pickOutline_;
    QPushButton* shapeDetail_;
    /// Where the outline just picked stands in the drawing, and the size of its bars.
    std::optional<std::pair<UcPoint, double>> pendingOutline_;
    QTabBar* tabs_;
    QStackedWidget* details_;
    CSetMbColumnSub1Dlg* mainBars_;
    CSetMbColumnSub2Dlg* sideBars_;
    CSetMbColumnSub3Dlg* stirrups_;
    KtDrawRect* preview_;
};

} // namespace kestrane

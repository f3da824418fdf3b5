/// The page of the girder member list "보 일람표", or of the lintel list: the types with their sections,
/// arrangements and bars.
#pragma once

#include "dialogs/member-settings/lists/typed_list_page.h"
#include "schedule/girder_list.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kestrane {

class CSetMbGirderSub2Dlg;
class CSetMbGirderSub1Dlg;
class CSetMbGirderSub3Dlg;
class KtDrawRect;

enum class GirderListMode { Girders = 0, Lintels = 1 };

class CSetMbGirderDlg : public TypedListPage<MbGirderList, MbGirderType> {
    Q_OBJECT

public:
    explicit CSetMbGirderDlg(GirderListMode mode = GirderListMode::Girders, QWidget* parent = nullptr);
    ~CSetMbGirderDlg() override;

    GirderListMode GetMode() const { return mode_; }
    bool IsLintelList() const { return mode_ == GirderListMode::Lintels; }
    /// The settings of the building whose list is edited.
    const StdSettingsDB& Settings() const;
    /// From a tab: the shown type changed; the preview follows, and the fields with `refillFields`.
    void TypeChanged(bool refillFields);
    std::vector<const MbGirderType*> SelectedTypes() const;
    /// The steel grade menu, or the shape and length menu; only while browsing.
    void PressExtraButton(ExtraButton which) override;
    /// The sheet's extra buttons become "강종 재설정" and "형상/길이".
    void Shown(int subPage) override;
    /// The tab "배근정보" alone, or with `detailed` also "스터럽 상세" and "Etc".
    void ResetTabs(bool detailed);
    /// The scan wizard shows the bar data tab alone.
    void EnterWizard(int format) override;
    /// With the items selected on "스터럽 상세" drawn highlighted while that tab is shown.
    void RedrawPreview() override;

protected:
    MbGirderList& ListOf(MemberSchedules& schedules) const override;
    MbGirderType MakeDefaultType() const override;
    MbGirderType MakeAddedType() const override;
    SettingsSection ListSection() const override;

    QLayout* MakeFields() override;
    void ShowFields(const MbType* type) override;
    bool StoreFields(bool strict) override;
    void SetFieldsEditable(bool editable) override;
    bool IsFloorFixed(const MbType& type) const override;
    void ShowFirstTab() override;
    std::pair<bool, bool> ExtraButtonsEnabled() const override;
    bool CanScanSchedule() const override;
    bool CanOutputSchedule() const override;
    void ScanSchedule() override;
    void OutputSchedule() override;

private:
    GirderArrangement CheckedArrangement() const;
    void ResetGradesFromMenu();
    bool ResetListGrades(const QString& title, GirderBars bars);
    bool SetSelectedGrades(const QString& title, GirderBars bars);
    void RunShapeMenu();
    void SetWidthBarsOfAllTypes();
    void ExplainOuterEndRule();
    void PickOuterEndRule();
    void OnArrangementClicked();
    void EnableArrangement(const MbGirderType* type, bool editing);
    void OnTabChanged(int index);

    GirderListMode mode_;
    QLineEdit* widthEdit_;
    QLineEdit* depthEdit_;
    QRadioButton* fullSection_;
    QRadioButton* endsAndCentre_;
    QRadioButton* threeSections_;
    QCheckBox* precast_;
    QLineEdit* outerEndEdit_;
    QPushButton* pickOuterEnd_;
    QPushButton* explainOuterEnd_;
    QLabel* lintelLabel_;
    QLabel* notice_;
    KtDrawRect* preview_;
    CSetMbGirderSub1Dlg* barData_;
    CSetMbGirderSub2Dlg* barItems_;
    CSetMbGirderSub3Dlg* endDetail_;
    QTabWidget* tabs_;
};

} // namespace kestrane

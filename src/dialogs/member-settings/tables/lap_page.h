/// The page "이음/정착": development and lap lengths by kind of member, grade, Fck and diameter. A shown
/// length comes from the code formula unless the user entered it; only the user's lengths are kept.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class KtGridCtrl;

class CSetFxLapDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    CSetFxLapDlg();

    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool Store() override;

    static constexpr int kTabCount = 7;
    static constexpr int kFckChoices = 8;

    /// Of the current tab's grid, as the user sees it.
    KtGridCtrl& Grid(int tab) const { return *grids_.at(static_cast<std::size_t>(tab)); }
    int CurrentTab() const;
    int SelectedFck() const { return selectedFck_; }
    const LapTableList& WorkingLaps() const { return laps_; }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    void BuildLaps(const StdSettingsDB& from);
    void FollowOtherPages();
    UcArrayTemplate<int> FckList(int tab) const;
    void RefreshFckChoices();
    void ChooseFck(int fck);
    void FillGrid(int tab);
    void ShowRow(int tab, int row, const LapLengthRow& lengths);
    void OnCellEdited(int tab, int row, int col);
    void ShowTab(int tab);
    void ResetTab(int tab, int fck, bool reloadCopies);
    void OnResetTab();
    void OnResetAll();
    void OnCopyFrom();
    void OnExport();
    void OnImport();
    void ReloadCopies();

    StdSettingsDB copies_; ///< The steel and Fck tables from which the rows are built.
    LapTableList laps_;
    int selectedFck_ = 0;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::array<KtGridCtrl*, kTabCount> grids_{};
    std::array<QRadioButton*, kFckChoices> fckRadios_{};
    QButtonGroup* fckGroup_;
    QPushButton* resetTab_;
    QPushButton* resetAll_;
    QPushButton* copyFrom_;
    QPushButton* export_;
    QPushButton* import_;
};

} // namespace kestrane

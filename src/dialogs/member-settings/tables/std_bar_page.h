/// The pages "기둥" and "보" of "형상/길이": the standard shape of each hoop, stirrup, tie and width-fixing
/// bar of columns or of girders, which the member lists take when they make those bars.
#pragma once

#include "dialogs/member-settings/settings_section_page.h"

class QPushButton;

namespace kestrane {

class KtGridCtrl;

/// The girder page's default width-fixing bar: a diameter (0 the default), its height and clearance and
/// how it is laid out, in millimetres.
struct WidthBarDefaults {
    int diameter = 0;
    int height = 0;
    int clearance = 0;
    int spacing = 0;
    int endCount = 0;
    int middleCount = 0;

    bool operator==(const WidthBarDefaults&) const = default;
    static WidthBarDefaults Of(const StdSettingsDB& settings);
    void WriteTo(StdSettingsDB& settings) const;
};

class CSetStdBarDlg final : public SettingsSectionPage {
    Q_OBJECT

public:
    /// `kind` is the column or the girder.
    explicit CSetStdBarDlg(MemberKind kind);

    bool Store() override;

    KtGridCtrl& Grid() const { return *grid_; }
    WidthBarDefaults WidthBar() const { return WidthBarDefaults::Of(WorkingCopy()); }

protected:
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    void Refill() override;

private:
    std::vector<int> RowsOfKind() const;
    void OnDoubleClick(int row);
    void OnReset();
    void OnExport();
    void OnImport();

    MemberKind kind_;
    KtGridCtrl* grid_;
    QPushButton* reset_;
    QPushButton* copyFrom_;
    QPushButton* import_;
    QPushButton* export_;
};

} // namespace kestrane

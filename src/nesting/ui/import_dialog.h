/// Shows the lines of the files being imported, and lets the user say which column holds what.
#pragma once

#include "nesting/import_source.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QListWidget;

namespace kestrane {

class KtGridCtrl;

/// On OK the rows of every source are parsed, all with the same columns.
class CImportDlg : public FormDialog {
public:
    /// `sources` is not empty.
    CImportDlg(const WovProjectData& project, std::span<WovImportSource> sources, QWidget* parent);

private:
    QLayout* MakeColumnBox(int field);
    QWidget* MakeSeparatorBox();
    void OnSeparatorChanged();
    void OnMapChanged();
    void ShowSource();
    void ShowColumn(int column);
    bool Validate() override;

    const WovProjectData& project_;
    std::span<WovImportSource> sources_;
    WovColumnMap map_;
    std::array<QComboBox*, WovColumnMap::kFieldCount> columnBoxes_{};
    QComboBox* separator_ = nullptr;
    KtGridCtrl* preview_;
    QListWidget* files_;
};

} // namespace kestrane

/// "레벨설정": the level at the start and at the end of the selected continuous girders, in millimetres; a
/// blank field keeps each girder's own. A picture of a girder marks where the two levels are taken.
#pragma once

#include "members/girder/chain_levels.h"
#include "widgets/forms/form_dialog.h"

class QLineEdit;

namespace kestrane {

class CRbGirderLevelDlg : public FormDialog {
    Q_OBJECT

public:
    CRbGirderLevelDlg(ChainLevels& levels, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    ChainLevels& levels_;
    QLineEdit* start_;
    QLineEdit* end_;
};

} // namespace kestrane

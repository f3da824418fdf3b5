/// "수평근 배근방향": whether a wall's horizontal bars run through the vertical ones where they cross, or
/// the vertical bars through the horizontal ones.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <QPoint>

class QRadioButton;

namespace kestrane {

class CRbWallSubHDirDlg : public FormDialog {
    Q_OBJECT

public:
    /// `horizontalFirst` 1 "수평방향 우선", 0 "수직방향 우선".
    CRbWallSubHDirDlg(int horizontalFirst, QWidget* parent = nullptr);

    /// After OK, the choice.
    int horizontalFirst;
    /// On the screen; (0, 0) leaves the dialog where it opens.
    QPoint position;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    QRadioButton* horizontal_;
    QRadioButton* vertical_;
};

} // namespace kestrane

/// The member page of a tower-crane footing: its mark, and its thickness, which the page carries without
/// showing it. The footing's dialog "타워기초" holds this page alone.
#pragma once

#include "widgets/dialogs/option_page.h"

class QLabel;
class QLineEdit;

namespace kestrane {

class COptionMainDlg;
class QoTOW;

class CRbTOWSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    explicit CRbTOWSub0Dlg(QoTOW& tower, QWidget* parent = nullptr);

    /// Takes a typed mark and thickness; refuses an empty mark or a thickness not above 0, with the caret
    /// in the control at fault.
    bool Check() override;
    bool Store() override;

private:
    QoTOW& tower_;
    QLineEdit* mark_;
    QLineEdit* thickness_;
    QLabel* picture_;
};

/// The pages of the footing's dialog.
void AddTowerPages(COptionMainDlg& sheet, QoTOW& tower);

} // namespace kestrane

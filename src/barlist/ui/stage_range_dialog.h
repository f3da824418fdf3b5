/// The two floors that bound the stage filter's floor range.
#pragma once

#include "widgets/forms/form_dialog.h"

class QSpinBox;

namespace kestrane {

class CSetStageRangeDlg : public FormDialog {
    Q_OBJECT

public:
    /// OK writes both floors.
    CSetStageRangeDlg(int& from, int& to, QWidget* parent = nullptr);

    QSpinBox& FromFloor() { return *from_; }
    QSpinBox& ToFloor() { return *to_; }

protected:
    bool Validate() override;

private:
    int& fromValue_;
    int& toValue_;
    QSpinBox* from_;
    QSpinBox* to_;
};

} // namespace kestrane

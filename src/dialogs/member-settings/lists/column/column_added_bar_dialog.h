/// "덧살 보강근": the leg length and the spacing of an added bar of a free-shape column, asked when its cell
/// in the shape editor is clicked. The length is millimetres or one of the length codes of the standard
/// tables (`kNormalAnchorageCode` to `kTopLapCode`); the spacing is millimetres.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <optional>

class QComboBox;
class QLabel;

namespace kestrane {

class CSetMbColumnUMainDlg : public FormDialog {
    Q_OBJECT

public:
    /// With `at` the dialog's top left corner on the screen, else centred on the drawing host's window.
    CSetMbColumnUMainDlg(int length, int spacing, std::optional<QPoint> at, QWidget* parent = nullptr);

    /// After OK.
    int GetLength() const { return length_; }
    int GetSpacing() const { return spacing_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ShowLength();
    void OnLengthChosen();
    void StoreControls();

    int length_;
    int spacing_;
    std::optional<QPoint> at_;

    QLabel* picture_;
    QComboBox* lengthList_;
    QComboBox* spacingList_;
};

} // namespace kestrane

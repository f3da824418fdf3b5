/// "커플러 설정": how the splices of a bar are made with couplers. The coupler code holds the kind at the
/// splice's start in its tens and at its end in its units (0 to 4 each, as `CCouplerCombo` lists them); 32
/// is the usual "1X" and 12 the "2X". Beside it: whether the bar ends next to a coupler are lapped on the
/// left and on the right, and the least end length CL of a coupler, in millimetres. A negative CL gives the
/// compact form, which shows the kinds of the code without offering others and leaves CL out.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <QPoint>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace kestrane {

class CCouplerCombo;

/// A lap flag that is not offered.
inline constexpr int kLapNotOffered = -1;
/// A lap flag that differs across a selection.
inline constexpr int kLapMixed = -999;
/// The usual coupler codes.
inline constexpr int kOneCouplerCode = 32;
inline constexpr int kTwoCouplersCode = 12;

class CShopCouplerDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CShopCouplerDlg(QWidget* parent = nullptr);

    int code = 0;
    int leftLap = kLapNotOffered;
    int rightLap = 0;
    int minEnd = 300;
    /// On the screen; the compact form's bottom-left corner goes there. (0, 0) for none.
    QPoint position;

protected:
    void OnInitDialog() override;
    bool Validate() override;
    void showEvent(QShowEvent* event) override;

private:
    bool IsCompact() const { return minEnd < 0; }
    void ShowValues();
    void ReadValues();
    void SetCode(int newCode);

    CCouplerCombo* start_;
    CCouplerCombo* end_;
    QRadioButton* one_;
    QRadioButton* two_;
    QCheckBox* left_;
    QCheckBox* right_;
    QLabel* lapPicture_;
    QLabel* minEndLabel_;
    QLabel* minEndPrefix_;
    QComboBox* minEndList_;
    QLabel* minEndPicture_;
};

/// The point that puts a compact dialog's bottom-left corner at the bottom-right corner of `button`.
QPoint GetBesideButtonPoint(const QWidget& button);

} // namespace kestrane

/// The dialog "개구부 보강근" of the command of that name: it stays beside the drawing over the openings
/// the user outlined, sets their bars and draws them on OK.
#pragma once

#include "cadlink/read_options.h"
#include "shop/slab/opening_bars.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrane {

class UcCadLink;

class CShopDrawAddBarDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30303;

    /// The settings come from the building's file, or else its defaults.
    explicit CShopDrawAddBarDlg(QWidget* parent = nullptr);
    ~CShopDrawAddBarDlg() override;

    /// The outlines, and the dialog shown beside the drawing. `mode` 1 or 2 forces the input kind, 0 takes
    /// the stored one. False, with nothing left in the drawing, when the user gave none.
    bool PickOpenings(int mode);
    /// Every opening's bars.
    void DrawAll();

    const OpeningBarSettings& GetSettings() const { return settings_; }

    void accept() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    void FillLists();
    void ReadControls();
    void WriteControls();
    void OnBarSizeChanged(bool first);
    void FinishInCad();
    void CancelInCad();
    void EraseOpeningOutlines();

    UcCadLink& link_;
    OpeningBarSettings settings_;
    QString cfgPath_;
    std::vector<PointList> outlines_;
    EntIdList tempOutlines_;
    /// While the controls are written, their change signals are the program's, not the user's.
    bool writing_ = false;

    QComboBox* grade_;
    QComboBox* bar1Size_;
    QComboBox* bar1Count_;
    QLineEdit* lengthL1_;
    QComboBox* bar2Size_;
    QComboBox* bar2Count_;
    QLineEdit* lengthL2_;
    QComboBox* scale_;
    QComboBox* rounding_;
    QCheckBox* tagMark_;
    QCheckBox* lineWidthOn_;
    QComboBox* lineWidth_;
};

/// Command 324: closes an open opening-bar dialog, then asks for the openings and opens a new one.
CShopDrawAddBarDlg* RunOpeningBarCommand(QWidget* parent);
/// Enables the command window again and closes the opening-bar dialog.
void CloseOpeningBarDialog();

} // namespace kestrane

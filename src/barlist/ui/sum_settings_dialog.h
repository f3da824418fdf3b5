/// The view settings of the quantity totals: which work states, which dates and period, whether cells of a
/// group are merged, and whose work.
#pragma once

#include "barlist/quantity_summation.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kestrane {

class SiteServerData;

class CSetSumViewDlg : public FormDialog {
    Q_OBJECT

public:
    /// OK writes the choices into `settings`; the class filter, stage and coupler mode are left alone.
    CSetSumViewDlg(SiteServerData& data, SumSettings& settings, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ChoosePeriod();
    void ChooseWorker();
    void ShowPeriod();
    void ShowWorker();

    SiteServerData& data_;
    SumSettings& settings_;
    UnixTime first_ = 0;
    UnixTime last_ = 0;
    int workerId_ = 0;
    QComboBox* states_;
    QComboBox* dateKinds_;
    QCheckBox* periodOn_;
    QLabel* periodText_;
    QPushButton* periodButton_;
    QCheckBox* merge_;
    QLabel* workerText_;
    QPushButton* workerButton_;
    QPushButton* allWorkers_;
};

/// "전체 작업자" without a worker, else the worker's name (his ID when the list lacks him).
QString FormatWorkerFilterText(const SiteServerData& data, int workerId);

} // namespace kestrane

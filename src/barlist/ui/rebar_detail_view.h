/// The detail list of a schedule: every bar with its segment lengths, in one of two forms, for reading
/// or for the workbook.
#pragma once

#include "rebar/dwg_rebar_list.h"

#include <QDialog>

namespace kestrane {

class KtGridCtrl;

class CSubViewRebarDetail : public QDialog {
    Q_OBJECT

public:
    /// Form 1 lists a bar a row with its lengths A to G; form 2 adds each bar's share of the weight by
    /// size and the totals per size below.
    CSubViewRebarDetail(int form, const QString& title, QWidget* parent = nullptr);

    void SetRows(const std::vector<DwgRebarRow>& rows);
    KtGridCtrl& Grid() const { return *grid_; }
    bool ExportToExcel(const QString& savePath = {});

private:
    int form_;
    KtGridCtrl* grid_;
};

} // namespace kestrane

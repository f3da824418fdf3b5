/// The log viewer "Log Viewer": an account's logins, with a note on each, or its drawing work, over a period
/// that the user can change; the list goes to Excel.
#pragma once

#include "admin/log_rows.h"

#include <QDialog>

class QLabel;

namespace kestrane {

class CSubGridWnd2;

class CLogViewDlg : public QDialog {
    Q_OBJECT

public:
    CLogViewDlg(SiteServerData& data, int accountId, LogKind kind, UnixTime start, UnixTime end,
                QWidget* parent = nullptr);

    CSubGridWnd2& Grid() { return *grid_; }
    QString PeriodText() const;
    /// Asks for the period and reads the list again.
    void ChoosePeriod();
    /// Asks, then writes the grid; `savePath` names the file without the program's question.
    bool ExportToExcel(const QString& savePath = {});
    /// Reads the list of the period again.
    void Reload();

private:
    void MakeColumns();
    void OnCellEdited(int row, int col);

    SiteServerData& data_;
    int accountId_;
    LogKind kind_;
    UnixTime start_;
    UnixTime end_;
    QLabel* title_;
    QLabel* period_;
    CSubGridWnd2* grid_;
};

} // namespace kestrane

/// The customer list "고객사 리스트": the customer companies of the user's company, added, renamed, annotated
/// and deleted in the grid, filtered, and exchanged with a workbook; in selection mode it also returns the
/// chosen company.
#pragma once

#include "server/site_server_data.h"

#include <QDialog>

class QPushButton;

namespace kestrane {

class KtButtonST;
class KtGridCtrl;

class CListCompanyDlg : public QDialog {
    Q_OBJECT

public:
    enum Mode : int { kManage = 0, kSelect = 1 };

    CListCompanyDlg(SiteServerData& data, int companyId, int selectionMode, QWidget* parent = nullptr);
    ~CListCompanyDlg() override;

    /// In: the company to select; after OK in selection mode: the chosen one.
    int companyId = 0;
    /// On the screen, when neither coordinate is 0.
    QPoint position;

    KtGridCtrl& Grid() { return *grid_; }
    void Fill();
    void AddRow();
    void DeleteSelected();
    void Find();
    void ShowFileMenu();
    bool Import(const QString& path);
    bool Export(const QString& path);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnCellEdited(int row, int col);
    void EditNewRow(int row, int col, const QString& text);
    void Renumber();
    bool Refused();
    const CustomerCompanyRow* CompanyOfRow(int row) const;
    int WriteRow(int row, const CustomerCompanyRow& company);

    SiteServerData& data_;
    int mode_;
    QString filter_;
    KtGridCtrl* grid_;
    KtButtonST* find_;
    KtButtonST* add_;
    KtButtonST* delete_;
    KtButtonST* file_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

/// Opens the customer list to manage it, in server mode.
void OpenCompanyList(QWidget* parent);

} // namespace kestrane

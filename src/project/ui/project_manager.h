/// The project manager: the sites of the work folder, from which the user opens one, and adds, changes
/// and deletes sites.
#pragma once

#include "project/ui/site_catalog.h"

#include <QDialog>

class QPushButton;

namespace kestrane {

class CSetSiteDlg;
class KtGridCtrl;

class CProjectManager : public QDialog {
    Q_OBJECT

public:
    CProjectManager(SiteCatalog& catalog, QStringList shapeCodeSets, QWidget* parent = nullptr);

    void Refresh();
    /// The site of the selected row; empty when none is selected.
    QString SelectedSite() const;
    void SelectSite(const QString& name);

    void AddSite();
    void EditSite();
    void DeleteSite();
    void OpenSite();

    enum GridColumn { NameColumn, DepthColumn, StandardColumn, CurrentColumn };

private:
    QStringList NamesBut(const QString& name) const;
    /// Shows the failure, if there is one; true when there is none.
    bool Report(const QString& failure);
    void UpdateButtons();
    void SaveGuests(CSetSiteDlg& dialog);

    SiteCatalog& catalog_;
    QStringList shapeCodeSets_;
    std::vector<SiteRecord> sites_;
    KtGridCtrl* grid_;
    QPushButton* open_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* close_;
};

} // namespace kestrane

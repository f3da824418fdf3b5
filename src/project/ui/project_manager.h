/// The project manager: the sites of the work folder, from which the user opens one, and adds, changes
/// and deletes sites.
#pragma once

#include "base/time_text.h"
#include "project/ui/site_catalog.h"
#include "records/server_protocol.h"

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
    /// On the project server: the tables' dumps zipped in the backup folder.
    void BackUp();
    /// On the project server: the chosen sites or a table put back from a backup's dumps.
    void Restore();

    enum GridColumn { NameColumn, DepthColumn, StandardColumn, CurrentColumn };

private:
    QStringList NamesBut(const QString& name) const;
    /// Shows the failure, if there is one; true when there is none.
    bool Report(const QString& failure);
    void UpdateButtons();
    void SaveGuests(CSetSiteDlg& dialog);
    void RestoreSites(SiteServerData& data, UnixTime stamp, const std::vector<const SiteRow*>& sites);
    void RestoreTable(SiteServerData& data, const QString& siteDump, protocol::Table table);

    SiteCatalog& catalog_;
    QStringList shapeCodeSets_;
    std::vector<SiteRecord> sites_;
    KtGridCtrl* grid_;
    QPushButton* open_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* backUp_;
    QPushButton* restore_;
    QPushButton* close_;
};

} // namespace kestrane

/// The window "Project" of a restore from a table backup: the sites that a backup's site dump holds and the
/// user may see, and what to restore of it (the chosen sites, or one whole table); or the list saved as text.
#pragma once

#include "server/site_row.h"

#include <QDialog>

class QComboBox;
class QTreeWidget;

namespace kestrane {

class CListProjectDlg : public QDialog {
    Q_OBJECT

public:
    /// What OK leads to: the chosen sites restored, a table restored, or the list written (already done).
    enum Action : int { kSites = 0, kSectors = 1, kTeams = 2, kWorkers = 3, kCompanies = 4, kSaveList = 6 };

    CListProjectDlg(std::vector<const SiteRow*> sites, QString siteDumpPath, QWidget* parent = nullptr);

    int action = -1;
    /// After OK with `kSites`.
    std::vector<const SiteRow*> chosen;

    QTreeWidget& List() { return *list_; }
    void accept() override;

    /// "SiteDump.txt" lines: "%d\t%s\n" for each site; with one site chosen its buildings from the
    /// backup's building dump, "%d\t%d\t%s\n".
    QString ListText() const;
    /// The building dump of the same backup: "DbBUILDING_<stamp>.db" beside the site dump.
    QString BuildingDumpPath() const;

private:
    std::vector<int> SelectedIndexes() const;

    std::vector<const SiteRow*> sites_;
    QString siteDumpPath_;
    QTreeWidget* list_;
    QComboBox* actions_;
};

} // namespace kestrane

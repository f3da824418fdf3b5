/// "하위폴더 구성": the folders one level below a classification item of a site on the server, with adding,
/// renaming and deleting, each through the site data with the tree's name checks.
#pragma once

#include "base/message_id.h"
#include "server/site_server_data.h"

#include <QDialog>

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace kestrane {

class SiteRow;
class SiteServerData;

class CSetSubFolderDlg : public QDialog {
    Q_OBJECT

public:
    CSetSubFolderDlg(SiteServerData& siteData, SiteRow& site, QString code, QWidget* parent = nullptr);

    /// A building's folder goes with its building; renamed folders move the buildings below them.
    void SetFolderHooks(std::function<std::optional<Message>(const QString&, FolderRemoval)> deleteBuilding,
                        std::function<void()> foldersRenamed);

    /// The names listed, in their order.
    QStringList Names() const;

private:
    void Fill();
    void Add();
    void Rename();
    void Delete();
    void Enable();
    /// The user's words when a name cannot be taken beside the others; empty when it can.
    QString CheckName(const QString& name, const QString& except) const;
    QString SelectedCode() const;

    SiteServerData& siteData_;
    SiteRow& site_;
    QString code_;
    std::function<std::optional<Message>(const QString&, FolderRemoval)> deleteBuilding_;
    std::function<void()> foldersRenamed_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* rename_;
    QPushButton* delete_;
    QPushButton* close_;
};

} // namespace kestrane

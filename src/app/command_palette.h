/// The program's palette, which docks into the drawing host: the site, building and floor being worked on,
/// and the tree of the commands, by palette group. It shows what it is given and tells what the user
/// chose; the shell decides what follows.
#pragma once

#include <QWidget>

class QComboBox;
class QMenu;
class QToolButton;
class QTreeWidgetItem;

namespace kestrane {

class CommandTable;
class KtTreeCtrlExt;

/// A floor as the floor selector lists it.
struct PaletteFloor {
    int number = 0;
    QString name;
};

class CAppCommandDlg : public QWidget {
    Q_OBJECT

public:
    /// The host finds the palette's window by this title; a closing "0" says that its commands are off.
    static inline const QString kTitlePrefix = QStringLiteral("QTV_COMMAND");

    explicit CAppCommandDlg(QWidget* parent = nullptr);

    /// Each list shows `missing` while it has no current entry: what the user has to choose or make first.
    void SetSites(const QStringList& names, const QString& current, const QString& missing = {});
    void SetBuildings(const QStringList& names, const QString& current, const QString& missing = {});
    void SetFloors(const std::vector<PaletteFloor>& floors, int current, const QString& missing = {});
    /// The groups and commands of the table, in its order. Only the commands registered and offered now
    /// appear, and only the groups that list one.
    void SetCommands(const CommandTable& table);

    /// Off while a command runs or a window works for it.
    void EnableCommands(bool on);
    bool AreCommandsEnabled() const { return commandsEnabled_; }
    QString TitleText() const;

    /// The text of a group, or of a command below it; empty when there is none.
    QString GetTreeItemText(int group, int command = 0) const;
    /// Every command that the tree lists, in tree order.
    std::vector<int> ListedCommands() const;
    /// As a double click on its leaf does. False when the tree does not list it.
    bool ChooseCommand(int number);

    KtTreeCtrlExt* Tree() const { return tree_; }
    /// The program's menu: settings, log-out and exit.
    QMenu* Menu() const { return menu_; }

signals:
    void SiteChosen(const QString& name);
    void BuildingChosen(const QString& name);
    void FloorChosen(int floor);
    void CommandChosen(int number);
    void TitleChanged(const QString& title);

private:
    void OnItemActivated(QTreeWidgetItem* item);

    QComboBox* sites_;
    QComboBox* buildings_;
    QComboBox* floors_;
    KtTreeCtrlExt* tree_;
    QToolButton* menuButton_;
    QMenu* menu_;
    bool commandsEnabled_ = true;
};

} // namespace kestrane

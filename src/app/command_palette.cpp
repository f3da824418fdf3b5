#include "app/command_palette.h"

#include "core/commands.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/trees/tree.h"

#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNumberRole = Qt::UserRole;
constexpr int kGroupRole = Qt::UserRole + 1;
constexpr int kPaletteWidth = 230;

void FillList(QComboBox* list, const QStringList& names, const QString& current, const QString& missing)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(names);
    list->setPlaceholderText(missing);
    list->setCurrentIndex(static_cast<int>(names.indexOf(current)));
    list->setEnabled(!names.isEmpty());
}

} // namespace

CAppCommandDlg::CAppCommandDlg(QWidget* parent)
    : QWidget(parent), sites_(MakeList("siteCombo")), buildings_(MakeList("buildingCombo")),
      floors_(MakeList("floorCombo")), tree_(Make<KtTreeCtrlExt>("commandTree")),
      menuButton_(Make<QToolButton>("menuButton")), menu_(new QMenu(this))
{
    menuButton_->setText(u"메뉴"_s);
    menuButton_->setMenu(menu_);
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    setObjectName(u"commandPalette"_s);
    setWindowTitle(TitleText());
    setMinimumWidth(kPaletteWidth);
    tree_->header()->hide();
    // The lists fill their column, whether they show an entry or the note of what is missing.
    for (QComboBox* list : {sites_, buildings_, floors_}) {
        list->setEnabled(false);
        list->setSizePolicy(QSizePolicy::Expanding, list->sizePolicy().verticalPolicy());
    }
    setLayout(Column({Form({{u"현장 :"_s, sites_}, {u"빌딩 :"_s, buildings_}, {u"층 :"_s, floors_}}),
                      Grow(tree_), Row({Stretch(), menuButton_})}));

    connect(sites_, &QComboBox::activated, this, [this] { emit SiteChosen(sites_->currentText()); });
    connect(buildings_, &QComboBox::activated, this,
            [this] { emit BuildingChosen(buildings_->currentText()); });
    connect(floors_, &QComboBox::activated, this,
            [this] { emit FloorChosen(floors_->currentData().toInt()); });
    connect(tree_, &QTreeWidget::itemActivated, this, &CAppCommandDlg::OnItemActivated);
}

void CAppCommandDlg::SetSites(const QStringList& names, const QString& current, const QString& missing)
{
    FillList(sites_, names, current, missing);
}

void CAppCommandDlg::SetBuildings(const QStringList& names, const QString& current, const QString& missing)
{
    FillList(buildings_, names, current, missing);
}

void CAppCommandDlg::SetFloors(const std::vector<PaletteFloor>& floors, int current, const QString& missing)
{
    const QSignalBlocker blocker(floors_);
    floors_->clear();
    floors_->setPlaceholderText(missing);
    for (const PaletteFloor& floor : floors)
        floors_->addItem(floor.name, floor.number);
    floors_->setCurrentIndex(floors_->findData(current));
    floors_->setEnabled(!floors.empty());
}

void CAppCommandDlg::SetCommands(const CommandTable& table)
{
    tree_->clear();
    for (const int group : table.GetGroups()) {
        std::vector<const Command*> commands = table.GetGroup(group);
        std::erase_if(commands, [](const Command* command) { return !IsOffered(*command); });
        if (commands.empty())
            continue;
        auto* groupItem = new QTreeWidgetItem(tree_, {table.GetGroupTitle(group)});
        groupItem->setData(0, kNumberRole, group);
        for (const Command* command : commands) {
            auto* leaf = new QTreeWidgetItem(groupItem, {command->name});
            leaf->setData(0, kNumberRole, command->number);
            leaf->setData(0, kGroupRole, group);
        }
    }
    tree_->expandAll();
}

void CAppCommandDlg::EnableCommands(bool on)
{
    if (commandsEnabled_ == on)
        return;
    commandsEnabled_ = on;
    for (QWidget* control : std::initializer_list<QWidget*>{sites_, buildings_, floors_, tree_})
        control->setEnabled(on);
    setWindowTitle(TitleText());
    emit TitleChanged(TitleText());
}

QString CAppCommandDlg::TitleText() const
{
    return kTitlePrefix + (commandsEnabled_ ? u"1"_s : u"0"_s);
}

QString CAppCommandDlg::GetTreeItemText(int group, int command) const
{
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* groupItem = tree_->topLevelItem(i);
        if (groupItem->data(0, kNumberRole).toInt() != group)
            continue;
        if (command == 0)
            return groupItem->text(0);
        for (int j = 0; j < groupItem->childCount(); ++j) {
            if (groupItem->child(j)->data(0, kNumberRole).toInt() == command)
                return groupItem->child(j)->text(0);
        }
    }
    return {};
}

std::vector<int> CAppCommandDlg::ListedCommands() const
{
    std::vector<int> numbers;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* groupItem = tree_->topLevelItem(i);
        for (int j = 0; j < groupItem->childCount(); ++j)
            numbers.push_back(groupItem->child(j)->data(0, kNumberRole).toInt());
    }
    return numbers;
}

bool CAppCommandDlg::ChooseCommand(int number)
{
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* groupItem = tree_->topLevelItem(i);
        for (int j = 0; j < groupItem->childCount(); ++j) {
            QTreeWidgetItem* item = groupItem->child(j);
            if (item->data(0, kNumberRole).toInt() == number) {
                tree_->setCurrentItem(item);
                OnItemActivated(item);
                return true;
            }
        }
    }
    return false;
}

void CAppCommandDlg::OnItemActivated(QTreeWidgetItem* item)
{
    if (item && item->parent() && commandsEnabled_)
        emit CommandChosen(item->data(0, kNumberRole).toInt());
}

} // namespace kestrane

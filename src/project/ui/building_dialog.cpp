/*
 * Edits a copy of a building's record, which the caller reads back through Record(). The level
 * lists run parallel to choices_.levels, and the floor grid shows record_.schedule.floors row for
 * row. Until ReadFloors copies the grid into the record, the user's latest typing is in the cells
 * alone, so it runs before the schedule is rebuilt or handed on, and ShowFloors then draws the
 * result.
 */
#include "project/ui/building_dialog.h"

#include "base/field_ranges.h"
#include "base/floor_code.h"
#include "base/messages.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "project/ui/folder_names.h"
#include "project/ui/legacy_import_dialog.h"
#include "server/site_row.h"
#include "server/site_server_data.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QLabel>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kMaxBasements = 20;
constexpr int kMaxStoreys = 200;
// Both end codes are penthouses themselves, hence the 1.
constexpr int kMaxPenthouses = kLastPenthouseFloor - kFirstPenthouseFloor + 1;
// The order must follow the values of BuildingType: the list index is cast to the type and back.
const QStringList kBuildingTypes = {u"지하 주차장"_s, u"주건물(APT)"_s, u"근린시설"_s};

QSpinBox* MakeCount(const char* name, int max)
{
    auto* box = Make<QSpinBox>(name);
    box->setRange(0, max);
    return box;
}

/// The floors' millimetres: a storey has a height; a floor may have no slab or girders.
struct FloorLength {
    int column;
    // Lets one loop in ReadFloors fill three different fields of a row.
    int BuildingFloorRow::*value;
    NumberRule rule;
};
constexpr FloorLength kFloorLengths[] = {
    {CSetBuildingDlg::HeightColumn, &BuildingFloorRow::storeyHeight, field_ranges::kStoreyHeight},
    {CSetBuildingDlg::SlabColumn, &BuildingFloorRow::slabThickness, field_ranges::kFloorDepth},
    {CSetBuildingDlg::GirderColumn, &BuildingFloorRow::girderDepth, field_ranges::kFloorDepth},
};

// The three counts are not stored by the dialog; they are worked out from the floor codes whenever
// the boxes must be set.
int Count(const BuildingFloorSchedule& schedule, bool (*test)(int floor))
{
    return static_cast<int>(std::ranges::count_if(schedule.floors, [test](const BuildingFloorRow& row) {
        return test(row.floor);
    }));
}

bool IsBasement(int floor)
{
    return floor < 0;
}

bool IsStorey(int floor)
{
    // The upper bound keeps the numbered pit codes, and the codes above them, from counting as
    // storeys.
    return floor > 0 && floor < kFirstNumberedPitFloor;
}

} // namespace

CSetBuildingDlg::CSetBuildingDlg(BuildingRecord record, BuildingDialogChoices choices, QWidget* parent)
    : FormDialog(u"빌딩 설정"_s, parent), record_(std::move(record)), choices_(std::move(choices)),
      type_(MakeList("type", kBuildingTypes)), typeTitle_(MakeLabel("typeTitle", u"빌딩타입 :"_s)),
      basements_(MakeCount("basements", kMaxBasements)), storeys_(MakeCount("storeys", kMaxStoreys)),
      penthouses_(MakeCount("penthouses", kMaxPenthouses)), floors_(Make<KtGridCtrl>("floors")),
      import_(MakeButton("import", LabelText("DB Import ..")))
{
    levelForm_ = Form({});
    MakeLevels();
    // Without a chooser the button is not made and classChooser_ stays null, which the button row
    // below tests.
    if (choices_.chooseClassDepth) {
        classChooser_ = MakeButton("classChooser", u"작업분류 단계 .."_s);
        connect(classChooser_, &QPushButton::clicked, this, &CSetBuildingDlg::ChooseClassDepth);
    }

    floors_->CreateGrid({{u"층"_s, 50}, {u"층이름"_s, 90}, {u"층고"_s, 70}, {u"슬라브"_s, 70}, {u"보춤"_s, 70}});
    floors_->SetEditable(true);
    for (const FloorLength& length : kFloorLengths)
        floors_->SetColumnNumberRule(length.column, length.rule);
    floors_->setMinimumSize(380, 260);

    QHBoxLayout* counts = Row({u"지하층 :"_s, basements_, u"지상층 :"_s, storeys_, u"옥탑층 :"_s, penthouses_,
                               Stretch()});
    QGroupBox* floorGroup = Group(u"층 구성"_s, Column({counts, Grow(floors_)}));
    LayoutItems buttons{import_};
    if (classChooser_)
        buttons.push_back(classChooser_);
    SetContent(Column({Group(u"빌딩"_s, levelForm_), Grow(floorGroup)}), buttons);
    connect(import_, &QPushButton::clicked, this, &CSetBuildingDlg::ImportFloors);

    for (QSpinBox* count : {basements_, storeys_, penthouses_})
        connect(count, &QSpinBox::valueChanged, this, &CSetBuildingDlg::OnCountsChanged);
}

// Runs again when the site's classification changes, so it first removes the widgets of the
// earlier levels.
void CSetBuildingDlg::MakeLevels()
{
    // A deleted widget leaves its layout by itself, so the rows can be filled from 0 again.
    for (QWidget* old : levelTitles_)
        delete old;
    for (QComboBox* old : levels_)
        delete old;
    levelTitles_.clear();
    levels_.clear();
    int row = 0;
    for (const BuildingLevelChoice& choice : choices_.levels) {
        const QByteArray name = QByteArrayLiteral("level") + QByteArray::number(choice.level);
        QComboBox* list = Editable(MakeList(name.constData(), choice.names));
        QLabel* title = MakeLabel("levelTitle", choice.title + u" :"_s);
        levelForm_->addWidget(title, row, 0);
        levelForm_->addWidget(list, row++, 1);
        levelTitles_.push_back(title);
        levels_.push_back(list);
    }
    // The type stays below the levels.
    for (QWidget* widget : {static_cast<QWidget*>(typeTitle_), static_cast<QWidget*>(type_)})
        levelForm_->removeWidget(widget);
    // By now row equals the number of levels: with levels in rows 0 and 1, the type goes to row 2.
    levelForm_->addWidget(typeTitle_, row, 0);
    levelForm_->addWidget(type_, row, 1);
}

// Relies on levels_[i] belonging to choices_.levels[i], as MakeLevels builds them. A building
// level without a name stays blank, and Validate then insists on one.
void CSetBuildingDlg::ShowLevels()
{
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        // A level is not its place in the list: if the site divides just levels 2 and 4, i = 1 is
        // level 4, whose name is levelNames[3].
        const int level = choices_.levels[i].level;
        const QString& name = record_.levelNames[static_cast<std::size_t>(level - 1)];
        // A new building starts with the names that a site without those levels would give it.
        levels_[i]->setCurrentText(name.isEmpty() && level != kBuildingLevel ? GetDefaultLevelName(level) : name);
    }
}

void CSetBuildingDlg::ChooseClassDepth()
{
    std::optional<std::vector<BuildingLevelChoice>> levels = choices_.chooseClassDepth(classChooser_);
    // Without a change the lists and what is typed in them stay untouched.
    if (!levels)
        return;
    // What the user typed stays for the levels that are still divided.
    for (std::size_t i = 0; i < levels_.size(); ++i)
        record_.levelNames[static_cast<std::size_t>(choices_.levels[i].level - 1)] = levels_[i]->currentText().trimmed();
    // The old levels may go only now, because the loop above needs them to tell which level each
    // list stands for.
    choices_.levels = std::move(*levels);
    MakeLevels();
    ShowLevels();
    adjustSize();
}

void CSetBuildingDlg::OnInitDialog()
{
    ShowLevels();
    type_->setCurrentIndex(static_cast<int>(record_.type));
    // A record without floors starts with one storey and no basements or penthouses.
    if (record_.schedule.floors.empty())
        record_.schedule.SetCounts(0, 1, 0);
    for (auto [box, count] : {std::pair{basements_, Count(record_.schedule, IsBasement)},
                              std::pair{storeys_, Count(record_.schedule, IsStorey)},
                              std::pair{penthouses_, Count(record_.schedule, IsPenthouseFloor)}}) {
        // Without the blocker, setting the first box would run OnCountsChanged while the others
        // still read 0: for 2 basements and 5 storeys, the schedule would be rebuilt with 2 and 0,
        // and the storeys' values lost.
        const QSignalBlocker blocker(box);
        box->setValue(count);
    }
    ShowFloors();
}

void CSetBuildingDlg::OnCountsChanged()
{
    // Takes in what was typed since the last reading. The result is not used: a refused cell
    // leaves the row's earlier number, and the change of counts goes on.
    ReadFloors();
    const std::vector<BuildingFloorRow> before = record_.schedule.floors;
    record_.schedule.SetCounts(basements_->value(), storeys_->value(), penthouses_->value());
    // The floors that stay keep what the user gave them.
    for (BuildingFloorRow& row : record_.schedule.floors) {
        // Matched by floor code, not by position, as an added basement can shift the rows. Just
        // the floors present before this change are found: going from 5 storeys to 3 and back to 5
        // does not bring back what was typed for 4 and 5.
        const auto kept = std::ranges::find(before, row.floor, &BuildingFloorRow::floor);
        if (kept != before.end())
            row = *kept;
    }
    ShowFloors();
}

void CSetBuildingDlg::ImportFloors()
{
    FenwoldImporter importer;
    if (!importer.ListProjects()) {
        ShowMessageBoxAt(this, kProgramCaption, u"가져올 프로젝트가 없습니다.\n%1"_s.arg(importer.GetRoot()),
                         MessageIcon::Information);
        return;
    }
    // The import dialog gets a pointer to the schedule itself, so the schedule must first hold
    // what the user typed in the grid.
    ReadFloors();
    CSetBuildingXDbDlg dialog(importer, &record_.schedule, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (auto [box, count] : {std::pair{basements_, Count(record_.schedule, IsBasement)},
                              std::pair{storeys_, Count(record_.schedule, IsStorey)},
                              std::pair{penthouses_, Count(record_.schedule, IsPenthouseFloor)}}) {
        // The schedule is already the wanted one; a signal from the first box would rebuild it
        // from a mix of new and old counts.
        const QSignalBlocker blocker(box);
        box->setValue(count);
    }
    ShowFloors();
}

void CSetBuildingDlg::ShowFloors()
{
    floors_->DeleteNonFixedRows();
    for (const BuildingFloorRow& floor : record_.schedule.floors) {
        const int row = floors_->AppendRow({FormatFloorName(floor.floor, true), floor.name,
                                            QString::number(floor.storeyHeight), QString::number(floor.slabThickness),
                                            QString::number(floor.girderDepth)});
        // The floor's label is made from its code and is not read back, so it is not open to
        // editing.
        floors_->SetCellEditable(row, FloorColumn, false);
    }
}

// Goes through the whole grid even after a refusal, so the valid cells reach the record in any
// case. A refused cell leaves its field as it was.
bool CSetBuildingDlg::ReadFloors()
{
    bool valid = true;
    for (int i = 0; i < static_cast<int>(record_.schedule.floors.size()); ++i) {
        BuildingFloorRow& floor = record_.schedule.floors[static_cast<std::size_t>(i)];
        // The grid counts its heading rows too: with one fixed row, floors[0] is in row 1.
        const int row = i + floors_->GetFixedRowCount();
        floor.name = floors_->GetItemText(row, NameColumn).trimmed();
        // A name that was cleared, or holds nothing but spaces, becomes the floor's default name.
        if (floor.name.isEmpty())
            floor.name = FormatFloorName(floor.floor, true);
        for (const FloorLength& length : kFloorLengths) {
            const QString text = floors_->GetItemText(row, length.column);
            if (const std::optional<double> read = ReadNumber(text, length.rule)) {
                // The cast drops any fraction: 2850.7 would be kept as 2850.
                floor.*length.value = static_cast<int>(*read);
            } else if (valid) {
                // Cleared at the first refusal, so that several bad cells give one warning and the
                // editor opens in the first of them.
                valid = false;
                // Row 0 holds the column headings, so the message can name both the column and the
                // floor.
                ShowWarning(this, kProgramCaption,
                            NumberRefusal(u"%1 (%2)"_s.arg(floors_->GetItemText(0, length.column),
                                                           floors_->GetItemText(row, FloorColumn)),
                                          length.rule));
                floors_->EditCell(row, length.column);
            }
        }
    }
    return valid;
}

// Fills the record before checking it, since GetName reads the record and not the list. After a
// refusal the record therefore holds the refused names, and the next attempt writes over them.
bool CSetBuildingDlg::Validate()
{
    QStringList names;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const QString name = levels_[i]->currentText().trimmed();
        record_.levelNames[static_cast<std::size_t>(choices_.levels[i].level - 1)] = name;
        names << name;
    }
    // A list without a selection gives -1, which becomes 0, the first type.
    record_.type = static_cast<BuildingType>(std::max(0, static_cast<int>(type_->currentIndex())));

    if (std::ranges::any_of(names, [](const QString& n) { return n.isEmpty(); })) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::EmptyFolderName));
        return false;
    }
    // Empty names were turned away above with a message of their own.
    if (!std::ranges::all_of(names, [](const QString& n) { return IsUsableFolderName(n); })) {
        ShowWarning(this, kProgramCaption, DescribeForbiddenNameCharacters());
        return false;
    }
    // Case is ignored, so "Tower a" is refused where "Tower A" exists.
    if (choices_.takenNames.contains(GetName(), Qt::CaseInsensitive)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        return false;
    }
    // ReadFloors has already shown its own warning and opened the cell.
    if (!ReadFloors())
        return false;
    return true;
}

} // namespace kestrane

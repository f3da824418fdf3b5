#include "project/ui/building_dialog.h"

#include "project/ui/folder_names.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kMaxBasements = 20;
constexpr int kMaxStoreys = 200;
constexpr int kMaxPenthouses = kLastPenthouseFloor - kFirstPenthouseFloor + 1;
const QStringList kBuildingTypes = {u"주차장"_s, u"주동"_s, u"부대동"_s};

QSpinBox* MakeCount(const char* name, int max)
{
    auto* box = Make<QSpinBox>(name);
    box->setRange(0, max);
    return box;
}

std::optional<int> ReadMillimetres(const QString& text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber && value >= 0 ? std::optional(value) : std::nullopt;
}

} // namespace

CSetBuildingDlg::CSetBuildingDlg(BuildingRecord record, BuildingDialogChoices choices, QWidget* parent)
    : FormDialog(u"빌딩 설정"_s, parent), record_(std::move(record)), choices_(std::move(choices)),
      name_(MakeEdit("name", 0)), type_(MakeList("type", kBuildingTypes)),
      basements_(MakeCount("basements", kMaxBasements)), storeys_(MakeCount("storeys", kMaxStoreys)),
      penthouses_(MakeCount("penthouses", kMaxPenthouses)), floors_(Make<KtGridCtrl>("floors"))
{
    auto* levelForm = Form({});
    for (int level = 0; level < choices_.levelTitles.size(); ++level) {
        QComboBox* list = Editable(MakeList(qPrintable(u"level%1"_s.arg(level + 1))));
        if (level < static_cast<int>(choices_.levelNames.size()))
            list->addItems(choices_.levelNames[level]);
        levelForm->addWidget(MakeLabel("levelTitle", choices_.levelTitles[level] + u" :"_s), level, 0);
        levelForm->addWidget(list, level, 1);
        levels_.push_back(list);
    }
    const int nameRow = static_cast<int>(levels_.size());
    levelForm->addWidget(MakeLabel("nameTitle", u"빌딩명 :"_s), nameRow, 0);
    levelForm->addWidget(name_, nameRow, 1);
    levelForm->addWidget(MakeLabel("typeTitle", u"빌딩타입 :"_s), nameRow + 1, 0);
    levelForm->addWidget(type_, nameRow + 1, 1);

    floors_->CreateGrid({{u"층"_s, 50}, {u"층이름"_s, 90}, {u"층고"_s, 70}, {u"슬라브"_s, 70}, {u"보춤"_s, 70}});
    floors_->SetEditable(true);
    floors_->setMinimumSize(380, 260);

    QHBoxLayout* counts = Row({u"지하층 :"_s, basements_, u"지상층 :"_s, storeys_, u"옥탑층 :"_s, penthouses_,
                               Stretch()});
    QGroupBox* floorGroup = Group(u"층 구성"_s, Column({counts, Grow(floors_)}));
    SetContent(Column({Group(u"빌딩"_s, levelForm), Grow(floorGroup)}));

    for (QSpinBox* count : {basements_, storeys_, penthouses_})
        connect(count, &QSpinBox::valueChanged, this, &CSetBuildingDlg::OnCountsChanged);
}

void CSetBuildingDlg::OnInitDialog()
{
    for (int level = 0; level < static_cast<int>(levels_.size()); ++level) {
        if (level < record_.levels.size())
            levels_[level]->setCurrentText(record_.levels[level]);
    }
    name_->setText(record_.name);
    type_->setCurrentIndex(record_.type);
    if (record_.schedule.floors.empty())
        record_.schedule.SetCounts(0, 1, 0);
    for (auto [box, count] : {std::pair{basements_, record_.schedule.CountBasements()},
                              std::pair{storeys_, record_.schedule.CountStoreys()},
                              std::pair{penthouses_, record_.schedule.CountPenthouses()}}) {
        const QSignalBlocker blocker(box);
        box->setValue(count);
    }
    ShowFloors();
}

void CSetBuildingDlg::OnCountsChanged()
{
    ReadFloors();
    record_.schedule.SetCounts(basements_->value(), storeys_->value(), penthouses_->value());
    ShowFloors();
}

void CSetBuildingDlg::ShowFloors()
{
    floors_->DeleteNonFixedRows();
    for (const ScheduledFloor& floor : record_.schedule.floors) {
        const int row = floors_->AppendRow({FormatFloorName(floor.floor, true), floor.name,
                                            QString::number(floor.storeyHeight), QString::number(floor.slabThickness),
                                            QString::number(floor.girderDepth)});
        floors_->SetCellEditable(row, FloorColumn, false);
    }
}

bool CSetBuildingDlg::ReadFloors()
{
    bool valid = true;
    for (int i = 0; i < static_cast<int>(record_.schedule.floors.size()); ++i) {
        ScheduledFloor& floor = record_.schedule.floors[i];
        const int row = i + floors_->GetFixedRowCount();
        floor.name = floors_->GetItemText(row, NameColumn).trimmed();
        for (auto [column, value] : {std::pair{HeightColumn, &floor.storeyHeight},
                                     std::pair{SlabColumn, &floor.slabThickness},
                                     std::pair{GirderColumn, &floor.girderDepth}}) {
            if (const std::optional<int> read = ReadMillimetres(floors_->GetItemText(row, column)))
                *value = *read;
            else
                valid = false;
        }
    }
    return valid;
}

bool CSetBuildingDlg::Validate()
{
    record_.levels.clear();
    for (QComboBox* level : levels_)
        record_.levels << level->currentText().trimmed();
    record_.name = name_->text().trimmed();
    record_.type = type_->currentIndex();

    QStringList names = record_.levels;
    names << record_.name;
    if (record_.name.isEmpty() || std::ranges::any_of(names, [](const QString& n) { return n.isEmpty(); })) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::EmptyFolderName));
        return false;
    }
    if (!std::ranges::all_of(names, [](const QString& n) { return IsValidFolderName(n); })) {
        ShowWarning(this, kProgramCaption, DescribeForbiddenNameCharacters());
        return false;
    }
    if (choices_.takenNames.contains(record_.name, Qt::CaseInsensitive)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        return false;
    }
    if (!ReadFloors()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::EnterNumber));
        return false;
    }
    return true;
}

} // namespace kestrane

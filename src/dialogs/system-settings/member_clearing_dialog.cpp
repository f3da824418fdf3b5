#include "dialogs/system-settings/member_clearing_dialog.h"

#include "base/messages.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QTimer>

namespace kestrane {
namespace {

const QString kAllFloorsName = u"All"_s;
constexpr auto kActivationDelay = std::chrono::milliseconds(100);

struct KindBox {
    const char* name;
    const char16_t* text;
    MemberKind kind;
};

/// In the order in which the kinds are stored.
constexpr KindBox kKindBoxes[] = {{"mat", u"MAT", MemberKind::Mat},
                                  {"wall", u"WALL", MemberKind::Wall},
                                  {"column", u"COLUMN", MemberKind::Column},
                                  {"girder", u"GIRDER", MemberKind::Girder},
                                  {"slab", u"SLAB", MemberKind::Slab}};

QComboBox* MakeFloorList(const char* name, const BuildingObject& building)
{
    QComboBox* list = MakeList(name, QStringList{kAllFloorsName} + building.GetFloorNames(true));
    return list;
}

} // namespace

CSetSysXClearDlg::CSetSysXClearDlg(BuildingObject& building, FloorDrawingLink link, QWidget* parent)
    : FormDialog(u"부재DB 초기화"_s, parent), building_(building), link_(std::move(link)),
      startFloor_(MakeFloorList("startFloor", building)), endFloor_(MakeFloorList("endFloor", building)),
      all_(MakeCheck("all", LabelText("ALL"))),
      deletePourAreas_(MakeCheck("deletePourAreas", u"타설영역 정보 삭제"_s))
{
    LayoutItems boxes;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i] = MakeCheck(kKindBoxes[i].name, QString::fromUtf16(kKindBoxes[i].text));
        boxes.push_back(kinds_[i]);
    }
    boxes.push_back(all_);
    SetContent(Column({Form({{u"층구분 :"_s, u"시작"_s, startFloor_, u"끝"_s, endFloor_}}),
                       Group(u"구조물 :"_s, Row(boxes)), deletePourAreas_}));
    connect(startFloor_, &QComboBox::activated, this, [this] { endFloor_->setCurrentIndex(startFloor_->currentIndex()); });
    connect(all_, &QCheckBox::clicked, this, [this] { OnAllClicked(); });
}

void CSetSysXClearDlg::OnInitDialog()
{
    if (position.x() != 0 && position.y() != 0)
        move(position);
    ShowChoice();
    // The modal dialog disabled the host's window, from which it should still take the focus back.
    QTimer::singleShot(kActivationDelay, this, [this] {
        if (Services().CadWindowAround(this)) {
            Services().EnableCadWindow();
            activateWindow();
        }
    });
}

void CSetSysXClearDlg::StoreChoice()
{
    clearing.startFloor = building_.GetFloorNo(startFloor_->currentText());
    clearing.endFloor = building_.GetFloorNo(endFloor_->currentText());
    clearing.kinds.clear();
    if (all_->isChecked()) {
        clearing.kinds.push_back(MemberKind::Any);
    } else {
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            if (kinds_[i]->isChecked())
                clearing.kinds.push_back(kKindBoxes[i].kind);
        }
    }
    clearing.deletePourAreas = deletePourAreas_->isChecked();
}

void CSetSysXClearDlg::ShowChoice()
{
    const auto select = [this](QComboBox* list, int floor) {
        list->setCurrentIndex(floor == kNoFloorChosen ? -1
                                                      : floor == kAllFloors ? 0
                                                                            : list->findText(building_.GetFloorName(floor)));
    };
    select(startFloor_, clearing.startFloor);
    select(endFloor_, clearing.endFloor);
    const bool all = std::ranges::find(clearing.kinds, MemberKind::Any) != clearing.kinds.end();
    all_->setChecked(all);
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i]->setChecked(all || std::ranges::find(clearing.kinds, kKindBoxes[i].kind) != clearing.kinds.end());
        kinds_[i]->setEnabled(!all);
    }
    deletePourAreas_->setChecked(clearing.deletePourAreas);
}

void CSetSysXClearDlg::OnAllClicked()
{
    StoreChoice();
    if (!all_->isChecked())
        clearing.kinds.clear();
    ShowChoice();
}

bool CSetSysXClearDlg::Validate()
{
    StoreChoice();
    switch (CheckClearing(building_, clearing)) {
    case ClearingCheck::Incomplete:
        return false;
    case ClearingCheck::StartAboveEnd:
        ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
        return false;
    case ClearingCheck::Ready:
        break;
    }
    RunInCadContext(this, [this] { RunClearing(); });
    return false;
}

void CSetSysXClearDlg::RunClearing()
{
    setEnabled(false);
    const ClearingResult result = ClearMembers(building_, clearing, link_);
    if (afterClearing)
        afterClearing();
    QString text = u"%1개층의 부재DB가 초기화 되었습니다."_s.arg(result.cleared.size());
    for (const auto& [floor, failure] : result.failed)
        text += u"\n\n%1: %2"_s.arg(building_.GetFloorName(floor), failure);
    ShowWarning(this, kProgramCaption, text);
    setEnabled(true);
    done(Accepted);
}

} // namespace kestrane

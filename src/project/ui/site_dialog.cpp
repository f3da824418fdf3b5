#include "project/ui/site_dialog.h"

#include "admin/ui/class_head_dialog.h"
#include "admin/ui/customer_list_dialog.h"
#include "admin/ui/guest_dialog.h"
#include "admin/ui/worker_chooser.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "project/ui/folder_names.h"
#include "server/admin_rows.h"
#include "server/server_rows.h"
#include "server/site_server_data.h"
#include "server/table_record.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kSummaryWidth = 220;
constexpr QStringView kNoCompany = u"서버에 회사가 없습니다. 시스템 관리에서 회사를 먼저 추가하십시오.";

constexpr std::array<const char*, CSetSiteDlg::kSlotButtons> kSlotNames = {"work1", "work2", "work3",
                                                                           "check1", "check2", "check3"};

QString WorkerName(const SiteServerData& data, int id)
{
    if (id <= 0)
        return u"-"_s;
    const WorkerRow* worker = data.workers.Find(id);
    return worker ? worker->name : u"(%1)"_s.arg(id);
}

} // namespace

const QStringList& CSetSiteDlg::BarStandardNames()
{
    static const QStringList names = {u"KS"_s, u"BS"_s, u"ASTM"_s, u"JIS"_s, u"TCVN"_s};
    return names;
}

CSetSiteDlg::CSetSiteDlg(SiteRecord site, QStringList shapeCodeSets, QStringList takenNames, SiteServerData* server,
                         QWidget* parent)
    : FormDialog(u"현장 설정"_s, parent), site_(std::move(site)), takenNames_(std::move(takenNames)),
      server_(server), name_(MakeEdit("name", 0)),
      classDepth_(MakeNumberList("classDepth", Steps(kMinClassDepth, kMaxClassDepth))),
      barStandard_(MakeList("barStandard", BarStandardNames())), shapeCodeSet_(MakeList("shapeCodeSet", shapeCodeSets))
{
    name_->setMinimumWidth(220);
    LayoutItem depth = classDepth_;
    if (server_) {
        classChooser_ = MakeButton("classChooser", u"..."_s);
        classChooser_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        depth = Row({Grow(classDepth_), classChooser_});
    }
    QGridLayout* form = Form({{u"현장명 :"_s, name_},
                              {u"분류 깊이 :"_s, depth},
                              {u"철근 규격 :"_s, barStandard_},
                              {u"철근 형상코드 :"_s, shapeCodeSet_}});
    SetContent(server_ ? static_cast<QLayout*>(Column({form, MakeServerPart()})) : form);
}

QLayout* CSetSiteDlg::MakeServerPart()
{
    company_ = MakeList("company");
    company_->setPlaceholderText(u"-"_s);
    customer_ = MakeLabel("customer");
    customerChooser_ = MakeButton("customerChooser", u"..."_s);
    customerChooser_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int slot = 0; slot < kSlotButtons; ++slot) {
        slotButtons_[slot] = MakeButton(kSlotNames[slot], {});
        connect(slotButtons_[slot], &QPushButton::clicked, this, [this, slot] { ChooseSlotWorker(slot); });
    }
    guestButton_ = MakeButton("guests", LabelText("Guest ID/PW .."));
    guestSummary_ = MakeLabel("guestSummary");
    guestSummary_->setMinimumWidth(kSummaryWidth);
    connect(customerChooser_, &QPushButton::clicked, this, &CSetSiteDlg::ChooseCustomer);
    connect(classChooser_, &QPushButton::clicked, this, &CSetSiteDlg::ChooseClassDepth);
    connect(guestButton_, &QPushButton::clicked, this, &CSetSiteDlg::OpenGuests);
    const auto& b = slotButtons_;
    QGridLayout* form = Form({{u"회사 :"_s, company_},
                              {u"고객사 :"_s, Row({Grow(customer_), customerChooser_})},
                              {u"작업자 :"_s, b[0], b[1], b[2]},
                              {u"검수자 :"_s, b[3], b[4], b[5]}});
    // Others' sites are their own company's: the row is the operator's alone.
    if (!ChoosesCompany()) {
        company_->hide();
        form->itemAtPosition(0, 0)->widget()->hide();
    }
    return Column({form, Row({guestButton_, Grow(guestSummary_)})});
}

bool CSetSiteDlg::ChoosesCompany() const
{
    return server_ && IsOperator(server_->user);
}

int CSetSiteDlg::SiteCompany() const
{
    return ChoosesCompany() ? company_->currentData().toInt() : site_.companyId;
}

void CSetSiteDlg::FillCompanies()
{
    for (const CompanyRow& row : server_->companies)
        company_->addItem(row.name, row.id);
    // A firm of one company needs no choice.
    if (site_.companyId == 0 && server_->companies.size() == 1)
        site_.companyId = server_->companies.front().id;
    ShowCompany(site_.companyId);
}

void CSetSiteDlg::ShowCompany(int companyId)
{
    if (company_)
        company_->setCurrentIndex(company_->findData(companyId));
}

void CSetSiteDlg::OnInitDialog()
{
    FillControls();
    // Over its owner, or over the drawing program that holds an owner docked in it, whose place on the
    // screen the owner does not know.
    ensurePolished();
    adjustSize();
    CentreWindow(GetOwnerRect(*this), *this);
}

void CSetSiteDlg::FillControls()
{
    name_->setText(site_.name);
    SetListValue(classDepth_, site_.classDepth);
    barStandard_->setCurrentIndex(site_.barStandard);
    // A set the company no longer offers is shown all the same, so that OK keeps it.
    const QString set = SiteRow::GetShapeCodeSetName(site_.shapeCodeSet);
    if (shapeCodeSet_->findText(set) < 0)
        shapeCodeSet_->addItem(set);
    shapeCodeSet_->setCurrentIndex(shapeCodeSet_->findText(set));
    if (!server_)
        return;
    SiteRow row;
    row.id = site_.id;
    row.companyId = site_.companyId;
    row.subconIds = site_.subconIds;
    guests_.PrepareForSite(*server_, row);
    FillCompanies();
    ShowServerSlots();
}

int& CSetSiteDlg::SlotWorker(int slot)
{
    constexpr int kWorkSlots = 3;
    return slot < kWorkSlots ? site_.workIds[slot] : site_.checkIds[slot - kWorkSlots];
}

void CSetSiteDlg::ShowServerSlots()
{
    QString customer;
    for (const CustomerCompanyRow& row : server_->customerCompanies)
        if (row.id == site_.customerId)
            customer = row.name;
    customer_->setText(customer);
    for (int slot = 0; slot < kSlotButtons; ++slot)
        slotButtons_[slot]->setText(WorkerName(*server_, SlotWorker(slot)));
    guestSummary_->setText(guests_.Summary(*server_));
    classDepth_->setEnabled(false);
}

void CSetSiteDlg::ChooseCustomer()
{
    CListCompanyDlg dialog(*server_, site_.customerId, CListCompanyDlg::kSelect, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    site_.customerId = dialog.companyId;
    ShowServerSlots();
}

void CSetSiteDlg::ChooseSlotWorker(int slot)
{
    CListWorkerDlg dialog(*server_, SlotWorker(slot), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SlotWorker(slot) = dialog.workerId;
    if (const int company = server_->GetSlotCompany(dialog.workerId); company != 0 && ChoosesCompany())
        ShowCompany(company);
    ShowServerSlots();
}

void CSetSiteDlg::ChooseClassDepth()
{
    SiteRow row;
    row.classHead = GetListValue(classDepth_).value_or(site_.classDepth);
    // Buildings stand in the classification by its depth: once there are any, it stays.
    CSetClassHeadDlg dialog(row, !site_.hasClassRows, this);
    dialog.position = classChooser_->mapToGlobal(QPoint(classChooser_->width() + kClassChooserGap, 0));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetListValue(classDepth_, row.classHead);
}

void CSetSiteDlg::OpenGuests()
{
    const GuestSlots kept = guests_;
    guests_.SetCompanyId(SiteCompany());
    CSetGuestDlg dialog(*server_, guests_, this);
    dialog.adjustSize();
    dialog.move(mapToGlobal(QPoint(width(), 0)) - QPoint(dialog.width(), 0));
    if (dialog.exec() != QDialog::Accepted)
        guests_ = kept;
    ShowServerSlots();
}

bool CSetSiteDlg::Validate()
{
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::EmptyFolderName));
        return false;
    }
    if (!IsUsableFolderName(name)) {
        ShowWarning(this, kProgramCaption, DescribeForbiddenNameCharacters());
        return false;
    }
    if (takenNames_.contains(name, Qt::CaseInsensitive)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        return false;
    }
    if (server_) {
        if (ChoosesCompany() && company_->currentIndex() < 0) {
            ShowWarning(this, kProgramCaption,
                        (server_->companies.empty() ? kNoCompany : kChooseSiteCompany).toString());
            company_->setFocus();
            return false;
        }
        // The site's guests are its company's, whoever makes them.
        guests_.SetCompanyId(SiteCompany());
        if (const std::optional<QString> refusal = guests_.Validate(*server_)) {
            ShowWarning(this, kProgramCaption, *refusal);
            return false;
        }
        SiteRow partners;
        guests_.StorePartners(partners);
        site_.subconIds = partners.subconIds;
        site_.companyId = SiteCompany();
    }
    site_.name = name;
    site_.classDepth = GetListValue(classDepth_).value_or(kMinClassDepth);
    site_.barStandard = std::max(0, static_cast<int>(barStandard_->currentIndex()));
    site_.shapeCodeSet = SiteRow::FindShapeCodeSet(shapeCodeSet_->currentText()).value_or(site_.shapeCodeSet);
    return true;
}

bool CSetSiteDlg::SaveGuests(int siteId)
{
    if (!server_)
        return true;
    guests_.SetSiteId(siteId);
    return guests_.Save(*server_).empty();
}

bool EditServerSite(SiteServerData& data, SiteRow& site, QWidget* parent)
{
    QStringList taken;
    for (const SiteRow* other : data.GetSites())
        if (other->id != site.id)
            taken << other->name;
    // The site keeps its name: its folders here and in the store are named by it.
    CSetSiteDlg dialog(ToSiteRecord(site), data.FillShapeCodeSetNames(GetShapeCodeSetNames()), taken, &data, parent);
    dialog.findChild<QLineEdit*>(u"name"_s)->setReadOnly(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SiteRow changed = site;
    ApplySiteRecord(changed, dialog.Site());
    if (!SiteTable(data.Agent()).Update(WriteSiteRow(changed)))
        return false;
    site = changed;
    dialog.SaveGuests(site.id);
    return true;
}

} // namespace kestrane

#include "admin/ui/sector_dialog.h"

#include "admin/disk_text.h"
#include "base/number_parse.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// The allowances and the logo's time stamp are counts and a 64-bit time, not lengths: no length's bound.
constexpr NumberRule kCountRule = Whole({.least = 0});

} // namespace

const QStringList& CSetSectorDlg::QuotaChoices()
{
    static const QStringList choices = {u"10 GB"_s, u"20 GB"_s, u"30 GB"_s, u"40 GB"_s,
                                        u"50 GB"_s, u"60 GB"_s, u"100 GB"_s};
    return choices;
}

CSetSectorDlg::CSetSectorDlg(CompanyRow& company, QWidget* parent)
    : FormDialog(LabelText("Sector"), parent), company_(company), name_(MakeEdit("name", 20)),
      disk_(Editable(MakeList("disk", QuotaChoices()))), sites_(MakeEdit("sites")), users_(MakeEdit("users")),
      shapes_(MakeList("shapes", {LabelText("Only Mbq"), LabelText("All Shape")})), note_(MakeEdit("note", 20)),
      logoTime_(MakeEdit("logoTime", 14))
{
    SetContent(Form({{u"회사명 :"_s, name_},
                     {u"디스크  :"_s, disk_},
                     {u"현장 개수 :"_s, sites_},
                     {u"사용자 수 :"_s, users_},
                     {u"철근형상 :"_s, shapes_},
                     {u"비고 :"_s, note_},
                     {u"로고파일 수정일"_s, logoTime_}}));
    MarkNumberField(sites_, kCountRule);
    MarkNumberField(users_, kCountRule);
    // An empty box keeps the logo's time.
    MarkNumberField(logoTime_, MayBeEmpty(kCountRule));
}

void CSetSectorDlg::OnInitDialog()
{
    name_->setText(company_.name);
    disk_->setEditText(FormatQuotaText(company_.diskQuotaMB));
    sites_->setText(QString::number(company_.projectLimit));
    users_->setText(QString::number(company_.userLimit));
    shapes_->setCurrentIndex(company_.ext);
    note_->setText(company_.reserve);
    logoTime_->setText(QString::number(company_.logoTime));
}

bool CSetSectorDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    company_.name = name_->text();
    company_.reserve = note_->text();
    company_.projectLimit = ParseInt(sites_->text());
    company_.userLimit = ParseInt(users_->text());
    company_.ext = std::max(0, static_cast<int>(shapes_->currentIndex()));
    company_.diskQuotaMB = ParseQuotaText(disk_->currentText());
    // An empty box keeps the logo's time.
    if (!logoTime_->text().isEmpty())
        company_.logoTime = ParseInt64(logoTime_->text());
    return true;
}

} // namespace kestrane

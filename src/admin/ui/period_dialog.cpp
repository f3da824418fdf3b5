#include "admin/ui/period_dialog.h"

#include "admin/ui/admin_pictures.h"
#include "platform/program_language.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"

#include <QDateTime>
#include <QDateTimeEdit>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

QDateTimeEdit* MakeDatePicker(const char* name)
{
    auto* picker = Make<QDateTimeEdit>(name);
    picker->setDisplayFormat(u"yyyy-MM-dd"_s);
    picker->setCalendarPopup(true);
    return picker;
}

KtButtonST* MakeTodayButton(const char* name)
{
    auto* button = Make<KtButtonST>(name, LabelText("Set Today"));
    button->SetupButton(DrawTodayPicture(), KtButtonST::FlatMode::Raised, button->palette().button().color());
    return button;
}

void Show(QDateTimeEdit& picker, const UnixTime* time)
{
    const bool set = time && *time > 0;
    picker.setDateTime(set ? QDateTime::fromSecsSinceEpoch(*time) : QDateTime::currentDateTime());
}

} // namespace

CSetDateDlg::CSetDateDlg(QWidget* parent)
    : FormDialog(u"기간지정"_s, parent), startDate_(MakeDatePicker("startDate")),
      endDate_(MakeDatePicker("endDate")), startToday_(MakeTodayButton("startToday")),
      endToday_(MakeTodayButton("endToday"))
{
    SetContent(Form({{u"시작일자"_s, startDate_, startToday_}, {u"끝 일자"_s, endDate_, endToday_}}));
    connect(startToday_, &QPushButton::clicked, this,
            [this] { startDate_->setDateTime(QDateTime::currentDateTime()); });
    connect(endToday_, &QPushButton::clicked, this,
            [this] { endDate_->setDateTime(QDateTime::currentDateTime()); });
}

void CSetDateDlg::OnInitDialog()
{
    Show(*startDate_, start);
    Show(*endDate_, end);
}

bool CSetDateDlg::Validate()
{
    if (start)
        *start = startDate_->dateTime().toSecsSinceEpoch();
    if (end)
        *end = endDate_->dateTime().toSecsSinceEpoch();
    return true;
}

} // namespace kestrane

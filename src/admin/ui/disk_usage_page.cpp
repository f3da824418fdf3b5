/*
 * Shows the disk usage of the company selected in the team tree: labels, a pie, and a painted
 * title band above them. `Recompute` is the central step; it reads the selection and the server
 * data and refreshes all figures, and the constructor does not call it, so the labels stay blank
 * until someone does. `StoreUsage` puts a typed figure on the server, then in the local list, and
 * ends in `Recompute` without a new measurement. `BandBottom` ties the painted band to the layout,
 * so that controls and band do not overlap.
 */
#include "admin/ui/disk_usage_page.h"

#include "admin/disk_text.h"
#include "admin/ui/admin_pictures.h"
#include "admin/ui/team_tree_ctrl.h"
#include "admin/usage_pie.h"
#include "base/program_caption.h"
#include "core/progress_displays.h"
#include "platform/program_language.h"
#include "server/table_record.h"
#include "widgets/canvas/canvas_painter.h"
#include "widgets/controls/button.h"
#include "widgets/controls/label.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"

#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// The picture label is fixed at this size and `ShowPie` draws to it, so the two always agree.
constexpr QSize kPieSize(120, 105);
constexpr int kPieMargin = 2;
constexpr int kBandTop = 36;
/// Between the title and each of its band's lines.
constexpr int kBandPadding = 2;
constexpr int kTitleX = 10;
constexpr QPoint kPagePicturePlace(10, 16);
/// Between the band and the page's controls.
constexpr int kBandGap = 8;
constexpr int kMargin = 10;
const QColor kTitleColor(0x32, 0x32, 0x32);
const QString kMeasureFailed = u"서버에서 사용량을 계산하지 못했습니다. 이전 사용량을 표시합니다."_s;
const QString kStoreFailed = u"서버가 사용량을 저장하지 않았습니다."_s;

} // namespace

CSubViewFDisk::CSubViewFDisk(SiteServerData& data, CTeamTreeCtrl& tree, QPixmap pagePicture, QWidget* parent)
    : QWidget(parent), data_(data), tree_(tree), pagePicture_(std::move(pagePicture)), used_(Make<KtLabel>("used")), free_(Make<KtLabel>("free")),
      quota_(Make<KtLabel>("quota")), projects_(Make<KtLabel>("projects")), users_(Make<KtLabel>("users")),
      picture_(MakePicture("pie")), measure_(Make<KtButtonST>("measure", u"재갱신"_s)),
      typeIn_(Make<KtButtonST>("typeIn", u"직접입력"_s))
{
    // A plain child widget does not paint its own background unless told to, so the white palette
    // needs this flag.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    measure_->SetupButton(DrawRefreshPicture());
    // Typing a figure by hand is offered to operators only.
    typeIn_->setVisible(IsOperator(data_.user));
    picture_->setFixedSize(kPieSize);
    for (KtLabel* value : {used_, free_, quota_, projects_, users_})
        value->ChangeBackground(Qt::white);
    auto* layout = Column({
        Row({Stretch(), typeIn_, measure_}),
        Row({AddCaption("diskTitle", u"* 서버 디스크"_s), Stretch()}),
        Row({picture_,
             Form({{AddCaption("usedCaption", u"사용중인 용량 :"_s), used_},
                   {AddCaption("freeCaption", u"사용가능 용량 :"_s), free_}}),
             Stretch()}),
        Form({{AddCaption("quotaCaption", u"* 디스크 용량  :"_s), quota_},
              {AddCaption("projectsCaption", u"* 프로젝트 개수 :"_s), projects_},
              {AddCaption("usersCaption", u"* 사용자 ID개수 :"_s), users_}}),
        Stretch(),
    });
    // The band is painted, not laid out, so the top margin has to keep the controls below it.
    layout->setContentsMargins(kMargin, BandBottom() + kBandGap, kMargin, kMargin);
    setLayout(layout);
    // The button asks for a real measurement, while `StoreUsage` passes false to show what is
    // stored.
    connect(measure_, &QPushButton::clicked, this, [this] { Recompute(true); });
    connect(typeIn_, &QPushButton::clicked, this, &CSubViewFDisk::TypeUsage);
    // Gives the page an empty pie until the first `Recompute`.
    ShowPie(0);
}

// The y of the band's lower line: one line of text, padding above and below, and 1 for the upper
// line. A font height of 15 gives 36 + 15 + 4 + 1 = 56, and the controls then start at 64.
int CSubViewFDisk::BandBottom() const
{
    return kBandTop + fontMetrics().height() + 2 * kBandPadding + 1;
}

KtLabel* CSubViewFDisk::AddCaption(const char* name, const QString& text)
{
    auto* caption = Make<KtLabel>(name, text);
    caption->MakeBold().ChangeBackground(Qt::white);
    return caption;
}

QString CSubViewFDisk::QuotaText() const
{
    return quota_->text();
}
QString CSubViewFDisk::UsedText() const
{
    return used_->text();
}
QString CSubViewFDisk::FreeText() const
{
    return free_->text();
}
QString CSubViewFDisk::ProjectsText() const
{
    return projects_->text();
}
QString CSubViewFDisk::UsersText() const
{
    return users_->text();
}

void CSubViewFDisk::Recompute(bool measure)
{
    const CompanyRow* company = tree_.GetSelectedCompany();
    // Without a selected company the id and the limits are all 0, and the calls below get id 0.
    // The values are copied out here, so the pointer is not needed after the measuring.
    const int companyId = company ? company->id : 0;
    const int quota = company ? company->diskQuotaMB : 0;
    const int projectLimit = company ? company->projectLimit : 0;
    const int userLimit = company ? company->userLimit : 0;

    ProgressDisplays& displays = GetProgressDisplays();
    // Opened before the server calls, since measuring all sites can take time.
    displays.OpenProcessWindow(LabelText("Process"), u"사용량 재계산"_s, this);
    displays.UpdateProcessWindow(u"전체 현장의 사용량을 계산하고 있습니다.."_s);
    int used = 0;
    int available = 0;
    int projects = 0;
    int users = 0;
    bool failed = false;
    // With a team selected the counts stay 0 and nothing is asked of the server, while quota and
    // limits still come from the company.
    if (tree_.GetLevel() != TeamTreeLevel::Team) {
        // `measure` chooses between a new measurement and the stored figure; `failed` reports a
        // measurement that did not succeed.
        used = data_.GetUsedMB(companyId, measure, &failed);
        available = data_.GetFreeMB(companyId);
        projects = data_.CountSites(companyId);
        users = data_.CountWorkers(companyId);
    }
    const double share = GetUsedShare(used, quota);
    // Closed before the labels change and before a warning can open, so the progress window does
    // not stand in front of the message.
    displays.CloseProcessWindow();

    quota_->ChangeText(FormatQuotaText(quota));
    used_->ChangeText(FormatUsedText(used, share));
    free_->ChangeText(FormatFreeText(available));
    projects_->ChangeText(u"%1 / %2 (EA)"_s.arg(projects).arg(projectLimit));
    users_->ChangeText(u"%1 / %2 (EA)"_s.arg(users).arg(userLimit));
    // With nothing used the pie is drawn empty, whatever share was worked out.
    ShowPie(used > 0 ? share : 0);
    // Comes after the labels are set, so the figures the message speaks of are already on the
    // page.
    if (measure && failed)
        ShowWarning(this, kProgramCaption, kMeasureFailed);
}

void CSubViewFDisk::TypeUsage()
{
    // There would be no company to store the figure for, so the user is not asked.
    if (!tree_.GetSelectedCompany())
        return;
    CSetDlg input(InputMode::Text, typeIn_->text() + u" (MB / GB)"_s, {}, this);
    if (input.exec() == QDialog::Accepted)
        StoreUsage(input.value);
}

bool CSubViewFDisk::StoreUsage(const QString& text)
{
    const CompanyRow* selected = tree_.GetSelectedCompany();
    if (!selected)
        return false;
    // A copy is changed, so a refused update leaves the company in the list as it was.
    CompanyRow typed = *selected;
    typed.usedHundredthsMB = ParseUsageInput(text);
    // The list takes the figure only once the server has it.
    const bool stored = CompanyTable(data_.Agent()).Update(WriteCompanyRow(typed));
    if (stored)
        *FindCompany(data_.companies, typed.id) = typed;
    else
        ShowWarning(this, kProgramCaption, kStoreFailed);
    // Runs after a failure as well, so the page goes back to the figures in the data.
    Recompute(false);
    return stored;
}

// Redraws the canvas `pie_` for the share and turns it into a picture for the label. The pixmap
// does not follow later changes of `pie_`, so each new share has to come through here.
void CSubViewFDisk::ShowPie(double share)
{
    DrawUsagePie(pie_, share);
    picture_->setPixmap(DrawPicture(kPieSize, Qt::white, [this](QPainter& painter) {
        DrawFittedCanvas(painter, pie_, kPieSize, kPieMargin);
    }));
}

void CSubViewFDisk::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(kPagePicturePlace, pagePicture_);
    // Worked out from the font each time, by the same method that set the layout's margin.
    const int bottom = BandBottom();
    // The space between the two lines. With the bottom at 56 it starts at 37 and is 19 high, and
    // taking off the padding twice leaves 15, just the height of the text.
    const QRect inside(0, kBandTop + 1, width(), bottom - kBandTop - 1);
    // Filled under its lines too, so that a scaled screen shows no seam between them and the band.
    painter.fillRect(QRect(0, kBandTop, width(), bottom - kBandTop), QColor::fromRgb(CSubGridWnd2::kHeadingColor));
    // The lines are drawn after the fill, which would otherwise cover the upper one.
    painter.setPen(QColor::fromRgb(CSubGridWnd2::kFrameColor));
    painter.drawLine(0, kBandTop, width(), kBandTop);
    painter.drawLine(0, bottom, width(), bottom);
    painter.setPen(kTitleColor);
    painter.drawText(inside.adjusted(kTitleX, kBandPadding, 0, -kBandPadding), Qt::AlignLeft | Qt::AlignVCenter,
                     u"*사용량 모니터링"_s);
}

} // namespace kestrane

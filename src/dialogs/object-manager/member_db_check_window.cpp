/*
 * Lists failed members in a grid, one row each, and passes the user's choices to the owner by
 * queued calls. The constructor fills the grid before it connects the signals; after that, a new
 * selection or a button posts a call that runs only while the owner still exists. DrawReport works
 * the other way: called from outside with a drawing link, it turns the grid into a report table.
 * The open window is looked up by its dialog id through theCore, so no pointer to it is kept here.
 */
#include "dialogs/object-manager/member_db_check_window.h"

#include "core/app_core.h"
#include "core/core_windows.h"
#include "drafting/report_table.h"
#include "model/qo_object.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/report/grid_workbook.h"

#include <QMetaObject>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kMemberRole = 0;
// Zero-based place of "내용" among the columns created in the constructor; it must follow that
// column if the order changes.
constexpr int kReasonColumn = 3;
/// The margin column of the report sheet, which the table does not draw.
constexpr int kMarginColumns = 1;
constexpr QSize kWindowSize{420, 320};

constexpr int WindowId()
{
    return static_cast<int>(DialogId::MemberDbCheck);
}

/// The check's text: the size that the schedule asks for, then '|' and what failed.
std::pair<QString, QString> SplitCheckText(const QString& text)
{
    // Only the first bar splits the text: "A|b|c" gives "A" and "b|c". Text without a bar is all
    // size and leaves the reason empty.
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return {text, {}};
    return {text.left(bar), text.mid(bar + 1)};
}

} // namespace

CObjectXDBChkDlg* CObjectXDBChkDlg::Open(const MemberList& failed, MemberDbCheckOwner& owner)
{
    if (!theCore)
        return nullptr;
    // The old window has to go first, because both would be registered under the same WindowId().
    CloseWindow();
    auto* window = new CObjectXDBChkDlg(failed, owner);
    return qobject_cast<CObjectXDBChkDlg*>(theCore->OpenModelessDialog(window, WindowId(), Placement::InProgram));
}

CObjectXDBChkDlg* CObjectXDBChkDlg::GetOpen()
{
    return theCore ? qobject_cast<CObjectXDBChkDlg*>(theCore->FindModelessDialog(WindowId())) : nullptr;
}

void CObjectXDBChkDlg::CloseWindow()
{
    if (theCore && theCore->FindModelessDialog(WindowId()))
        theCore->CloseModelessDialog(WindowId());
}

// The list is copied, but the members in it stay owned elsewhere. If the owner is not a QObject
// the cast gives null, and SendMembers and RequestDrawing then do nothing.
CObjectXDBChkDlg::CObjectXDBChkDlg(const MemberList& failed, MemberDbCheckOwner& owner, QWidget* parent)
    : QDialog(parent), members_(failed), owner_(&owner), ownerObject_(dynamic_cast<QObject*>(&owner)),
      grid_(new KtGridCtrl(this)), zoom_(MakeButton("zoom", LabelText("Zoom"))),
      draw_(MakeButton("drawTable", u"도표작성"_s)), close_(MakeButton("close", u"닫기"_s))
{
    setObjectName(u"memberDbCheck"_s);
    setWindowTitle(kTitle);
    grid_->setObjectName(u"checkResults"_s);
    grid_->CreateGrid({{u"No"_s, 30}, {u"부호"_s, 70}, {u"DB 규격"_s, 110}, {u"내용"_s, 120}});
    grid_->StretchColumnToFit(kReasonColumn);
    setLayout(Column({Grow(grid_), Row({zoom_, draw_, Stretch(), close_})}));
    resize(kWindowSize);
    Fill();

    connect(grid_, &GridView::SelectionChanged, this, [this] {
        SendMembers(false);
        UpdateButtons();
    });
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row) {
        // Fixed rows are headings and hold no member to zoom to.
        if (row >= grid_->GetFixedRowCount())
            SendMembers(true);
    });
    connect(zoom_, &QPushButton::clicked, this, [this] { SendMembers(true); });
    connect(draw_, &QPushButton::clicked, this, &CObjectXDBChkDlg::RequestDrawing);
    connect(close_, &QPushButton::clicked, this, &CObjectXDBChkDlg::CloseWindow);
    UpdateButtons();
}

void CObjectXDBChkDlg::Fill()
{
    int number = 0;
    for (QoObject* member : members_) {
        // The check runs again here to get its text, so the members must still exist when the
        // window is built.
        const auto [size, reason] = SplitCheckText(member->CheckMemberDB(MemberCheckMode::WithReason).text);
        const int row = grid_->AppendRow({QString::number(++number), member->GetName(), size, reason});
        // Stored as void*, and SelectedMembers must read back exactly that type.
        grid_->SetItemData(row, kMemberRole, QVariant::fromValue(static_cast<void*>(member)));
    }
}

MemberList CObjectXDBChkDlg::SelectedMembers() const
{
    MemberList selected;
    for (const int row : grid_->GetSelectedRows()) {
        if (auto* member = static_cast<QoObject*>(grid_->GetItemData(row, kMemberRole).value<void*>()))
            selected.push_back(member);
    }
    return selected;
}

void CObjectXDBChkDlg::SendMembers(bool zoom)
{
    const MemberList chosen = SelectedMembers();
    // Zoom needs exactly one member. Without zoom an empty list is sent too, which tells the owner
    // that the selection was cleared.
    if (zoom && chosen.GetCount() != 1)
        return;
    if (!ownerObject_)
        return;
    // The lambda captures copies and nothing of this window, so the window may close before the
    // call runs.
    QMetaObject::invokeMethod(
        ownerObject_, [owner = owner_, target = ownerObject_, zoom, chosen] {
            if (target)
                owner->OnDbCheckMembers(zoom, chosen);
        },
        Qt::QueuedConnection);
}

void CObjectXDBChkDlg::RequestDrawing()
{
    if (!ownerObject_ || members_.IsEmpty())
        return;
    QMetaObject::invokeMethod(
        ownerObject_, [owner = owner_, target = ownerObject_] {
            if (target)
                owner->OnDbCheckDrawRequest();
        },
        Qt::QueuedConnection);
}

bool CObjectXDBChkDlg::DrawReport(UcCadLink& link) const
{
    CMyExcelGridCtrl workbook;
    UcReportTable table;
    table.LoadFromSheet(workbook.BuildSheet(*grid_, windowTitle(), kMarginColumns, false));
    return table.Draw(link).has_value();
}

void CObjectXDBChkDlg::UpdateButtons()
{
    // The same condition as the zoom test in SendMembers; keep the two in step.
    zoom_->setEnabled(grid_->GetSelectedRows().size() == 1);
    draw_->setEnabled(!members_.IsEmpty());
}

} // namespace kestrane

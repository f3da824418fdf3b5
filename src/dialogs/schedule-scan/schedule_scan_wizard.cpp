/*
 * Runs a schedule scan from the drawing to the building. OpenMbListScan reads the drawn tables
 * into a session, then opens a wizard around the settings page of the member kind, which edits the
 * session's scratch building. The compare mode steps through the scanned types, outlining and
 * zooming to each one's region while the page opens the same type. TransferToDB stores the page's
 * edits and moves the types into the target, after which the user can close the wizard or continue
 * with another scan. Edits on the page reach the scratch list only through StorePageEdits.
 */
#include "dialogs/schedule-scan/schedule_scan_wizard.h"

#include "dialogs/schedule-scan/cad_wall_box_drawing.h"
#include "dialogs/schedule-scan/drawn_table_selection.h"

#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_set.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "dialogs/member-settings/lists/schedule_list_page.h"
#include "widgets/dialogs/option_page.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "geometry/outlines.h"
#include "model/building_object.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrane {
namespace {

// How much the compare mode widens the wizard, in pixels.
constexpr int kWallCompareWidening = 90;
constexpr int kCompareWidening = 10;
constexpr int kCompareHeightening = 40;
/// Where the wizard stands beside the drawing's window outside the compare mode.
constexpr int kBesideOwner = 4;

/// The wall page is shown for a list of its own, in one of its scan modes.
constexpr int kListPageOfKind = 0;

// Kinds without a list page give nullopt, which EmbedPage answers with a label in place of the
// page.
std::optional<SettingsPageId> PageOf(MemberKind kind)
{
    switch (kind) {
    case MemberKind::IsolatedFooting:
        return SettingsPageId::FootingList;
    case MemberKind::Slab:
        return SettingsPageId::SlabList;
    case MemberKind::Wall:
        return SettingsPageId::WallList;
    case MemberKind::Girder:
        return SettingsPageId::GirderList;
    case MemberKind::Column:
        return SettingsPageId::ColumnList;
    default:
        return std::nullopt;
    }
}

/// The closed rectangle of a region with its diagonal from the lower left to the upper right corner.
PointList RegionOutline(const Extents& region, bool withDiagonal)
{
    PointList points = MakeRectPolygon(region.min, region.max);
    if (withDiagonal)
        points.Add(region.max);
    return points;
}

bool ReadsWallBoxes(const ScheduleScanSession& session)
{
    return session.Kind() == MemberKind::Wall && session.Mode() == kWallBoxes;
}

/// A wide region is shown with room beside it, a flat one with room above and below; a wall's box with the
/// walls beside it in the plan.
Extents ViewOf(const Extents& region, const ScheduleScanSession& session)
{
    // A wall box 100 high gains 300 on both sides. A slab of 1000 x 300 is wider than 750, so it
    // gains 900 on the left and 750 on the right. A column of 1000 x 600 gains 100 above and
    // below. Other regions that are square or taller than wide stay as they are.
    const MemberKind kind = session.Kind();
    Extents view = region;
    const double w = region.Width();
    const double h = region.Height();
    if (ReadsWallBoxes(session)) {
        view.min.x -= 3 * h;
        view.max.x += 3 * h;
    } else if ((kind == MemberKind::IsolatedFooting || kind == MemberKind::Slab) && w > 2.5 * h) {
        view.min.x -= 3 * h;
        view.max.x += 2.5 * h;
    } else if (h < w) {
        view.min.y -= (w - h) / 4;
        view.max.y += (w - h) / 4;
    }
    return view;
}

/// Whether the wall page's mode reads regions that can be shown.
bool HasAreas(const ScheduleScanSession& session)
{
    // Decides whether the area button is enabled. Walls entered by hand, mode 4, are left out
    // because they come from no drawing.
    return session.Kind() != MemberKind::Wall || session.Mode() == 0 || session.Mode() == 2 || session.Mode() == 3;
}

// A QPointer turns null when the dialog is deleted, so a wizard that has closed and deleted itself
// leaves no dangling pointer here.
QPointer<CSetMbListScanDlg>& OpenWizard()
{
    static QPointer<CSetMbListScanDlg> open;
    return open;
}

} // namespace

CSetMbListScanDlg::CSetMbListScanDlg(std::unique_ptr<ScheduleScanSession> session, UcCadLink& link,
                                       ScanStart start, QWidget* parent)
    : QDialog(parent), session_(std::move(session)), link_(link), start_(std::move(start))
{
    setObjectName(u"CSetMbListScanDlg"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    // The layout must exist before EmbedPage, which inserts the page into it.
    BuildLayout();
    EmbedPage();
    const QString title = u"부재일람표 스캔"_s;
    setWindowTitle(session_->IsNoScanMode() ? title.section(u' ', 0, 0) : u"%1 (%2)"_s.arg(title, KindTitle()));
}

CSetMbListScanDlg::~CSetMbListScanDlg()
{
    // Covers a wizard that is destroyed without passing through done(); a highlight already erased
    // makes this do nothing.
    EraseHighlight();
}

QString CSetMbListScanDlg::KindTitle() const
{
    return GetMemberKindName(session_->Kind());
}

void CSetMbListScanDlg::BuildLayout()
{
    const auto button = [this](const char* name, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        // Keeps Enter, pressed in a field of the embedded page, from clicking one of the wizard's
        // buttons.
        made->setAutoDefault(false);
        return made;
    };
    transfer_ = button("transfer", session_->IsNoScanMode() ? u"선택 (&s)"_s : u"DB 전송"_s);
    continue_ = button("continue", u">> 계속"_s);
    policyLabel_ = new QLabel(u"같은이름 존재 시 :"_s, this);
    policy_ = new QComboBox(this);
    policy_->setObjectName(u"policy"_s);
    // The order must follow the values of DuplicatePolicy, because SendTypes casts the chosen
    // index to it: 0 keeps existing types, 1 overwrites them.
    policy_->addItems({u"복사안함"_s, u"덮어쓰기"_s});
    policy_->setCurrentIndex(static_cast<int>(DuplicatePolicy::Overwrite));
    areas_ = button("areas", u"영역확인"_s);
    compare_ = button("compare", u"도면비교"_s);
    previous_ = button("previous", u"<< 이전"_s);
    next_ = button("next", u"다음 >>"_s);
    leaveCompare_ = button("leaveCompare", u"종료 (&X)"_s);
    applyEdit_ = button("applyEdit", u"적용 (&A)"_s);
    cancelEdit_ = button("cancelEdit", u"취소 (&C)"_s);
    close_ = button("close", u"종료 (&X)"_s);
    continue_->hide();
    for (QPushButton* compareButton : {previous_, next_, applyEdit_, leaveCompare_, cancelEdit_})
        compareButton->hide();
    areas_->setEnabled(HasAreas(*session_));
    if (session_->IsNoScanMode())
        for (QWidget* hidden : std::initializer_list<QWidget*>{areas_, compare_, policyLabel_, policy_})
            hidden->hide();

    auto* top = new QHBoxLayout;
    // "취소" stands where "종료" of the compare mode stands, while a type is edited.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{areas_, compare_, previous_, next_, applyEdit_, leaveCompare_, cancelEdit_})
        top->addWidget(widget);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(policyLabel_);
    bottom->addWidget(policy_);
    bottom->addStretch();
    bottom->addWidget(transfer_);
    bottom->addWidget(continue_);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // EmbedPage inserts at position 1, which puts the page between the top row and this stretch.
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(transfer_, &QPushButton::clicked, this, &CSetMbListScanDlg::TransferToDB);
    connect(continue_, &QPushButton::clicked, this, [this] { RunInCadContext(this, [this] { ContinueWithNext(); }); });
    connect(areas_, &QPushButton::clicked, this, [this] { RunInCadContext(this, [this] { ShowScanAreas(); }); });
    connect(compare_, &QPushButton::clicked, this, [this] { RunInCadContext(this, [this] { EnterCompareMode(); }); });
    // The new index is worked out when the inner call runs, and ShowCurrentType ignores one
    // outside the list.
    connect(previous_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { ShowCurrentType(current_ - 1); }); });
    connect(next_, &QPushButton::clicked, this, [this] { RunInCadContext(this, [this] { ShowCurrentType(current_ + 1); }); });
    connect(leaveCompare_, &QPushButton::clicked, this,
            [this] { RunInCadContext(this, [this] { LeaveCompareMode(); }); });
    connect(applyEdit_, &QPushButton::clicked, this, &CSetMbListScanDlg::ApplyTypeEdit);
    connect(cancelEdit_, &QPushButton::clicked, this, &CSetMbListScanDlg::CancelTypeEdit);
    connect(close_, &QPushButton::clicked, this, &CSetMbListScanDlg::reject);
}

void CSetMbListScanDlg::EmbedPage()
{
    const std::optional<SettingsPageId> id = PageOf(session_->Kind());
    OptionPage* made = id ? MakeSettingsPage(*id, kListPageOfKind) : nullptr;
    // The cast gives null both when no page was made and when the page is not a list page. page_
    // then stays null, which is why the other methods test it before use.
    page_ = dynamic_cast<ScheduleListPage*>(made);
    if (!page_) {
        delete made;
        auto* missing = new QLabel(u"%1: 일람표 페이지가 없습니다."_s.arg(KindTitle()), this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, missing, 1);
        return;
    }
    made->setParent(this);
    page_->EnterWizard(session_->Mode());
    connect(made, &OptionPage::ButtonsRequested, this, &CSetMbListScanDlg::OnPageButtons);
    // Picking a row in the compare mode moves the drawing along with it. The test against current_
    // stops a pick of the type already shown from starting ShowCurrentType again.
    page_->OnTypePicked(this, [this](int index) {
        if (comparing_ && index != current_ && index < session_->GetScannedCount())
            RunInCadContext(this, [this, index] { ShowCurrentType(index); });
    });
    // The page works on the scratch building, so nothing typed there touches the target before a
    // transfer.
    made->Load(&session_->Scratch(), 0);
    made->Shown(0);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, made, 1);
    // Walls entered by hand start with the page's first command, once the wizard stands.
    if (session_->Kind() == MemberKind::Wall && session_->Mode() == kWallsByHand)
        QTimer::singleShot(0, made, [made] { made->PressExtraButton(ExtraButton::First); });
}

void CSetMbListScanDlg::CheckScanOverlap()
{
    // Both checks only warn; the wizard stays open, and the types can still be corrected or
    // transferred.
    if (const int bad = session_->CountBadMarks(); bad > 0)
        ShowMessageBoxAt(this, kProgramCaption, FormatMessageText(Message::CountNamesDifferFromType, bad),
                         MessageIcon::Error);
    if (session_->HasOverlappingRegions())
        ShowMessageBoxAt(this, kProgramCaption, u"스캔에 오류가 있습니다. [영역확인]을 실행 하십시오."_s,
                         MessageIcon::Error);
}

void CSetMbListScanDlg::TransferToDB()
{
    if (session_->IsNoScanMode()) {
        // Only the column page chooses a type this way; without one chosen the wizard stays.
        const std::vector<const MbType*> chosen = page_ ? page_->SelectedListTypes() : std::vector<const MbType*>();
        if (session_->Kind() == MemberKind::Column && !chosen.empty()) {
            // The type is handed over before accept(), because closing the dialog leads to the
            // deletion of the scratch building with it.
            if (start_.typeChosen)
                start_.typeChosen(*chosen.front());
            accept();
        }
        return;
    }
    // A refused transfer returns here, so the transfer button stays for another attempt.
    if (!SendTypes())
        return;
    // The page shows what is left of the scratch list.
    if (page_)
        page_->AsPage().Load(&session_->Scratch(), 0);
    // Hiding the button also records that the types were sent: reject() asks about saving only
    // while it is visible.
    transfer_->hide();
    continue_->show();
}

void CSetMbListScanDlg::StorePageEdits()
{
    if (!page_)
        return;
    // The open edit is committed first, then Apply writes the page into the scratch building, and
    // Load shows the result. Applying before the commit would leave out what was just typed.
    page_->EditExternally(ScheduleListPage::kCommitEdit);
    page_->AsPage().Apply();
    page_->AsPage().Load(&session_->Scratch(), 0);
}

std::optional<int> CSetMbListScanDlg::IndexOfRegion(const std::optional<Extents>& region) const
{
    if (!region)
        return std::nullopt;
    // Corners are compared exactly, as the same stored region is looked for and not a similar one.
    // A type without a region cannot be found this way.
    for (int index = 0; index < session_->GetScannedCount(); ++index) {
        const std::optional<Extents> other = session_->GetRegion(index);
        if (other && other->min == region->min && other->max == region->max)
            return index;
    }
    return std::nullopt;
}

bool CSetMbListScanDlg::SendTypes()
{
    // What was corrected on the page is what goes into the building.
    StorePageEdits();
    const TransferResult result = session_->Transfer(DuplicatePolicy(policy_->currentIndex()));
    // The message is shown before refused is tested, because a transfer that succeeded in part can
    // carry one too.
    if (!result.message.isEmpty())
        ShowWarning(this, kProgramCaption, result.message);
    if (result.refused)
        return false;
    if (start_.refreshOwner)
        start_.refreshOwner();
    return true;
}

void CSetMbListScanDlg::ContinueWithNext()
{
    // A successful OpenMbListScan closes this wizard and puts a new one in its place. Being
    // hidden, the dialog closes without passing through reject(), so no question about saving
    // appears. When nothing was read, the wizard comes back with its types.
    hide();
    if (!OpenMbListScan(start_, link_, parentWidget()))
        show();
}

void CSetMbListScanDlg::ShowScanAreas()
{
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    // Types without a region are left out, so there can be fewer outlines than types.
    for (int index = 0; index < session_->GetScannedCount(); ++index)
        if (const std::optional<Extents> region = session_->GetRegion(index))
            list.AddPolyline(RegionOutline(*region, true), false, kRegionColour, kRegionWidth);
    // Taken before the outlines are drawn, so that erasing what follows it removes them and
    // nothing older.
    const std::optional<UcEntId> marker = GetLastEnt(link_);
    hide();
    if (ReplaceEntList(link_, list, marker.value_or(UcEntId{}))) {
        WaitForEnter(link_);
        if (marker)
            EraseEntsAfter(link_, *marker);
    }
    show();
}

void CSetMbListScanDlg::EnterCompareMode()
{
    // A second entry would widen the window again, while leaving takes the growth off only once.
    if (comparing_)
        return;
    // Set before the first type is opened, so that reports from the page already go to the compare
    // branch of OnPageButtons.
    comparing_ = true;
    for (QPushButton* normal : {transfer_, close_, continue_})
        normal->setEnabled(false);
    ShowCurrentType(0);
    SetCompareLayout(true);
}

void CSetMbListScanDlg::ShowCurrentType(int index)
{
    // An index outside the list changes nothing, so the type on show and its outline stay.
    if (index < 0 || index >= session_->GetScannedCount())
        return;
    current_ = index;
    // Without a link to the drawing, the outline and the zoom are skipped, but the page still
    // opens the type.
    if (link_.CheckLink()) {
        // The old outline goes first, even when the new type has no region, so no outline of
        // another type is left standing.
        EraseHighlight();
        if (const std::optional<Extents> region = session_->GetRegion(index)) {
            highlight_ = DrawPolyline(link_, RegionOutline(*region, false), true, kRegionColour, kRegionWidth,
                                      kTemporaryLayer);
            const Extents view = ViewOf(*region, *session_);
            ZoomWindow(link_, view.min, view.max, ReadsWallBoxes(*session_) ? ZoomMode::OnlyToShow : ZoomMode::Now);
        }
    }
    if (page_)
        page_->EditExternally(index);
    UpdateCompareButtons();
}

void CSetMbListScanDlg::LeaveCompareMode()
{
    if (!comparing_)
        return;
    EraseHighlight();
    // An edit that was not applied is dropped when the mode is left.
    if (page_)
        page_->CancelEdit();
    comparing_ = false;
    SetCompareLayout(false);
    for (QPushButton* normal : {transfer_, close_, continue_})
        normal->setEnabled(true);
}

void CSetMbListScanDlg::ApplyTypeEdit()
{
    // The list is written back in the order of marks, where the edited type may have moved.
    const std::optional<Extents> shown = session_->GetRegion(current_);
    StorePageEdits();
    // If the type at position 2 gets a mark that sorts first, its region is found at 0 and
    // current_ follows it there. A type without a region keeps the old position.
    current_ = IndexOfRegion(shown).value_or(current_);
    if (page_)
        page_->EditExternally(current_);
    // Ends the editing state; the first argument has no effect in the compare mode.
    OnPageButtons(false, false);
}

void CSetMbListScanDlg::CancelTypeEdit()
{
    // Opening the type again drops what was typed.
    if (page_)
        page_->EditExternally(current_);
    OnPageButtons(false, false);
}

void CSetMbListScanDlg::OnPageButtons(bool enable, bool editing)
{
    // Outside the compare mode the page's enable flag governs the normal buttons; within it, only
    // editing and the position count.
    if (!comparing_) {
        for (QWidget* normal : std::initializer_list<QWidget*>{transfer_, close_, continue_, policy_})
            normal->setEnabled(enable);
        return;
    }
    // Stepping is blocked during an edit, so the user has to apply or cancel it first. With three
    // types, position 0 allows only next and position 2 only previous, as 2 + 1 is not below 3.
    previous_->setEnabled(!editing && current_ > 0);
    next_->setEnabled(!editing && current_ + 1 < session_->GetScannedCount());
    applyEdit_->setEnabled(editing);
    cancelEdit_->setEnabled(editing);
    leaveCompare_->setVisible(!editing);
    cancelEdit_->setVisible(editing);
}

void CSetMbListScanDlg::SetCompareLayout(bool on)
{
    // Walls edit their entries in a taller grid; the other pages show their type's section beside it.
    const QSize growth = session_->Kind() == MemberKind::Wall ? QSize(kWallCompareWidening, kCompareHeightening)
                                                               : QSize(kCompareWidening, kCompareHeightening);
    for (QPushButton* compareButton : {previous_, next_, applyEdit_, leaveCompare_})
        compareButton->setVisible(on);
    // Hidden in both directions, because it appears only once an edit begins.
    cancelEdit_->hide();
    // The same growth is added on entry and taken off on leaving, so both calls must find the same
    // member kind.
    resize(on ? size() + growth : size() - growth);
    const QRect owner = GetOwnerRect(*this);
    if (on)
        CentreWindow(owner, *this);
    else
        PlaceWindowBeside(owner, *this, kBesideOwner);
}

void CSetMbListScanDlg::UpdateCompareButtons()
{
    previous_->setEnabled(current_ > 0);
    next_->setEnabled(current_ + 1 < session_->GetScannedCount());
}

void CSetMbListScanDlg::EraseHighlight()
{
    if (highlight_ && link_.CheckLink())
        EraseEnts(link_, *highlight_);
    // The handle is dropped even when the link is down and nothing could be erased, so it is not
    // used again later.
    highlight_.reset();
}

void CSetMbListScanDlg::reject()
{
    // Restores the size and the buttons first, so a wizard kept open by a refused transfer is back
    // in its normal state.
    if (comparing_)
        LeaveCompareMode();
    // The conditions are evaluated in order: the question comes only with types still unsent, and
    // SendTypes runs only after a yes. A no closes the wizard without sending, a successful
    // transfer closes it too, and only a refused one keeps it.
    if (!session_->IsNoScanMode() && transfer_->isVisible() && session_->GetScannedCount() > 0 &&
        AskYesNo(this, kProgramCaption, GetMessageText(Message::AskSaveByTransfer)) && !SendTypes()) {
        // A refused transfer keeps the wizard and its types.
        return;
    }
    QDialog::reject();
}

void CSetMbListScanDlg::done(int result)
{
    // Both accept() and reject() end here, so the outline is removed on either way out.
    EraseHighlight();
    QDialog::done(result);
    // Runs after the dialog has closed. Qt defers the deletion to the event loop, so start_ can
    // still be read here.
    if (start_.releaseOwner)
        start_.releaseOwner();
}

void CloseMbListScan()
{
    if (OpenWizard())
        OpenWizard()->close();
}

namespace {

/// Reads what the mode asks of the drawing into the session's scratch list; the last warning of the scans.
QString ReadDrawnSchedules(ScheduleScanSession& session, const ScanStart& start, UcCadLink& link)
{
    // In this mode scanOption is passed on as the colour that ScanBoxes expects.
    if (start.kind == MemberKind::Wall && start.mode == kWallBoxes) {
        CadWallBoxDrawing drawing(link);
        return session.ScanBoxes(drawing, start.scanOption).warning;
    }
    // The wall schedule of column groups is read table by table until the user picks no more.
    const bool repeated = start.kind == MemberKind::Wall && start.mode == static_cast<int>(WallScanFormat::ColumnGroups);
    QString warning;
    for (;;) {
        UcGridTable table;
        const DrawnTableSelection selection = SelectDrawnTable(link, table);
        // Giving up or failing ends the loop, but tables read earlier stay in the session, since
        // each scan appends.
        if (!selection.read) {
            if (!selection.warning.isEmpty())
                warning = selection.warning;
            break;
        }
        // The report's warning does not stop the repetition; the user can go on to the next table.
        const ScanReport report = session.ScanTable(table);
        if (!report.warning.isEmpty())
            warning = report.warning;
        if (!repeated)
            break;
    }
    return warning;
}

} // namespace

CSetMbListScanDlg* OpenMbListScan(const ScanStart& start, UcCadLink& link, QWidget* parent)
{
    if (!start.target)
        return nullptr;
    auto session = std::make_unique<ScheduleScanSession>(start.kind, start.mode, *start.target);
    // The mode that only picks a type and walls entered by hand skip the drawing, so for them an
    // empty list is no failure.
    const bool readsDrawing = start.mode != kNoScanMode && !(start.kind == MemberKind::Wall && start.mode == kWallsByHand);
    const QString warning = readsDrawing ? ReadDrawnSchedules(*session, start, link) : QString();
    if (readsDrawing && session->GetScannedCount() == 0) {
        if (!warning.isEmpty())
            ShowMessageBoxAt(parent, kProgramCaption, warning, MessageIcon::Warning);
        return nullptr;
    }
    // The earlier wizard is closed only now, once the new scan has given something to show; a scan
    // that read nothing returns above and leaves it open.
    CloseMbListScan();
    auto* wizard = new CSetMbListScanDlg(std::move(session), link, start, parent);
    OpenWizard() = wizard;
    wizard->show();
    // Shown after the wizard, which serves as the parent of the message box.
    if (!warning.isEmpty())
        ShowMessageBoxAt(wizard, kProgramCaption, warning, MessageIcon::Warning);
    wizard->CheckScanOverlap();
    return wizard;
}

} // namespace kestrane

/*
 * Runs the modeless manager of one member kind on one floor. The grids show lists taken from the
 * session, whose order gives each row its member or rebar object; the commands of the registered
 * editor change the session, after which the lists are filled again. Commands that work in the
 * drawing go through `RunInHost` and, while they run, most of them publish the manager's lists in
 * the shared edit state. `Apply` commits the session to the floor and asks the host to redraw it
 * later. OK, cancel and close all end in `EndSession`, which clears the manager's traces from the
 * drawing.
 */
#include "dialogs/object-manager/object_manager_dialog.h"

#include "base/messages.h"
#include "base/names.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_drawing.h"
#include "model/member_scan_report.h"
#include "model/member_scan_telling.h"
#include "model/object_edit_state.h"
#include "model/pour_area.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// The outline of the chosen pour area is drawn as wide as the pick box, but never wider.
constexpr double kMaxPourOutlineWidth = 300;

const QColor kWarningText(170, 0, 0);

QString DescribeOtherDrawing(const FloorDrawingMatch& match)
{
    return u"현재의 도면은 이 층을 작업한 도면이 아닙니다: 이 층에 그려 둔 부재 %1개가 이 도면에 없습니다."_s.arg(
        match.drawn);
}

// The manager constructed last, for callers that look for an open one; it does not own the dialog.
CObjectManagerDlg* openManager = nullptr;

enum MemberColumn { NumberColumn, MarkColumn, FloorColumn, FckColumn, TopColumn, BottomColumn, RebarColumn };
enum RbColumn { RbNumberColumn, RbMembersColumn, RbCountColumn, RbGroupColumn };

void ShowSaveFailure(QWidget* parent, const FileResult& result)
{
    // A failed write says so itself; any other failure is told as the save that it spoiled.
    const QString said = DescribeFileResult(result);
    ShowMessageBoxAt(parent, kProgramCaption,
                     result.status == FileStatus::WriteFailed
                         ? said
                         : GetMessageText(Message::DatabaseSaveFailed) + u"\n"_s + said,
                     MessageIcon::Error);
}

QString GroupText(int group)
{
    // Group 0 shows as A and group 2 as C; an object in no group leaves its cell empty.
    return group == kNoDrawingGroup ? QString() : QString(QChar(u'A' + group));
}

/// Selects the rows of a grid whose entries are among the wanted ones, in place of the selection before.
template <typename Shown, typename Wanted>
void SelectShownRows(KtGridCtrl& grid, const Shown& shown, const Wanted& wanted)
{
    // The first match replaces the selection and the later ones extend it, so this turns false at
    // a match and not simply after the first row.
    bool first = true;
    for (int i = 0; i < shown.GetCount(); ++i) {
        if (std::ranges::find(wanted, shown[i]) != wanted.end()) {
            grid.SelectRow(i + grid.GetFixedRowCount(), true, !first);
            first = false;
        }
    }
}

QString MarksOf(const RbObject& object)
{
    QStringList marks;
    for (const QoObject* member : object.GetMembers())
        marks << member->GetName();
    return marks.join(u", "_s);
}

EntIdList HandlesOf(MemberSpan members)
{
    EntIdList handles;
    for (const QoObject* member : members) {
        // A member that was never drawn has the default handle, and there is nothing in the
        // drawing to highlight for it.
        if (member->GetEntityHandle() != UcEntId{})
            handles.push_back(member->GetEntityHandle());
    }
    return handles;
}

/// Publishes the manager's lists for the pages and engines that a command opens, for as long as it lives.
class PublishedLists {
public:
    // Stores bare pointers to the caller's lists, so those must be declared before this object and
    // outlive it. Two of these must not overlap, because the first one to end resets the state for
    // both.
    PublishedLists(EditContext mode, MemberList* current, MemberList* supports, MemberList* listed,
                   RbObjectList* rebar)
    {
        ObjectManagerEditState& state = GetEditState();
        state.editedRbObjects = rebar;
        state.mode = mode;
        state.modified = false;
        state.currentMembers = current;
        state.editedMembers = current;
        state.supportMembers = supports;
        state.listedMembers = listed;
    }
    ~PublishedLists() { GetEditState().Reset(); }
    PublishedLists(const PublishedLists&) = delete;
    PublishedLists& operator=(const PublishedLists&) = delete;
};

} // namespace

// Only builds the window; the floor is loaded in `OnInitDialog`. `editor_` points into the
// registered editors, so none may be registered or removed while a manager is open. It is null for
// a kind without an editor, which is why each command tests it.
CObjectManagerDlg::CObjectManagerDlg(BuildingObject& building, int floor, MemberKind kind, QWidget* parent)
    : FormDialog(u"부재관리"_s, parent), session_(building, floor, kind), editor_(FindMemberKindEditor(kind)),
      tabs_(Make<QTabWidget>("tabs")), members_(Make<KtGridCtrl>("members")),
      rbObjects_(Make<KtGridCtrl>("rbObjects")), filter_(MakeEdit("filter", 0)),
      index_(MakeCheck("index", LabelText("Index"))), pick_(MakeButton("pick", u"부재선택 .."_s)),
      fromOutlines_(MakeButton("fromOutlines", u"외곽선 선택 .."_s)),
      scan_(MakeButton("scan", u"자동인식 .."_s)), schedule_(MakeButton("schedule", u"DB 부재 .."_s)),
      edit_(MakeButton("edit", u"속성수정 .."_s)), delete_(MakeButton("delete", u"삭제"_s)),
      copyToFloor_(MakeButton("copyToFloor", u"층복사 .."_s)), check_(MakeButton("check", u"DB 검토"_s)),
      rebar_(MakeButton("rebar", u"배근 .."_s)), draw_(MakeButton("draw", u"배근도 작도 .."_s)),
      pourAreaLabel_(new QLabel(u"타설영역 :"_s)), pourArea_(MakeList("pourArea")),
      joints_(MakeButton("joints", u"C.J 지점 일괄설정"_s)),
      rebarFilter_(MakeButton("rebarFilter", LabelText("&Filter"))),
      basePointButton_(MakeButton("basePoint", u"기준점 .."_s)), apply_(MakeButton("apply", u"적용"_s)),
      otherDrawing_(new QLabel), madeElsewhere_(new QLabel), scanReport_(new QLabel)
{
    setWindowTitle(u"부재관리 - %1 [%2]"_s.arg(GetMemberKindName(kind),
                                               building.GetFloorName(session_.GetFloor(), true)));
    setModal(false);
    members_->CreateGrid({{u"No"_s, 36}, {u"부호"_s, 90}, {u"층"_s, 50}, {u"Fck"_s, 44},
                          {u"상단"_s, 60}, {u"하단"_s, 60}, {u"배근"_s, 40}});
    rbObjects_->CreateGrid({{u"No"_s, 36}, {u"부재"_s, 200}, {u"개수"_s, 44}, {u"그룹"_s, 44}});
    tabs_->addTab(Panel(members_), u"부재"_s);
    tabs_->addTab(Panel(rbObjects_), u"배근객체"_s);
    filter_->setPlaceholderText(u"부호"_s);

    LayoutItems commands{pick_,  fromOutlines_, scan_,        basePointButton_, Stretch(),
                         edit_,  delete_,       copyToFloor_, check_,           Stretch(),
                         rebar_, Row({pourAreaLabel_, Grow(pourArea_)}), draw_, rebarFilter_};
    // Each button keeps the index of its command, not the command itself, and `RunKindCommand`
    // looks it up again at the click.
    for (std::size_t i = 0; editor_ && i < editor_->commands.size(); ++i) {
        const QByteArray name = "kindCommand" + QByteArray::number(static_cast<int>(i));
        auto* button = MakeButton(name.constData(), editor_->commands[i].caption);
        connect(button, &QPushButton::clicked, this, [this, i] { RunKindCommand(i); });
        kindCommands_.push_back(button);
        commands.emplace_back(button);
    }
    otherDrawing_->setObjectName(u"otherDrawing"_s);
    otherDrawing_->setWordWrap(true);
    QPalette warning = otherDrawing_->palette();
    warning.setColor(QPalette::WindowText, kWarningText);
    otherDrawing_->setPalette(warning);
    otherDrawing_->hide();
    madeElsewhere_->setObjectName(u"madeElsewhere"_s);
    madeElsewhere_->setWordWrap(true);
    madeElsewhere_->setText(editor_ ? editor_->madeElsewhere : QString());
    madeElsewhere_->setVisible(!madeElsewhere_->text().isEmpty());
    scanReport_->setObjectName(u"scanReport"_s);
    scanReport_->setWordWrap(true);
    scanReport_->hide();
    SetContent(Column({otherDrawing_, Grow(Row({Grow(Column({Row({u"필터 :"_s, Grow(filter_), index_}),
                                                             Grow(tabs_), madeElsewhere_, scanReport_})),
                                                Column(commands)}))}),
               {apply_, joints_, schedule_});

    connect(filter_, &QLineEdit::textChanged, this, &CObjectManagerDlg::RefreshLists);
    connect(index_, &QCheckBox::toggled, this, &CObjectManagerDlg::OnIndexToggled);
    connect(members_, &GridView::SelectionChanged, this, [this] {
        HighlightSelected();
        UpdateButtons();
    });
    connect(members_, &GridView::CellDoubleClicked, this, &CObjectManagerDlg::EditSelected);
    connect(members_, &GridView::DeletePressed, this, &CObjectManagerDlg::DeleteSelected);
    connect(rbObjects_, &GridView::SelectionChanged, this, &CObjectManagerDlg::UpdateButtons);
    connect(rbObjects_, &GridView::DeletePressed, this, &CObjectManagerDlg::DeleteSelected);
    connect(tabs_, &QTabWidget::currentChanged, this, &CObjectManagerDlg::UpdateButtons);
    connect(pick_, &QPushButton::clicked, this, &CObjectManagerDlg::Pick);
    connect(fromOutlines_, &QPushButton::clicked, this, &CObjectManagerDlg::FromOutlines);
    connect(scan_, &QPushButton::clicked, this, &CObjectManagerDlg::Scan);
    connect(schedule_, &QPushButton::clicked, this, &CObjectManagerDlg::ShowScheduleMember);
    connect(edit_, &QPushButton::clicked, this, &CObjectManagerDlg::EditSelected);
    connect(delete_, &QPushButton::clicked, this, &CObjectManagerDlg::DeleteSelected);
    connect(copyToFloor_, &QPushButton::clicked, this, &CObjectManagerDlg::CopyToFloor);
    connect(check_, &QPushButton::clicked, this, &CObjectManagerDlg::CheckSchedules);
    connect(rebar_, &QPushButton::clicked, this, &CObjectManagerDlg::MakeRebar);
    connect(draw_, &QPushButton::clicked, this, &CObjectManagerDlg::DrawRebar);
    // Item 0 is the whole floor, so the item less 1 is the pour area's index, and -1 stands for
    // none. `activated` comes only from the user, so filling the list again does not choose an
    // area.
    connect(pourArea_, &QComboBox::activated, this, [this](int item) { ChoosePourArea(item - 1); });
    connect(joints_, &QPushButton::clicked, this, &CObjectManagerDlg::SetJoints);
    connect(rebarFilter_, &QPushButton::clicked, this, &CObjectManagerDlg::FilterRebar);
    connect(basePointButton_, &QPushButton::clicked, this, &CObjectManagerDlg::PickBasePoint);
    connect(apply_, &QPushButton::clicked, this, &CObjectManagerDlg::Apply);
    openManager = this;
}

CObjectManagerDlg::~CObjectManagerDlg()
{
    // A manager opened later may have taken the place already, and its entry must stay.
    if (openManager == this)
        openManager = nullptr;
}

CObjectManagerDlg* CObjectManagerDlg::GetOpen()
{
    return openManager;
}

int CObjectManagerDlg::GetEditingMode() const
{
    return static_cast<int>(session_.GetKind());
}

void CObjectManagerDlg::RedrawSelection(int)
{
    HighlightSelected();
}

void CObjectManagerDlg::OnInitDialog()
{
    {
        // Without the blocker, setting the box would run `OnIndexToggled`, which saves the setting
        // again and fills the lists before the session has loaded.
        const QSignalBlocker blocker(index_);
        index_->setChecked(GetDrawingEnvironment().GetBool(DrawingOption::ObjectManagerIndex));
    }
    Reload();
    // Remembers the drawing that the manager was opened on; `IsOtherDrawingOpen` compares against
    // it before anything is saved or dropped.
    drawing_ = GetOpenDrawing();
    CheckFloorDrawing();
    resize(sizeHint().expandedTo({620, 420}));
}

void CObjectManagerDlg::CheckFloorDrawing()
{
    UcCadLink& link = GetCadLink();
    const FloorObject* floor = session_.Building().FindFloor(session_.GetFloor());
    // Without the floor or a host there is nothing to compare, and an empty match takes the place
    // of an earlier one.
    floorMatch_ = floor && link.GetCadFrame() != EndpointToken::None ? MatchFloorDrawing(link, *floor)
                                                                      : FloorDrawingMatch{};
    otherDrawing_->setText(DescribeOtherDrawing(floorMatch_));
    otherDrawing_->setVisible(floorMatch_.IsOtherDrawing());
}

bool CObjectManagerDlg::GoesOnInOtherDrawing()
{
    // A yes holds for the rest of this manager's life, while a no asks again at the next command.
    if (!floorMatch_.IsOtherDrawing() || askedOtherDrawing_)
        return true;
    if (!AskYesNo(this, kProgramCaption,
                  DescribeOtherDrawing(floorMatch_) +
                      u"\n이 도면에서 찾는 부재는 그 부재와 섞이고, 그 부재를 지지점으로 씁니다."
                      u" - 그래도 계속하겠습니까?"_s))
        return false;
    askedOtherDrawing_ = true;
    return true;
}

bool CObjectManagerDlg::IsOtherDrawingOpen() const
{
    // Only two known paths that differ count as another drawing. No host at the opening, no host
    // now, or an empty path all answer false.
    if (!drawing_)
        return false;
    const std::optional<QString> open = GetOpenDrawing();
    return open && !open->isEmpty() && *open != *drawing_;
}

void CObjectManagerDlg::ShowMemberScanReport(const MemberScanReport& report)
{
    // The counts stay in the manager; the marks that made nothing are listed on the command line and stand
    // out in the drawing until the selection changes.
    scanReport_->setText(SummarizeMemberScanReport(report));
    scanReport_->setToolTip(DescribeMemberScanReport(report));
    scanReport_->show();
    // What the host highlighted for the report joins `highlighted_`, so that the next
    // `ClearCadHighlight` turns it off along with the members.
    highlighted_.Append(TellMemberScanReportInHost(GetCadLink(), report));
}

std::optional<QString> CObjectManagerDlg::GetOpenDrawing()
{
    UcCadLink& link = GetCadLink();
    // No value means that no host is connected, which callers keep apart from a drawing with an
    // empty path.
    if (link.GetCadFrame() == EndpointToken::None)
        return std::nullopt;
    return GetCadVarString(link, kDrawingPathVariable);
}

bool CObjectManagerDlg::AsksBeforeDropping()
{
    // A failed save that the user was told of has left the changes with the floor in memory; a drawing that
    // has ended takes the command along.
    if (!session_.IsModified() || session_.GetChangeCount() == toldUnsaved_)
        return false;
    return !drawing_ || GetOpenDrawing() == drawing_;
}

void CObjectManagerDlg::Reload()
{
    const FileResult result = session_.Load();
    // A missing file is no failure here; like a successful load, it is told only when the result
    // itself asks for it.
    if (!result && result.status != FileStatus::Missing)
        ShowWarning(this, kProgramCaption, DescribeFileResult(result));
    else if (result.NeedsTelling())
        ShowWarning(this, kProgramCaption, DescribeFileResult(result));
    RefreshLists();
}

void CObjectManagerDlg::RefreshLists()
{
    // Taken before `ShowMembers` replaces the list by which rows are turned into members. These
    // pointers are only compared afterwards and never followed, since a deletion or a reload may
    // already have removed their members.
    const MemberList selected = GetSelectedMembers();
    ShowMembers();
    ShowRbObjects();
    SelectMembers(selected);
    ShowPourAreas();
    UpdateButtons();
}

const PourAreaSet* CObjectManagerDlg::FloorPours() const
{
    const FloorObject* floor = session_.Building().FindFloor(session_.GetFloor());
    // A missing floor and a floor without areas both answer null, so callers have one test for
    // "whole floor only".
    return floor && !floor->pourAreas.IsEmpty() ? &floor->pourAreas : nullptr;
}

void CObjectManagerDlg::ShowPourAreas()
{
    const PourAreaSet* pours = FloorPours();
    // Read before `clear` below loses the choice.
    const int chosen = GetChosenPourArea();
    {
        const QSignalBlocker blocker(pourArea_);
        pourArea_->clear();
        pourArea_->addItem(u"전체"_s);
        for (int i = 0; pours && i < pours->GetCount(); ++i)
            pourArea_->addItem(u"Poly%1"_s.arg(i + 1));
        // With Poly3 chosen, which is index 2, and only two areas left, 2 < 2 fails and the list
        // goes back to the whole floor.
        pourArea_->setCurrentIndex(pours && chosen < pours->GetCount() ? chosen + 1 : 0);
    }
    pourAreaLabel_->setVisible(pours != nullptr);
    pourArea_->setVisible(pours != nullptr);
}

int CObjectManagerDlg::GetChosenPourArea() const
{
    return pourArea_->currentIndex() - 1;
}

void CObjectManagerDlg::ChoosePourArea(int index)
{
    const PourAreaSet* pours = FloorPours();
    // Sets the list as well, so that a call from outside shows its choice there; an index without
    // an area falls back to the whole floor.
    pourArea_->setCurrentIndex(pours && pours->GetArea(index) ? index + 1 : 0);
    RunInCadContext(this, [this] { ShowPourAreaOutline(); });
}

void CObjectManagerDlg::ShowPourAreaOutline()
{
    // The host may take the request only after the manager has closed and erased its outline.
    UcCadLink& link = GetCadLink();
    if (ended_ || link.GetCadFrame() == EndpointToken::None)
        return;
    const PourAreaSet* pours = FloorPours();
    const PointList* outline = pours ? pours->GetAreaOutline(GetChosenPourArea()) : nullptr;
    // Drawn in the drawing's own place of the floor, as the members are.
    PointList shown = outline ? *outline : PointList();
    // The outline is kept in the manager's coordinates. Adding the base point is the reverse of
    // `MoveToManager`, which takes it off.
    TranslatePointList(shown, GetBasePoint());
    pourOutline_.Show(link, shown, std::min(GetPickSize(link), kMaxPourOutlineWidth));
}

void CObjectManagerDlg::ShowMembers()
{
    // Replaced before the rows are rebuilt, and the rows follow in the same order:
    // `GetSelectedMembers` finds a member by its row alone, so list and grid must be changed
    // together.
    shownMembers_ = session_.Filter(filter_->text());
    members_->DeleteNonFixedRows();
    const bool withIndex = index_->isChecked();
    for (int i = 0; i < shownMembers_.GetCount(); ++i) {
        const QoObject& member = *shownMembers_[i];
        const int row = members_->AppendRow(
            {withIndex ? QString::number(i + 1) : QString(), member.GetName(),
             session_.Building().GetFloorName(member.GetFloor(), true), QString::number(member.GetFck()),
             QString::number(member.GetTopLevel()), QString::number(member.GetBottomLevel()),
             session_.FindRbObjectOf(&member) ? u"O"_s : QString()});
        if (member.HasFlag(MemberFlag::ScheduleChecked))
            members_->SetCellColors(row, MarkColumn, QColor(200, 240, 200));
    }
}

void CObjectManagerDlg::ShowRbObjects()
{
    shownRbObjects_ = session_.GetRbObjects();
    rbObjects_->DeleteNonFixedRows();
    for (int i = 0; i < shownRbObjects_.GetCount(); ++i) {
        const RbObject& object = *shownRbObjects_[i];
        rbObjects_->AppendRow({QString::number(i + 1), MarksOf(object), QString::number(object.count),
                               GroupText(object.group)});
    }
}

MemberList CObjectManagerDlg::GetSelectedMembers() const
{
    MemberList selected;
    for (const int row : members_->GetSelectedRows()) {
        // With one fixed heading row, grid row 1 is entry 0; a row without an entry is passed
        // over.
        const int index = row - members_->GetFixedRowCount();
        if (shownMembers_.IsValidIndex(index))
            selected.push_back(shownMembers_[index]);
    }
    return selected;
}

RbObjectList CObjectManagerDlg::GetSelectedRbObjects() const
{
    RbObjectList selected;
    for (const int row : rbObjects_->GetSelectedRows()) {
        const int index = row - rbObjects_->GetFixedRowCount();
        if (shownRbObjects_.IsValidIndex(index))
            selected.push_back(shownRbObjects_[index]);
    }
    return selected;
}

void CObjectManagerDlg::SelectMembers(MemberSpan members)
{
    SelectShownRows(*members_, shownMembers_, members);
    HighlightSelected();
    UpdateButtons();
}

void CObjectManagerDlg::SelectRbObjects(RbObjectSpan objects)
{
    SelectShownRows(*rbObjects_, shownRbObjects_, objects);
    UpdateButtons();
}

void CObjectManagerDlg::UpdateButtons()
{
    const bool onMembers = tabs_->currentIndex() == 0;
    // Only the selection of the tab in front counts, so members selected behind the rebar tab do
    // not enable the delete button.
    const bool anySelected = onMembers ? !GetSelectedMembers().IsEmpty() : !GetSelectedRbObjects().IsEmpty();
    pick_->setEnabled(editor_ && editor_->pick);
    fromOutlines_->setEnabled(editor_ && editor_->fromOutlines);
    scan_->setEnabled(editor_ && editor_->scan);
    schedule_->setVisible(editor_ && editor_->showSchedule);
    edit_->setEnabled(onMembers && anySelected && editor_ && editor_->editMembers);
    delete_->setEnabled(anySelected);
    copyToFloor_->setEnabled(onMembers && anySelected);
    check_->setEnabled(session_.GetMemberCount() > 0);
    rebar_->setEnabled(editor_ && editor_->makeRebar && session_.GetMemberCount() > 0);
    draw_->setEnabled(editor_ && editor_->drawRebar && session_.GetRbObjectCount() > 0);
    joints_->setVisible(editor_ && editor_->setJoints);
    joints_->setEnabled(session_.GetRbObjectCount() > 0);
    rebarFilter_->setVisible(editor_ && editor_->filterRebar);
    rebarFilter_->setEnabled(!onMembers && session_.GetRbObjectCount() > 0);
    for (QPushButton* button : kindCommands_)
        button->setEnabled(session_.GetMemberCount() > 0);
}

void CObjectManagerDlg::HighlightSelected()
{
    // The old highlight must go first: `highlighted_` is the only record of what to turn off, and
    // the next line overwrites it.
    ClearCadHighlight();
    highlighted_ = HandlesOf(GetSelectedMembers());
    if (UcCadLink& link = GetCadLink(); link.GetCadFrame() != EndpointToken::None && !highlighted_.IsEmpty())
        HighlightEnts(link, EntSet(highlighted_), HighlightMode::On);
}

void CObjectManagerDlg::ClearCadHighlight()
{
    UcCadLink& link = GetCadLink();
    if (link.GetCadFrame() != EndpointToken::None && !highlighted_.IsEmpty())
        HighlightEnts(link, EntSet(highlighted_), HighlightMode::Off);
    // Emptied even when no host was there to turn the highlight off, so that these handles are not
    // used again later.
    highlighted_.RemoveAll();
}

MemberCommandContext CObjectManagerDlg::MakeContext(MemberSpan listed, MemberSpan supports)
{
    const PourAreaSet* pours = FloorPours();
    // An index that no longer names an area becomes -1, so the area and the index in the context
    // agree that the whole floor is meant.
    const int chosen = pours && pours->GetArea(GetChosenPourArea()) ? GetChosenPourArea() : -1;
    // `listed` and `supports` are passed on as views of the caller's lists, which must live as
    // long as the command that gets the context.
    return {.link = GetCadLink(),
            .parent = this,
            .floor = session_.GetFloor(),
            .listed = listed,
            .supports = supports,
            .pourArea = pours ? pours->GetArea(chosen) : nullptr,
            .pourAreaIndex = chosen,
            .basePoint = GetBasePoint()};
}

CObjectManagerDlg::KeptOpen::KeptOpen(CObjectManagerDlg& manager) : manager_(manager)
{
    // Counted, because one command can start while another still runs: only the first disables OK
    // and cancel, and only the last to end enables them again.
    if (manager_.keptOpen_++ == 0)
        for (QPushButton* button : {manager_.OkButton(), manager_.CancelButton()})
            button->setEnabled(false);
}

CObjectManagerDlg::KeptOpen::~KeptOpen()
{
    if (--manager_.keptOpen_ == 0)
        for (QPushButton* button : {manager_.OkButton(), manager_.CancelButton()})
            button->setEnabled(true);
}

void CObjectManagerDlg::RunInHost(std::function<void()> step)
{
    // The host may run the step after the caller has returned, so the step is moved into the
    // request, and whatever it captures must be held by value. OK and cancel are locked only while
    // the step runs, not while it waits.
    RunInCadContext(this, [this, step = std::move(step)] {
        const KeptOpen kept(*this);
        step();
    });
}

void CObjectManagerDlg::RunMemberCommand(MemberCommand MemberKindEditor::*command)
{
    // The question about the other drawing comes last, so that a kind without this command never
    // asks it.
    if (!editor_ || !(editor_->*command) || !GoesOnInOtherDrawing())
        return;
    RunInHost([this, command] {
        // Declared before `published`, which points to them and is therefore destroyed first.
        MemberList listed = session_.GetMembers();
        MemberList supports = session_.GetSupports();
        const PublishedLists published(EditContext::Creating, &listed, &supports, &listed, nullptr);
        // Has to exist before the command runs, to catch the report that a scan gives on its way.
        MemberScanListener listener;
        AddNewMembers((editor_->*command)(MakeContext(listed, supports)));
        // Shown only after the new members are selected, because that selection clears the
        // highlight to which the report adds its marks.
        if (const std::optional<MemberScanReport> report = listener.Take())
            ShowMemberScanReport(*report);
        // The user picked in the drawing; the list of what was found takes the keyboard again.
        ActivateWindow(this);
    });
}

void CObjectManagerDlg::AddNewMembers(NewMembers members)
{
    MemberList added;
    // The session takes over the member, and the list keeps plain pointers for the selection.
    for (auto& member : members)
        added.push_back(session_.AddMember(std::move(member)));
    // The rows must exist before they can be selected. A new member that the filter hides is in
    // the session but is not selected.
    RefreshLists();
    SelectMembers(added);
}

void CObjectManagerDlg::Pick()
{
    RunMemberCommand(&MemberKindEditor::pick);
}

void CObjectManagerDlg::FromOutlines()
{
    RunMemberCommand(&MemberKindEditor::fromOutlines);
}

void CObjectManagerDlg::Scan()
{
    RunMemberCommand(&MemberKindEditor::scan);
}

void CObjectManagerDlg::ShowScheduleMember()
{
    if (editor_ && editor_->showSchedule)
        editor_->showSchedule(this, session_.GetFloor());
}

void CObjectManagerDlg::EditSelected()
{
    MemberList selected = GetSelectedMembers();
    if (selected.IsEmpty() || !editor_ || !editor_->editMembers)
        return;
    // The page edits this merge and not the members themselves, so a cancel leaves them untouched.
    std::unique_ptr<QoObject> buffer = MergeIntoBuffer(selected);
    // Members that a rebar object holds change only through their rebar object.
    const bool readOnly = session_.AnyHasRebar(selected);
    MemberList supports = session_.GetSupports();
    MemberList listed = session_.GetMembers();
    // In the read-only case the page gets the rebar objects that hold the selected members;
    // otherwise none are published.
    RbObjectList holding = readOnly ? session_.FindRbObjectsOf(selected) : RbObjectList();
    const PublishedLists published(readOnly ? EditContext::RebarObjects : EditContext::Normal, &selected,
                                   &supports, &listed, readOnly ? &holding : nullptr);
    // A sheet that steps aside for the drawing leaves the manager open to clicks, but not to its end.
    const KeptOpen kept(*this);
    if (editor_->editMembers(this, *buffer, readOnly) && !readOnly) {
        // The buffer goes back to all selected members, and the session has to be told, since the
        // change does not pass through it.
        ApplyBuffer(*buffer, selected);
        session_.MarkModified();
        RefreshLists();
    }
}

void CObjectManagerDlg::DeleteSelected()
{
    if (tabs_->currentIndex() == 0) {
        const MemberList selected = GetSelectedMembers();
        // An empty selection returns before the question is asked.
        if (selected.IsEmpty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
            return;
        ClearCadHighlight();
        session_.DeleteMembers(selected);
    } else {
        const RbObjectList selected = GetSelectedRbObjects();
        if (selected.IsEmpty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
            return;
        session_.DeleteRbObjects(selected);
    }
    RefreshLists();
}

void CObjectManagerDlg::CopyToFloor()
{
    const MemberList selected = GetSelectedMembers();
    if (selected.IsEmpty())
        return;
    BuildingObject& building = session_.Building();
    QStringList floors = building.GetFloorNames(false);
    // The manager's own floor is no target; when no other floor is left, the command ends without
    // a box.
    floors.removeAll(building.GetFloorName(session_.GetFloor(), true));
    if (floors.isEmpty())
        return;
    CSetDlg box(InputMode::Choose, u"층복사"_s, floors.join(u'\n'), this);
    box.choices = floors;
    if (box.exec() != QDialog::Accepted)
        return;
    const FileResult result = session_.CopyToFloor(selected, building.GetFloorNo(box.value));
    if (!result)
        ShowSaveFailure(this, result);
}

void CObjectManagerDlg::CheckSchedules()
{
    const std::vector<ScheduleCheckRow> failures = session_.CheckSchedules();
    // Before any message, so that the colours of the checked marks already show behind it.
    RefreshLists();
    if (failures.empty()) {
        ShowMessageBoxAt(this, kProgramCaption, u"DB 검토 - 이상이 없습니다."_s, MessageIcon::Information);
        return;
    }
    FormDialog results(u"DB 검토"_s, this);
    auto* grid = Make<KtGridCtrl>("checkResults");
    grid->CreateGrid({{u"부호"_s, 90}, {u"내용"_s, 260, Qt::AlignLeft | Qt::AlignVCenter}});
    for (const ScheduleCheckRow& row : failures)
        grid->AppendRow({row.member->GetName(), row.text});
    results.setLayout(Column({grid}));
    results.resize(420, 300);
    results.exec();
    // The failed members are selected once the results are closed, so that they stand out in the
    // list and in the drawing.
    MemberList failed;
    for (const ScheduleCheckRow& row : failures)
        failed.push_back(row.member);
    SelectMembers(failed);
}

void CObjectManagerDlg::MakeRebar()
{
    if (!editor_ || !editor_->makeRebar)
        return;
    MemberList selected = GetSelectedMembers();
    if (selected.IsEmpty())
        selected = session_.GetMembers();
    // Only members without rebar go on: of W1, W2 and W3, with W2 already reinforced, new objects
    // are made for W1 and W3. When none is left, the user is led to the existing rebar, and a
    // floor without members ends here in silence.
    MemberList free = session_.WithoutRebar(selected);
    if (free.IsEmpty()) {
        if (!selected.IsEmpty())
            ShowRebarOf(selected);
        return;
    }
    MemberList listed = session_.GetMembers();
    MemberList supports = session_.GetSupports();
    // Outside the block, because it is still needed after the published lists are gone.
    RbObjectList made;
    {
        const KeptOpen kept(*this);
        const PublishedLists published(EditContext::Normal, &free, &supports, &listed, nullptr);
        // Set after `published`, whose end clears these two with the rest of the state. `made`
        // fills up while the finished objects are added to the session.
        GetEditState().selectedMembers = &free;
        GetEditState().outputRbObjects = &made;
        for (auto& object : editor_->makeRebar(MakeContext(listed, supports), free))
            made.push_back(session_.AddRbObject(std::move(object)));
    }
    // The block has ended by now, so OK and cancel work again and the edit state no longer points
    // to the local lists.
    RefreshLists();
    if (!made.IsEmpty())
        tabs_->setCurrentIndex(1);
}

void CObjectManagerDlg::ShowRebarOf(MemberSpan reinforced)
{
    // Their rebar is changed through the rebar objects that hold them, or made anew once those are deleted.
    RbObjectList objects;
    // One rebar object can hold several of the members; it is listed once.
    for (const QoObject* member : reinforced)
        if (RbObject* object = session_.FindRbObjectOf(member); object && !objects.Contains(object))
            objects.push_back(object);
    ShowMessageBoxAt(this, kProgramCaption,
                     GetMessageText(Message::AlreadyReinforced) +
                         u"\n배근 목록에서 수정하거나, 삭제한 뒤 다시 배근하십시오."_s,
                     MessageIcon::Information);
    tabs_->setCurrentIndex(1);
    SelectRbObjects(objects);
}

void CObjectManagerDlg::DrawRebar()
{
    if (!editor_ || !editor_->drawRebar)
        return;
    RbObjectList selected = GetSelectedRbObjects();
    if (selected.IsEmpty())
        selected = session_.GetRbObjects();
    // The selection is captured by value, as this method may have returned when the host runs the
    // step.
    RunInHost([this, selected] {
        MemberList listed = session_.GetMembers();
        // An elevation drawn from the sheet finds the walls beside its own among the listed members.
        const PublishedLists published(EditContext::Normal, &listed, nullptr, &listed, nullptr);
        if (editor_->drawRebar(MakeContext(listed, {}), selected))
            session_.MarkModified();
    });
}

void CObjectManagerDlg::SetJoints()
{
    if (!editor_ || !editor_->setJoints)
        return;
    RbObjectList selected = GetSelectedRbObjects();
    if (selected.IsEmpty())
        selected = session_.GetRbObjects();
    MemberList listed = session_.GetMembers();
    // Runs at once and not through `RunInHost`, so it has to keep the manager open by itself.
    const KeptOpen kept(*this);
    if (editor_->setJoints(MakeContext(listed, {}), selected)) {
        session_.MarkModified();
        RefreshLists();
    }
}

void CObjectManagerDlg::FilterRebar()
{
    if (!editor_ || !editor_->filterRebar)
        return;
    RbObjectList chosen = GetSelectedRbObjects();
    if (chosen.IsEmpty())
        chosen = session_.GetRbObjects();
    // The filter works on a copy of the list, which becomes the selection only when some are left.
    if (editor_->filterRebar(chosen, rebarFilter_) > 0)
        SelectRbObjects(chosen);
}

void CObjectManagerDlg::RunKindCommand(std::size_t index)
{
    if (!editor_ || index >= editor_->commands.size() || !editor_->commands[index].run)
        return;
    // With nothing selected, the command gets all members. The rebar objects below are the
    // session's whole list in either case.
    MemberList chosen = GetSelectedMembers();
    if (chosen.IsEmpty())
        chosen = session_.GetMembers();
    RunInHost([this, index, chosen] {
        MemberList listed = session_.GetMembers();
        MemberList supports = session_.GetSupports();
        RbObjectList rebar = session_.GetRbObjects();
        const PublishedLists published(EditContext::Normal, &listed, &supports, &listed, &rebar);
        if (editor_->commands[index].run(MakeContext(listed, supports), chosen, rebar)) {
            session_.MarkModified();
            RefreshLists();
        }
        ActivateWindow(this);
    });
}

void CObjectManagerDlg::PickBasePoint()
{
    RunInHost([this] {
        PointRequest request;
        request.prompt = GetMessageText(Message::PickBasePoint);
        // A pick that gives no point keeps the former base point.
        if (const PointReply reply = GetPoint(GetCadLink(), request); reply.point)
            basePoint_ = *reply.point;
    });
}

void CObjectManagerDlg::OnIndexToggled(bool on)
{
    DrawingEnvironment& environment = GetDrawingEnvironment();
    // Kept in the drawing environment and not with the floor, so it is saved at once and does not
    // mark the session as modified.
    environment.SetInt(DrawingOption::ObjectManagerIndex, on ? 1 : 0);
    if (!environment.Save())
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed));
    RefreshLists();
}

bool CObjectManagerDlg::ReportCommit(const FileResult& result)
{
    if (!result) {
        // The manager stays open, so that nothing is lost and the user can try again.
        ShowSaveFailure(this, result);
        // Notes which changes the user already knows to be unsaved, so that `AsksBeforeDropping`
        // does not ask about them again.
        toldUnsaved_ = session_.GetChangeCount();
        return false;
    }
    // The commit succeeded but left something out; the user is warned, and the answer is still
    // true.
    if (!result.dropped.isEmpty())
        ShowWarning(this, kProgramCaption, DescribeFileResult(result));
    return true;
}

bool CObjectManagerDlg::Apply()
{
    // The committed members would be drawn into the other drawing.
    if (IsOtherDrawingOpen()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::CannotSaveOtherDrawing));
        return false;
    }
    // The session may be marked as modified and yet hold nothing to save; the mark is then taken
    // back, so that closing does not ask.
    if (!session_.HoldsChanges()) {
        // A look leaves the floor, its file and its drawing as they were.
        session_.MarkUnmodified();
        RefreshLists();
        return true;
    }
    // The drawing is asked for only after a successful commit, while the lists are filled again in
    // either case.
    const bool saved = ReportCommit(session_.Commit());
    if (saved)
        RedrawCommitted();
    RefreshLists();
    return saved;
}

void CObjectManagerDlg::RedrawCommitted()
{
    // The drawing follows in the host's command context, which may come after OK has closed the manager:
    // it finds the floor again, and the manager only while it is still open.
    Services().RequestCadContext([building = &session_.Building(), floor = session_.GetFloor(),
                                  kind = session_.GetKind(), replaced = session_.GetReplacedDrawing(),
                                  manager = QPointer(this)] {
        UcCadLink& link = GetCadLink();
        // The captured building may be gone by now, so its pointer is only compared until it
        // proves to be the current one.
        FloorObject* drawn = GetCurrentBuilding() == building ? building->FindFloor(floor) : nullptr;
        if (!drawn || link.GetCadFrame() == EndpointToken::None)
            return;
        DrawFloorMembers(link, *drawn, kind, replaced);
        // The floor keeps the handles, so that the next drawing replaces this one.
        drawn->SaveWithNotice();
        // An open manager takes over the new handles too, so that its highlight finds what was
        // just drawn. The `QPointer` is null once the dialog has been destroyed.
        if (manager)
            manager->session_.TakeEntityHandles(*drawn);
    });
}

bool CObjectManagerDlg::Validate()
{
    // The session ends only after a successful `Apply`, so a failed save leaves the manager
    // usable.
    if (keptOpen_ > 0 || !Apply())
        return false;
    EndSession();
    return true;
}

void CObjectManagerDlg::reject()
{
    if (keptOpen_ > 0)
        return;
    // In another drawing the user can only leave or stay; saving is not offered, because `Apply`
    // would refuse it there.
    if (IsOtherDrawingOpen()) {
        if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::AskQuitOtherDrawing)))
            return;
    } else if (AsksBeforeDropping()) {
        const Answer answer = ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::AskSaveChanges),
                                               MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        // Yes leaves by `accept`, so the session is not ended here before its changes are saved.
        if (answer == Answer::Yes)
            return accept();
    }
    EndSession();
    FormDialog::reject();
}

void CObjectManagerDlg::closeEvent(QCloseEvent* event)
{
    // The close box could otherwise end the manager under a command that still works with its
    // lists.
    if (keptOpen_ > 0)
        return event->ignore();
    // The close box of a shown manager goes through reject, which asks before new members are dropped.
    if (!isVisible())
        EndSession();
    FormDialog::closeEvent(event);
}

void CObjectManagerDlg::EndSession()
{
    // Set first, because a request for the pour area's outline may still wait in the host;
    // `ShowPourAreaOutline` then finds this and draws nothing that no one would erase.
    ended_ = true;
    ClearCadHighlight();
    if (UcCadLink& link = GetCadLink(); link.GetCadFrame() != EndpointToken::None)
        pourOutline_.Erase(link);
    GetEditState().Reset();
}

} // namespace kestrane

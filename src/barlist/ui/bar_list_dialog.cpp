/*
 * Shows the bars of a reinforcement schedule for checking and editing, then has the schedule
 * drawn. OpenBarListDialog first lets StartNew or StartEdit fill the bar list from the drawing,
 * and only then has Init show it in the grid. The list owns the bars and the grid rows hold plain
 * pointers to them, so after the list is rebuilt the grid must be filled again. ReadOptions and
 * ShowOptions carry the options between controls and list settings. OnMakeTable checks everything,
 * reads the options, hides the window and draws through RunInCad.
 */
#include "barlist/ui/bar_list_dialog.h"

#include "barlist/item_exchanges.h"
#include "barlist/schedule_drawing.h"
#include "barlist/schedule_member_kind.h"
#include "barlist/tag_source.h"
#include "barlist/ui/view_manager.h"
#include "base/field_ranges.h"
#include "base/messages.h"
#include "base/names.h"
#include "base/number_format.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/notices.h"
#include "dialogs/pickers/shape_pictures.h"
#include "drafting/shape_preview.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/archive.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "tags/tag_edit_bar.h"
#include "tags/tag_editor.h"
#include "tags/ui/rebar_tag_dialog.h"
#include "tags/ui/tag_edit_menu.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/report/report_manager.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace kestrane {
namespace {

/// The marks are numbered from it.
constexpr NumberRule kStartNumberRule = field_ranges::kBarListStartNumber;
constexpr NumberRule kScaleRule = Whole(number_rules::kScale);

const QString kCaption = u"철근 집계표"_s;
/// The id under which the dialog is registered with the core, one at a time.
constexpr int kBarListDialogId = 30113;
const QString kDialogSettingsHeader = u"BARLIST"_s;
constexpr int kDialogSettingsVersion = 1;
// Background of rows whose bar has a count below 1, so that they stand out before the table is
// made.
const QColor kZeroCountBack(0xC0, 0xC0, 0xC0);
constexpr int kLastColumn = 10;

struct GridColumn {
    QString heading;
    int width;
};
// The entries follow the order of Column, and SetRow lists its texts in that order too. A new or
// moved column has to be changed in all three places, or values appear under the wrong heading.
const GridColumn kColumns[] = {{u"No"_s, 30},   {u"부호"_s, 35},    {u"부재명"_s, 80},      {u"강종"_s, 50},
                               {u"규격"_s, 51}, {u"형번"_s, 50},    {u"형상"_s, 62},        {u"길이"_s, 50},
                               {u"개수"_s, 35}, {u"총길이"_s, 100}, {u"총중량 (Kg)"_s, 100}};
enum Column : int { kNo, kMark, kName, kGrade, kSize, kCode, kShape, kLength, kCount, kTotalLength, kWeight };

/// The member kinds that a table's lines can take the colour of, in the order of the list.
constexpr int kColorMemberKinds[] = {1, 6, 4, 5, 3, 8, 21, 22, 9, 10, 20, 7};
const QString kChooseMemberAttribute = u"부재를 고르십시오"_s;
const QString kNoTagsNote =
    u"선택한 철근태그가 없습니다. 철근을 직접 입력하거나, 취소하고 태그를 다시 선택하십시오."_s;
const QString kSeveralMembersChooseFirst =
    u"집계표의 철근이 여러 부재에 속합니다. 부재속성을 고른 뒤 작성하십시오."_s;
const QString kUnfiledMemberChooseFirst =
    u"%1의 철근은 정해진 부재속성이 없습니다. 부재속성을 고른 뒤 작성하십시오."_s;

// The pointer clears itself when the dialog is destroyed, so a closed dialog does not block the
// next opening.
QPointer<CShopBarListDlg>& OpenDialog()
{
    static QPointer<CShopBarListDlg> dialog;
    return dialog;
}

// Drops one leading character, the hidden mark, and leaves any other text as it is.
QString WithoutHiddenPrefix(const QString& text)
{
    return text.startsWith(kHiddenTextPrefix) ? text.mid(1) : text;
}

QString SizeText(const UcBarSize& size)
{
    return FormatDiameter(size.diameter);
}

// Settings belong to the current building when there is one. Without a building they go to a file
// of the same name in the general configuration folder.
QString BuildingFile(const QString& name)
{
    if (const BuildingObject* building = GetCurrentBuilding())
        return building->GetCfgFilePath(name);
    return GetConfigFolder() + u'/' + name + u".cfg"_s;
}

} // namespace

CShopBarListDlg::CShopBarListDlg(Mode mode, QWidget* parent)
    : QDialog(parent), mode_(mode), grid_(Make<KtGridCtrl>("grid")), preview_(Make<KtDrawRect>("preview")),
      make_(Make<QPushButton>("ok", u"집계표 작성"_s)), cancel_(Make<QPushButton>("cancel", u"취소 (&C)"_s)),
      deleteRows_(Make<QPushButton>("delete", u"삭제"_s)),
      addLists_(Make<QPushButton>("addLists", u"리스트 추가"_s)), noTagsNote_(Make<QLabel>("noTagsNote")),
      utility_(Make<QPushButton>("utility", u"..."_s)), excel_(Make<QPushButton>("excel", u"엑셀 출력"_s)),
      detailList_(Make<QPushButton>("detailList", u"상세 리스트"_s)),
      tagFind_(Make<QPushButton>("tagFind", LabelText("Tag Find"))),
      tagMenu_(Make<QPushButton>("tagMenu", LabelText("Tag Edit"))),
      arcInfo_(Make<QCheckBox>("arcInfo", LabelText("Arc Info"))),
      doubleClickFind_(Make<QCheckBox>("doubleClickFind", u"더블클릭->FIND"_s)),
      leaders_(Make<QCheckBox>("leaders", u"지시선 표시"_s)), title_(Make<QLineEdit>("title")),
      startNumber_(Make<QLineEdit>("startNumber")), scale_(Make<QComboBox>("scale")),
      rowsPerPage_(Make<QComboBox>("rowsPerPage")), colorMemberLabel_(new QLabel(u"부재속성 :"_s)),
      colorMemberKind_(Make<QComboBox>("colorMemberKind")),
      memberNameColumn_(Make<QCheckBox>("memberNameColumn", u"부재명 컬럼"_s)),
      memberNameSorting_(Make<QCheckBox>("memberNameSorting", u"부재명 소팅"_s)),
      shapeCodeColumn_(Make<QCheckBox>("shapeCodeColumn", u"형번(형상코드) 컬럼"_s)),
      merge_(Make<QCheckBox>("merge", u"같은 형상끼리 통합"_s)),
      couplerNote_(Make<QCheckBox>("couplerNote", u"커플러 정보표기"_s)),
      quantityHeader_(Make<QComboBox>("quantityHeader")),
      gradeWithSize_(Make<QCheckBox>("gradeWithSize", u"강종+규격표기"_s)),
      seismicS_(Make<QCheckBox>("seismicS", u"내진바 + S"_s)),
      longBarSplit_(Make<QCheckBox>("longBarSplit", u"장대철근 분리"_s)),
      longBarKind_(Make<QComboBox>("longBarKind")),
      perGradeTables_(Make<QCheckBox>("perGradeTables", u"강종별 집계표"_s)),
      tagUpdate_(Make<QCheckBox>("tagUpdate", u"태그 변경"_s)),
      arrowColors_(Make<QCheckBox>("arrowColors", u"화살표 색상"_s)),
      hookRemoval_(Make<QCheckBox>("hookRemoval", u"후크길이 제거 (ㄴㄷ)"_s))
{
    setWindowTitle(kCaption);
    setObjectName(u"barListDialog"_s);
    // The path is set here because StartNew loads the list's settings before the window is built
    // up by Init.
    list_.settingsPath = BuildingFile(u"barlist"_s);
    BuildControls();
    LoadDialogSettings();
}

CShopBarListDlg::~CShopBarListDlg() = default;

// Creates the layout and the connections only; values come later from ShowOptions. The option
// boxes are connected to `clicked`, which Qt emits for the user's clicks but not for setChecked,
// so ShowOptions can set the boxes without starting a new collection.
void CShopBarListDlg::BuildControls()
{
    const QStringList scales = [] {
        QStringList texts;
        for (const int scale : GetDrawingEnvironment().scales)
            texts << QString::number(scale);
        return texts;
    }();
    scale_->addItems(scales);
    scale_->setEditable(true);
    scale_->setAccessibleName(u"축척"_s);
    MarkNumberField(startNumber_, kStartNumberRule);
    MarkNumberField(scale_, kScaleRule);
    for (int rows = 10; rows <= 100; ++rows)
        rowsPerPage_->addItem(QString::number(rows));
    quantityHeader_->addItems({u"개수 컬럼"_s, u"수량 컬럼"_s});
    longBarKind_->addItems({u"주문길이"_s, u"1M 단위"_s});
    // NONE carries -1 as its data. ReadOptions stores that value as it stands, while 0 is stored
    // when the box is not visible or has no choice.
    colorMemberKind_->addItem(LabelText("NONE"), -1);
    for (const int kind : kColorMemberKinds)
        colorMemberKind_->addItem(GetBarGroupName(kind), kind);

    auto* itemButtons = new QHBoxLayout;
    auto* modify = Make<QPushButton>("modify", u"수정"_s);
    auto* add = Make<QPushButton>("add", u"추가"_s);
    connect(modify, &QPushButton::clicked, this, &CShopBarListDlg::OnModify);
    connect(add, &QPushButton::clicked, this, &CShopBarListDlg::OnAdd);
    for (QWidget* button :
         std::initializer_list<QWidget*>{modify, add, deleteRows_, tagFind_, tagMenu_, arcInfo_})
        itemButtons->addWidget(button);
    tagFind_->setToolTip(LabelText("Tag Find"));
    tagMenu_->setToolTip(LabelText("Tag Edit"));
    // Hidden until OnRowSelected finds a single selected bar whose shape has one arc segment.
    arcInfo_->hide();
    auto* details = new QVBoxLayout;
    preview_->setMinimumSize(260, 120);
    details->addWidget(preview_, 1);
    details->addLayout(itemButtons);
    details->addWidget(doubleClickFind_);
    auto* detailBox = new QGroupBox(u"철근 상세정보"_s);
    detailBox->setLayout(details);

    auto* options = new QGridLayout;
    int row = 0;
    options->addWidget(new QLabel(u"타이틀 :"_s), row, 0);
    options->addWidget(title_, row++, 1, 1, 3);
    options->addWidget(new QLabel(u"시작번호 :"_s), row, 0);
    options->addWidget(startNumber_, row, 1);
    options->addWidget(new QLabel(u"축척  1 /"_s), row, 2);
    options->addWidget(scale_, row++, 3);
    options->addWidget(new QLabel(u"최대행수 :"_s), row, 0);
    options->addWidget(rowsPerPage_, row, 1);
    options->addWidget(colorMemberLabel_, row, 2);
    options->addWidget(colorMemberKind_, row++, 3);
    options->addWidget(new QLabel(u"옵션 :"_s), row, 0);
    options->addWidget(memberNameColumn_, row, 1);
    options->addWidget(memberNameSorting_, row, 2);
    options->addWidget(shapeCodeColumn_, row++, 3);
    options->addWidget(merge_, row, 1);
    options->addWidget(couplerNote_, row, 2);
    options->addWidget(quantityHeader_, row++, 3);
    options->addWidget(gradeWithSize_, row, 1);
    options->addWidget(seismicS_, row, 2);
    options->addWidget(perGradeTables_, row++, 3);
    options->addWidget(new QLabel(u"타입 :"_s), row, 0);
    options->addWidget(longBarSplit_, row, 1);
    options->addWidget(longBarKind_, row++, 2);
    options->addWidget(new QLabel(u"태그 :"_s), row, 0);
    options->addWidget(tagUpdate_, row, 1);
    options->addWidget(arrowColors_, row, 2);
    options->addWidget(hookRemoval_, row++, 3);
    auto* settingsBox = new QGroupBox(u"집계표 설정"_s);
    settingsBox->setLayout(options);

    auto* top = new QHBoxLayout;
    top->addWidget(detailBox, 1);
    top->addWidget(settingsBox, 2);
    auto* bottom = new QHBoxLayout;
    for (QWidget* button :
         std::initializer_list<QWidget*>{excel_, detailList_, addLists_, utility_, leaders_})
        bottom->addWidget(button);
    bottom->addStretch(1);
    bottom->addWidget(make_);
    bottom->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    noTagsNote_->setText(kNoTagsNote);
    noTagsNote_->setWordWrap(true);
    noTagsNote_->hide();
    layout->addWidget(noTagsNote_);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    resize(900, 680);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(make_, &QPushButton::clicked, this, &CShopBarListDlg::OnMakeTable);
    connect(deleteRows_, &QPushButton::clicked, this, &CShopBarListDlg::OnDelete);
    connect(excel_, &QPushButton::clicked, this, [this] { OnExcel(); });
    connect(addLists_, &QPushButton::clicked, this, [this] { RunInCad([this] { OnAddLists(); }); });
    connect(detailList_, &QPushButton::clicked, this, [this] {
        // The check comes before the menu, so neither form of the detail list is opened with
        // figures that have overflowed.
        if (list_.HasOverflow(0)) {
            ShowMessageBoxAt(this, u"ERROR"_s, u"Overflow!"_s, MessageIcon::Error);
            return;
        }
        const int form = ShowPopupMenu(this,
                                       {u"=== Kestrane ====="_s, detailList_->text() + LabelText(" Form 1"),
                                        detailList_->text() + LabelText(" Form 2")},
                                       {0, 1, 2});
        // The caption has the id 0, so choosing it or leaving the menu without a form does
        // nothing.
        if (form == 1 || form == 2)
            OnDetailList(form);
    });
    connect(utility_, &QPushButton::clicked, this, [this] {
        int couplerItems = 0;
        const bool mixed = list_.CheckCouplerMix(nullptr, &couplerItems) == 0;
        const bool couplersBlocked = mixed && CanEditTags() && list_.settings.IsTagUpdateOn();
        // The sign carries the state of both coupler entries: normally their ids are 1 and 2, and
        // when blocked -1 and -2. Together with the test for an id above 0 this keeps a blocked
        // entry from running.
        const int couplerId = couplersBlocked ? -1 : 1;
        const int entry =
            ShowPopupMenu(this,
                          {LabelText("== Utility =="), u"커플러 제외하기.."_s, u"커플러만 남기기.."_s, u"#"_s,
                           u"특정 부재명 제외하기.."_s, u"특정 부재명만 남기기.."_s},
                          {0, couplerId, couplerId * 2, 0, 3, 4});
        if (entry > 0)
            OnUtilityMenu(entry);
    });
    connect(merge_, &QCheckBox::clicked, this, &CShopBarListDlg::OnMergeOrSortToggled);
    connect(memberNameSorting_, &QCheckBox::clicked, this, &CShopBarListDlg::OnMergeOrSortToggled);
    // These two boxes decide whether other controls are enabled. The options are read first
    // because ShowOptions rewrites every option control from the settings; without that, a title
    // or scale just typed would be replaced by the stored one.
    for (QCheckBox* box : {tagUpdate_, longBarSplit_})
        connect(box, &QCheckBox::clicked, this, [this] {
            ReadOptions();
            ShowOptions();
        });
    connect(doubleClickFind_, &QCheckBox::clicked, this, [this] {
        ReadOptions();
        SaveDialogSettings();
    });
    connect(tagFind_, &QPushButton::clicked, this, [this] { RunInCad([this] { OnTagFind(); }); });
    connect(tagMenu_, &QPushButton::clicked, this, [this] {
        const UcRebar* item = SingleSelectedItem();
        if (!item)
            return;
        // An entry that does not apply gets a negative id, which matches neither branch below. Tag
        // editing needs tags to edit, and the actual shape needs a shape code that can be drawn.
        const int choice =
            ShowPopupMenu(this, {u"태그수정"_s, u"태그 실제형상 작도"_s},
                          {CanEditTags() ? 1 : -1, CanDrawActualShape(item->shapeCode) ? 2 : -2});
        if (choice == 1)
            RunInCad([this] { OnTagEdit(); });
        else if (choice == 2)
            RunInCad([this] {
                // The selection is looked up again inside the step instead of capturing `item`, so
                // that the step works on the bar selected when it runs.
                if (const UcRebar* selected = SingleSelectedItem()) {
                    hide();
                    DrawActualShape(*selected);
                    show();
                }
            });
    });
    connect(arcInfo_, &QCheckBox::clicked, this, [this] {
        // The box serves as a button: its check is taken back at once, so that every click starts
        // the same action.
        arcInfo_->setChecked(false);
        RunInCad([this] { OnArcInfo(); });
    });
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int, int) {
        if (doubleClickFinds_)
            RunInCad([this] { OnTagFind(); });
        else
            OnModify();
    });
    connect(grid_, &GridView::SelectionChanged, this, [this](int row, int) { OnRowSelected(row); });
    connect(grid_, &GridView::DeletePressed, this, [this](int, int) { OnDelete(); });
}

QString CShopBarListDlg::GetDialogSettingsPath() const
{
    return BuildingFile(u"shopbarlist"_s);
}

// The fields are read in the order in which SaveDialogSettings writes them. The version is read
// only to reach the flag behind it. A failed read or another header leaves the double-click option
// off and returns false.
bool CShopBarListDlg::LoadDialogSettings()
{
    ArchiveReader archive = ArchiveReader::FromFile(GetDialogSettingsPath());
    const QString header = archive.ReadString();
    archive.ReadInt();
    const int finds = archive.ReadInt();
    doubleClickFinds_ = archive.IsOk() && header == kDialogSettingsHeader && finds != 0;
    return archive.IsOk() && header == kDialogSettingsHeader;
}

bool CShopBarListDlg::SaveDialogSettings() const
{
    ArchiveWriter archive;
    archive.WriteString(kDialogSettingsHeader);
    archive.WriteInt(kDialogSettingsVersion);
    archive.WriteInt(doubleClickFinds_);
    return WriteFileSafely(GetDialogSettingsPath(), archive.GetBytes());
}

// False in just one case: an existing table is being edited and its collection left no tags in the
// selection. A new schedule counts as editable even when its bars are entered by hand. Tag
// controls, the tag options in ReadOptions and the locks in OnModify depend on this.
bool CShopBarListDlg::CanEditTags() const
{
    return !(mode_ == Mode::EditTable && list_.selection.IsEmpty());
}

// Drawing work has to happen inside a CAD command. If one is already running, the step is called
// on the spot; otherwise it is handed to the link to be run as one. Callers therefore put
// everything that must follow the step inside it, as OnMakeTable does with its closing.
void CShopBarListDlg::RunInCad(std::function<void()> step)
{
    UcCadLink& link = GetCadLink();
    if (link.inCadCommand)
        step();
    else
        link.RunCommandInCad(this, std::move(step));
}

// Asks for the tags of a new schedule, or for another command through a keyword. Opened means that
// the list is ready for Init; any other result tells the caller what to run instead. A selection
// that cannot be collected leads to another prompt under the same keyword.
BarListStart CShopBarListDlg::StartNew(bool fullCommandBar)
{
    static const QStringList kCommands{u"집계표 작도"_s,      u"집계표 수정"_s,    u"TOTAL 집계표"_s,
                                       u"벽체 보강근 집계"_s, u"벽체 UBAR 집계"_s, u"커플러 집계표"_s};
    QStringList keywords;
    QStringList items;
    for (int i = 0; i < kCommands.size(); ++i) {
        // The keyword numbers start at 1 and are later cast to BarListStart, so the order of
        // kCommands has to agree with the values of that enum.
        keywords << QStringLiteral("%1.").arg(i + 1);
        items << QStringLiteral("%1. %2").arg(i + 1).arg(kCommands[i]);
    }
    list_.LoadSettings();
    UcCadLink& link = GetCadLink();
    const QString barTitle = u"[철근 집계표]"_s;
    if (fullCommandBar)
        ShowCommandBar(link, barTitle, items);
    else
        ShowCommandBarItem(link, barTitle, items[0]);
    // The bar offers the choices of the selection, and goes with it however it ends.
    const auto closeBar = qScopeGuard([&link] { CloseCommandBar(link); });

    // Answers above this base are keywords, lower ones other than 0 are selections. An answer of
    // 103 gives 3, the total schedule, and the loop then asks for its tables.
    constexpr int kKeywordBase = 100;
    int current = 1;
    int answer = list_.SelectEntities(&keywords, 1);
    while (answer != 0) {
        if (answer > kKeywordBase) {
            current = answer - kKeywordBase;
            // The short schedules make their own selection, so they are returned at once without
            // collecting anything here.
            if (current >= static_cast<int>(BarListStart::WallAddedBars))
                return static_cast<BarListStart>(current);
        } else if (list_.CollectSelection(std::nullopt, current)) {
            // Only the first choice goes on to fill this dialog. The edit and the total return
            // with their tables already collected in the list, and OpenBarListDialog continues
            // from there.
            if (current == 1)
                break;
            return static_cast<BarListStart>(current);
        }
        answer = list_.SelectEntities(&keywords, current);
    }
    if (answer == 0) {
        // Enter without a selection means entry by hand only under the first choice and only when
        // the prompt was not cancelled. Under another keyword there would be no table to work on,
        // so it ends the command.
        if (current != 1 || link.WasCancelled())
            return BarListStart::Cancelled;
        // Enter alone: the user enters the bars by hand.
        list_.directInput = true;
    }
    ReportUnreadableTags();
    list_.LoadSettings();
    list_.Distribute(true);
    FindDuplicateTags(list_.selection, duplicatedTags_, 0);
    FindRedrawnTags(list_.selection, redrawnTags_);
    return BarListStart::Opened;
}

// Three sources are possible: tables handed in, a pick asked for here, or a selection that
// StartNew has already collected. The last needs neither branch below. Failing to pick or to
// collect cancels the edit before any window appears.
BarListStart CShopBarListDlg::StartEdit(UcEntList* tables)
{
    if (tables) {
        list_.selection = std::move(*tables);
        // A moved-from list has no promised content, so it is emptied explicitly for the caller.
        tables->RemoveAll();
        if (!list_.CollectSelection(std::nullopt, 2))
            return BarListStart::Cancelled;
    } else if (list_.selection.IsEmpty()) {
        ShowCommandBarItem(GetCadLink(), u"[철근 집계표]"_s, u"집계표 수정"_s);
        const auto closeBar = qScopeGuard([] { CloseCommandBar(GetCadLink()); });
        if (list_.SelectEntities(nullptr, 2) != 1 || !list_.CollectSelection(std::nullopt, 2))
            return BarListStart::Cancelled;
    }
    ReportUnreadableTags();
    mode_ = Mode::EditTable;
    // Without tags there is nothing to collect the bars from again, so they stay as separate
    // lines, just as they were read from the table.
    if (list_.selection.IsEmpty())
        list_.settings.mergeMode = MergeMode::Separate;
    if (list_.basePoint.z != 0) {
        // The badge's text is a third of the title height, which is 6 paper millimetres.
        redrawScale_ = list_.basePoint.z * 3 / 6;
        list_.basePoint.z = 0;
    }
    FindDuplicateTags(list_.selection, duplicatedTags_, 0);
    FindRedrawnTags(list_.selection, redrawnTags_);
    return BarListStart::Opened;
}

void CShopBarListDlg::ReportUnreadableTags()
{
    // Their bars would be missing from the schedule and the tons without a word.
    if (list_.unreadableTags > 0)
        ShowWarning(this, kProgramCaption,
                    u"읽을 수 없는 철근태그 %1개는 집계에서 제외되었습니다."_s.arg(list_.unreadableTags));
}

// Runs once, after StartNew or StartEdit has succeeded, because the visible controls, the captions
// and the rows all depend on the mode and on the collected list.
void CShopBarListDlg::Init()
{
    grid_->CreateGrid({});
    for (const GridColumn& column : kColumns)
        grid_->AddColumn(column.heading, column.width);
    grid_->SetListMode(true);
    const bool memberAttribute = GetDrawingEnvironment().GetBool(DrawingOption::ScheduleMemberAttribute);
    colorMemberKind_->setVisible(memberAttribute);
    colorMemberLabel_->setVisible(memberAttribute);
    addLists_->setVisible(list_.directInput);
    // Enter alone, or a window round no tag, opens the schedule for bars entered by hand.
    noTagsNote_->setVisible(list_.directInput && list_.IsEmpty());
    if (mode_ == Mode::EditTable)
        make_->setText(u"확인 (&O)"_s);
    leaders_->setVisible(!list_.selection.IsEmpty());
    // This is set only here, unlike the tag options, which ShowOptions enables anew each time.
    tagFind_->setEnabled(CanEditTags());
    FillGrid();
    ShowOptions();
    // Comes after ShowOptions, which would otherwise set the member box back to the stored choice
    // and cover the proposal.
    if (mode_ == Mode::NewSchedule && memberAttribute)
        ProposeMemberAttribute();
}

void CShopBarListDlg::ProposeMemberAttribute()
{
    // The last schedule's choice would file these bars under another member; bars of several members leave
    // the choice to the user, who is asked for it before the table is drawn. Bars that name no member keep
    // the last choice.
    const ScheduleMemberProposal proposed = ProposeScheduleMemberKind(list_);
    colorMemberKind_->setPlaceholderText(kChooseMemberAttribute);
    // Kept for OnMakeTable, which shows it if the box is still without a choice when the table is
    // to be made.
    chooseAttributeFirst_ = proposed.unfiled
                                ? kUnfiledMemberChooseFirst.arg(GetMemberKindName(*proposed.unfiled))
                                : kSeveralMembersChooseFirst;
    // An index of -1 leaves the box empty with its placeholder text. An attribute that the list
    // does not offer ends the same way, since findData returns -1 for it.
    if (proposed.mixed)
        colorMemberKind_->setCurrentIndex(-1);
    else if (proposed.attribute)
        colorMemberKind_->setCurrentIndex(colorMemberKind_->findData(*proposed.attribute));
}

// Returns null for a row without a bar, and the total row is the one such row below the header.
// Loops over the rows rely on this to skip it. The pointer stays owned by the list.
UcRebar* CShopBarListDlg::ItemOfRow(int row) const
{
    return static_cast<UcRebar*>(grid_->GetItemData(row, kNo).value<void*>());
}

// Has to follow whatever rebuilds or removes bars in the list, because the old rows still point to
// the earlier bars. The old total row goes with the other rows, so UpdateTotalRow has none to
// remove.
void CShopBarListDlg::FillGrid()
{
    shapeImages_.clear();
    grid_->DeleteNonFixedRows();
    for (UcRebar* item : list_.GetScheduleOrder())
        SetRow(-1, item);
    UpdateTotalRow(false);
}

void CShopBarListDlg::SetRow(int row, UcRebar* item)
{
    // A negative row appends a new one. Row 0 is the header, so the row index doubles as the
    // number shown: the first bar gets 1.
    if (row < 0)
        row = grid_->InsertRow();
    const double unitWeight = UcBarList::GetUnitWeight(item->barSize);
    const QString grade = item->barSize.grade == kGradeAuto ? u"0"_s : item->barSize.GetGradeText();
    // A hidden mark is shown without its prefix, but a hidden member name is left blank. The empty
    // text in the middle keeps the place of the shape column, whose picture is set below.
    const QStringList texts{QString::number(row),
                            WithoutHiddenPrefix(item->mark),
                            item->memberName.startsWith(kHiddenTextPrefix) ? QString() : item->memberName,
                            grade,
                            SizeText(item->barSize),
                            ShapeCodeToText(item->shapeCode),
                            QString(),
                            FormatDouble(item->GetLength()),
                            QString::number(item->GetTotalCount()),
                            FormatThousands(item->GetTotalMetres(), -2),
                            FormatThousands(item->GetWeight(1, unitWeight))};
    for (int col = 0; col < texts.size(); ++col)
        grid_->PutTextFormat(row, col, texts[col], kCellCentre);
    grid_->SetCellPicture(row, kShape, GetShapeImage(item->shapeCode));
    // Stored on the number column, where ItemOfRow looks for it.
    grid_->SetItemData(row, kNo, QVariant::fromValue(static_cast<void*>(item)));
    if (item->count < 1)
        grid_->SetRowColors(row, kZeroCountBack, Qt::black);
}

// Puts the sum in a last row that carries no bar. Pass true when an old total row may still be
// there: if it stayed, its weight would be added to the new sum. A grid without bars gets no total
// row.
void CShopBarListDlg::UpdateTotalRow(bool removeOld)
{
    const int rows = grid_->GetRowCount();
    if (removeOld && rows > 1 && !ItemOfRow(rows - 1))
        grid_->DeleteRow(rows - 1);
    if (grid_->GetRowCount() < 2)
        return;
    double sum = 0;
    // The sum is built from the weights as shown, after taking out the thousands commas, so it
    // agrees with the visible rows. Texts of 1,200.5 and 300 give 1500.5.
    for (int row = 1; row < grid_->GetRowCount(); ++row)
        sum += grid_->GetItemText(row, kWeight).remove(u',').toDouble();
    const int total = grid_->InsertRow();
    grid_->PutText(total, kNo, QString::number(total));
    grid_->PutText(total, kMark, u"Total = %1 kg"_s.arg(FormatThousands(sum)));
    grid_->MergeCellRange(total, kMark, total, kTotalLength);
    grid_->PutText(total, kWeight, FormatThousands(sum));
}

// Pictures are kept per shape code, so bars of the same shape share one drawing until FillGrid
// clears the store.
QPixmap CShopBarListDlg::GetShapeImage(int shapeCode)
{
    if (const auto found = shapeImages_.find(shapeCode); found != shapeImages_.end())
        return found->second;
    QPixmap image = RenderShapePicture(shapeCode, {60, 20}, 0);
    // Two codes get a text instead of a picture: 0, a shape that was not recognised, in red, and
    // M0001, a special shape, in blue.
    if (shapeCode == 0 || ShapeCodeToText(shapeCode) == u"M0001"_s) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(shapeCode == 0 ? Qt::red : Qt::blue);
        painter.drawText(image.rect(), Qt::AlignCenter, shapeCode == 0 ? u"인식오류"_s : u"특형처리"_s);
    }
    shapeImages_[shapeCode] = image;
    return image;
}

// Writes the settings into the controls and then sets which of them may be used. Typed text that
// has not been read yet is overwritten, so call ReadOptions first when the user may have changed
// something.
void CShopBarListDlg::ShowOptions()
{
    const BarListSettings& s = list_.settings;
    title_->setText(list_.title);
    startNumber_->setText(QString::number(s.startNumber));
    scale_->setCurrentText(QString::number(s.scale));
    rowsPerPage_->setCurrentText(QString::number(s.rowsPerPage));
    // A stored kind that is not in the list, such as 0, gives -1 from findData and is shown as the
    // first entry, NONE.
    colorMemberKind_->setCurrentIndex(std::max(colorMemberKind_->findData(s.colorMemberKind), 0));
    memberNameColumn_->setChecked(s.memberNameColumn);
    memberNameSorting_->setChecked(s.memberNameSorting);
    shapeCodeColumn_->setChecked(s.shapeCodeColumn);
    // The box has two states: every mode except Separate shows as checked, and ReadOptions turns a
    // checked box into Like.
    merge_->setChecked(s.mergeMode != MergeMode::Separate);
    couplerNote_->setChecked(s.couplerNote);
    quantityHeader_->setCurrentIndex(s.quantityHeader ? 1 : 0);
    gradeWithSize_->setChecked(s.gradeWithSize);
    seismicS_->setChecked(s.seismicS);
    longBarSplit_->setChecked(s.longBarSplit != LongBarSplit::Off);
    longBarKind_->setCurrentIndex(s.longBarSplit == LongBarSplit::ByWholeMetres ? 1 : 0);
    perGradeTables_->setChecked(s.perGradeTables);
    tagUpdate_->setChecked(s.IsTagUpdateOn());
    arrowColors_->setChecked(s.tagUpdate == TagUpdate::RenumberAndColorArrows);
    hookRemoval_->setChecked(s.hookRemoval);
    const bool tags = CanEditTags();
    tagUpdate_->setEnabled(tags);
    hookRemoval_->setEnabled(tags);
    arrowColors_->setEnabled(tags && s.IsTagUpdateOn());
    longBarKind_->setEnabled(longBarSplit_->isChecked());
    // Merging, sorting and numbering are settled when a schedule is first made; an edit keeps
    // those of the drawn table.
    const bool newSchedule = mode_ == Mode::NewSchedule;
    merge_->setEnabled(newSchedule);
    memberNameSorting_->setEnabled(newSchedule);
    startNumber_->setEnabled(newSchedule);
    doubleClickFind_->setChecked(doubleClickFinds_);
}

void CShopBarListDlg::ReadOptions()
{
    BarListSettings& s = list_.settings;
    list_.title = title_->text();
    // A number that its field refuses is refused when the table is made; until then the last one stays.
    if (const std::optional<double> start = ReadNumber(startNumber_->text(), kStartNumberRule))
        s.startNumber = static_cast<int>(*start);
    if (const std::optional<double> scale = ReadNumber(scale_->currentText(), kScaleRule))
        s.scale = static_cast<int>(*scale);
    s.rowsPerPage = rowsPerPage_->currentText().toInt();
    // The visibility test makes the order matter: once the dialog is hidden, its child controls
    // are not visible either and the kind would become 0. This is why OnMakeTable reads the
    // options before it hides the window.
    s.colorMemberKind = colorMemberKind_->isVisible() && colorMemberKind_->currentIndex() >= 0
                            ? colorMemberKind_->currentData().toInt()
                            : 0;
    s.memberNameColumn = memberNameColumn_->isChecked();
    s.memberNameSorting = memberNameSorting_->isChecked();
    s.shapeCodeColumn = shapeCodeColumn_->isChecked();
    s.mergeMode = merge_->isChecked() ? MergeMode::Like : MergeMode::Separate;
    s.couplerNote = couplerNote_->isChecked();
    s.quantityHeader = quantityHeader_->currentIndex() == 1;
    s.gradeWithSize = gradeWithSize_->isChecked();
    s.seismicS = seismicS_->isChecked();
    // The list index plus 1 is the enum value, so index 1, whole metres, becomes 2. The order of
    // the list entries has to follow the enum. A box without a choice counts as order length.
    s.longBarSplit = !longBarSplit_->isChecked() ? LongBarSplit::Off
                     : longBarKind_->currentIndex() < 0
                         ? LongBarSplit::ByOrderLength
                         : static_cast<LongBarSplit>(longBarKind_->currentIndex() + 1);
    s.perGradeTables = perGradeTables_->isChecked();
    // Without tags the stored tag settings are left alone instead of being overwritten from
    // disabled boxes.
    if (CanEditTags()) {
        s.tagUpdate = !tagUpdate_->isChecked()    ? TagUpdate::Off
                      : arrowColors_->isChecked() ? TagUpdate::RenumberAndColorArrows
                                                  : TagUpdate::Renumber;
        s.hookRemoval = hookRemoval_->isChecked();
        s.progressWindow = false;
    }
    doubleClickFinds_ = doubleClickFind_->isChecked();
    leaderLines_ = leaders_->isChecked();
}

// The preview is emptied first, so the header, the total row or a bar with an unknown shape leaves
// a blank picture and not the previous bar.
void CShopBarListDlg::OnRowSelected(int row)
{
    preview_->canvas.RemoveAll();
    const UcRebar* item = row > 0 ? ItemOfRow(row) : nullptr;
    if (item && item->shapeCode > 0) {
        if (const XShapeCode* shape = GetShapeCatalogue().FindPicturedShape(item->shapeCode))
            DrawPreview(*shape, preview_->canvas, preview_->rect(), item, ShapePreviewMode::Values, 12);
    }
    preview_->update();
    // The arc option looks at the whole selection and not at `row`: with several bars selected it
    // disappears.
    const UcRebar* single = SingleSelectedItem();
    arcInfo_->setVisible(single && HasSingleArcSegment(single->shapeCode));
}

// Null when no bar or more than one is selected. The total row is not counted, so one bar selected
// together with it still qualifies.
UcRebar* CShopBarListDlg::SingleSelectedItem() const
{
    const std::vector<UcRebar*> items = SelectedItems();
    return items.size() == 1 ? items.front() : nullptr;
}

void CShopBarListDlg::OnTagFind()
{
    const UcRebar* item = SingleSelectedItem();
    if (!item || GetTagReferences(*item).empty())
        return;
    // The window gets out of the way of the drawing while the tags are shown. Cancelling there
    // closes the dialog as well; otherwise it comes back.
    hide();
    if (FindItemTags(*item) == ExchangeResult::Cancelled) {
        reject();
        return;
    }
    show();
}

// Edits the one tag behind the selected bar in its own window. A bar merged from several tags or
// one from a multi-tag is refused. The editor is not modal, so this method returns while it is
// open, and a timer leads on to AfterTagEdit.
void CShopBarListDlg::OnTagEdit()
{
    const UcRebar* item = SingleSelectedItem();
    if (!item)
        return;
    const std::vector<TagReference> references = GetTagReferences(*item);
    if (references.empty())
        return;
    if (references.size() > 1) {
        ShowWarning(
            this, kProgramCaption,
            u"2개 이상의 태그가 걸려있어서 수정할 수 없습니다. \n\n[%1] 모드를 Off 하시면 수정할 수 있습니다."_s
                .arg(merge_->text()));
        return;
    }
    if (references.front().kind == TagReferenceKind::Multi) {
        ShowWarning(this, kProgramCaption, u"멀티태그는 지원하지 않습니다."_s);
        return;
    }
    UcCadLink& link = GetCadLink();
    const EntIdList handles{references.front().tag};
    std::optional<UcEntList> tags = ReadEnts(link, handles, kTagApplication);
    if (!tags || tags->IsEmpty())
        return;
    auto* editor = new CSetRebarTagDlg(link, nullptr, true);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The last entity of the drawing is noted before the editor can draw anything. AfterTagEdit
    // compares against it to find out whether a new tag was made. The tag and its index say which
    // bar to select again.
    tagEdit_ = {GetLastEnt(link).value_or(UcEntId()), references.front().tag, references.front().index,
                editor};
    if (!OpenTagDialogForEdit(*editor, *tags, tag_load::kRowBase)) {
        // The editor was never shown, so delete-on-close would not remove it and it is deleted
        // here.
        delete editor;
        tagEdit_ = {};
        return;
    }
    hide();
    // The timer is created once and reused by later edits. It looks every 300 milliseconds whether
    // the editor is gone or hidden, then stops itself before the next step, so that AfterTagEdit
    // runs once per edit.
    if (!tagEditTimer_) {
        tagEditTimer_ = new QTimer(this);
        tagEditTimer_->setInterval(300);
        connect(tagEditTimer_, &QTimer::timeout, this, [this] {
            if (tagEdit_.editor && tagEdit_.editor->isVisible())
                return;
            tagEditTimer_->stop();
            RunInCad([this] { AfterTagEdit(); });
        });
    }
    tagEditTimer_->start();
}

// Brings the window back and takes over the edited tag. Each early return leaves the list as it
// was, for instance when nothing new was drawn or the last entity belongs to no group.
void CShopBarListDlg::AfterTagEdit()
{
    show();
    UcCadLink& link = GetCadLink();
    const std::optional<UcEntId> last = GetLastEnt(link);
    if (!last || *last == tagEdit_.marker)
        return;
    const std::optional<UcEntList> read = ReadEnts(link, EntIdList{*last}, kTagApplication);
    if (!read || read->IsEmpty() || (*read)[0].firstRelated.IsNone())
        return;
    // The last entity may be any part of the new tag, so its whole group is read and the block
    // reference in it is taken as the tag.
    const std::optional<UcEntList> group = ReadGroupEnts(link, (*read)[0].firstRelated, {kTagApplication});
    const UcEnt* tag = group ? group->FindEnt(0, EntKind::Insert, kTagApplication) : nullptr;
    if (!tag || !list_.RefreshSelectedEntity(tagEdit_.tag, *tag))
        return;
    // Collecting again creates the bars anew, so the bar to select is looked up afterwards,
    // through the new tag's handle.
    Recollect();
    const auto bars = list_.GetBarsOfTag(tag->handle);
    const auto same =
        std::ranges::find_if(bars, [&](const auto& bar) { return bar.second == tagEdit_.index; });
    // Preferred is the bar with the same index in the tag as before. If the edit removed it, the
    // tag's first bar is taken.
    reselect_ = same != bars.end() ? same->first : bars.empty() ? nullptr : bars.front().first;
    SelectItemRow(reselect_);
    ShowOptions();
}

void CShopBarListDlg::OnArcInfo()
{
    const UcRebar* item = SingleSelectedItem();
    if (!item)
        return;
    hide();
    DrawArcInfo(*item, arcInfoScale_);
    show();
    // Showing the dialog can take the keyboard focus, so the focus is given to the CAD window
    // last.
    FocusCad(GetCadLink());
}

// The pointer is only compared and never read, so a bar that is no longer in the list can be
// passed. If it is not found, row 1 is selected; an empty grid selects nothing.
void CShopBarListDlg::SelectItemRow(const UcRebar* item)
{
    int found = 1;
    for (int row = 1; row < grid_->GetRowCount(); ++row)
        if (ItemOfRow(row) == item) {
            found = row;
            break;
        }
    if (found < grid_->GetRowCount()) {
        grid_->SelectRow(found);
        OnRowSelected(found);
    }
}

std::vector<UcRebar*> CShopBarListDlg::SelectedItems() const
{
    std::vector<UcRebar*> items;
    for (const int row : grid_->GetSelectedRows())
        if (UcRebar* item = ItemOfRow(row))
            items.push_back(item);
    return items;
}

// Removes the selected bars after a question and keeps a copy of each in `deleted_`, which
// DrawTable hands on together with the list. The total row is filtered out, so selecting it alone
// does nothing.
void CShopBarListDlg::OnDelete()
{
    std::vector<int> rows = grid_->GetSelectedRows();
    std::erase_if(rows, [this](int row) { return !ItemOfRow(row); });
    if (rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Highest row first: deleting a row moves only those below it, so the row numbers still to
    // come stay right. With rows 2 and 5, row 5 goes first and row 2 is still row 2.
    std::ranges::sort(rows, std::greater<>());
    for (const int row : rows) {
        if (std::unique_ptr<UcRebar> removed = list_.RemoveBar(ItemOfRow(row))) {
            deleted_.AddRebar(*removed, MergeMode::Separate);
            // The deleted list keeps its own copy, with the tag references that the update needs.
        }
        grid_->DeleteRow(row);
    }
    // The total goes in before the numbering, so that the loop numbers its row too.
    UpdateTotalRow(true);
    for (int row = 1; row < grid_->GetRowCount(); ++row)
        grid_->PutText(row, kNo, QString::number(row));
    // After the descending sort the last entry is the topmost deleted row. Deleting rows 5 and 2
    // selects row 1, and the lower bound of 1 keeps the header from being selected.
    const int above = std::max(rows.back() - 1, 1);
    if (above < grid_->GetRowCount()) {
        grid_->SelectRow(above);
        OnRowSelected(above);
    }
}

namespace {

// Runs the tag dialog modally on the given bar. The dialog gets pointers to the bar and the locks,
// so both have to outlive the call. The bar counts as edited only when true is returned.
bool EditInTagDialog(UcRebar& bar, const TagEditOptions& locks, QWidget* parent)
{
    CSetRebarTagDlg dialog(GetCadLink(), parent, false);
    dialog.SetSingleBar(&bar, &locks);
    return dialog.exec() == QDialog::Accepted;
}

/// A text that differs across the selection loses its marks of that.
QString CleanEditText(QString text)
{
    // Takes off the leading mark and every semicolon, but only when the text carries that mark, so
    // a semicolon in an ordinary text stays.
    if (text.startsWith(kVisibilityDiffersPrefix)) {
        text.remove(0, 1);
        text.remove(u';');
    }
    return text;
}

} // namespace

// Offers a new bar with default values and the next free mark. Nothing is added to the list until
// the edit is accepted.
void CShopBarListDlg::OnAdd()
{
    UcRebar bar({}, {kGradeSD400, GetBarTable().GetNearestDiameter(13)}, ShapeCodeFromText(u"G1001"), 1);
    bar.SetMark(list_.NextMarkNumber());
    TagEditOptions locks;
    // When `editBar` is set it takes the place of the tag dialog, here and in OnModify.
    const bool edited = editBar ? editBar(bar, locks) : EditInTagDialog(bar, locks, this);
    if (!edited)
        return;
    // The total row has to go before the new row is appended, or the bar would stand below it and
    // the old total would be counted in the new sum.
    const int last = grid_->GetRowCount() - 1;
    if (last > 0 && !ItemOfRow(last))
        grid_->DeleteRow(last);
    UcRebar* added = list_.AddRebar(bar, MergeMode::Separate);
    SetRow(-1, added);
    UpdateTotalRow(false);
    SelectItemRow(added);
}

// Edits one or several bars through one record. The record starts as the first bar, the other
// selected bars are merged into it, and after the dialog it is applied to each of them. The bars
// are changed in place, so the grid's pointers stay valid and only their rows are written again.
void CShopBarListDlg::OnModify()
{
    const std::vector<UcRebar*> items = SelectedItems();
    if (items.empty())
        return;
    UcRebar record = *items.front();
    record.MergeForEdit(*items.front(), true);
    int grouped = 0;
    bool anyMulti = false;
    const std::unordered_set<std::int64_t> groupedTags = list_.FindGroupedTags();
    for (const UcRebar* item : items) {
        if (item != items.front())
            record.MergeForEdit(*item);
        const std::vector<TagReference> references = GetTagReferences(*item);
        // Counts the selected bars that have at least one tag in a group. Above 0, a change of the
        // bar itself needs the user's consent below.
        grouped += std::ranges::any_of(
                       references, [&](const TagReference& r) { return groupedTags.contains(r.tag.handle); })
                       ? 1
                       : 0;
        anyMulti = anyMulti || std::ranges::any_of(references, [](const TagReference& r) {
                       return r.kind == TagReferenceKind::Multi;
                   });
    }
    record.mark = CleanEditText(record.mark);
    record.memberName = CleanEditText(record.memberName);
    if (record.memberName.isEmpty())
        record.memberName = u" "_s;
    // Both values only say that the spacings of the selected bars differ. They are replaced by -1
    // so that the dialog does not show them as a spacing.
    if (record.spacing == kPositiveSpacingsDiffer || record.spacing == kSpacingSignsDiffer)
        record.spacing = -1;
    // Copied after the clean-up, so that the comparison below finds the user's changes and not
    // those made here.
    const UcRebar before = record;

    const bool mergeOn = list_.settings.mergeMode != MergeMode::Separate;
    TagEditOptions locks;
    // The count is open only for a single bar without a multi-tag while merging is off.
    locks.lockCount = !(!mergeOn && items.size() == 1 && !anyMulti);
    locks.lockPlaces = (CanEditTags() && mergeOn) || locks.lockCount;
    // When every bar of the list is selected, only merging decides. With merging off, 3 of 5 bars
    // have count and places locked, while all 5 have the count locked but the places open.
    if (std::ssize(items) == list_.GetCount())
        locks.lockPlaces = mergeOn;
    const bool edited = editBar ? editBar(record, locks) : EditInTagDialog(record, locks, this);
    if (!edited)
        return;
    // Only shape, diameter and coupler matter here, so a new mark or spacing alone raises no
    // question. The record's shape code must be above 0 for the second test; otherwise only a
    // change of shape counts.
    const bool barChanged =
        record.shapeCode != before.shapeCode ||
        (record.shapeCode > 0 && !record.IsSameBar(before, SameBarMode::DiameterAndCoupler));
    // Asked before any bar is touched, so a refusal leaves the list unchanged.
    if (grouped > 0 && barChanged &&
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::AskEditDissolvesTagGroup)))
        return;
    for (UcRebar* item : items)
        item->ApplyEdit(record);
    for (int row = 1; row < grid_->GetRowCount(); ++row)
        if (UcRebar* item = ItemOfRow(row); item && std::ranges::find(items, item) != items.end())
            SetRow(row, item);
    UpdateTotalRow(true);
    for (const UcRebar* item : items)
        for (int row = 1; row < grid_->GetRowCount(); ++row)
            if (ItemOfRow(row) == item)
                grid_->SelectRow(row, true, true);
    OnRowSelected(grid_->GetFocusRow());
}

// Builds the list again from the tags of the selection. The bars are new objects after this, so
// pointers taken before it must not be used any more; FillGrid replaces those in the grid.
void CShopBarListDlg::Recollect()
{
    // What is collected again replaces every edit, deletions included.
    deleted_.Clear();
    list_.CollectSelection(std::nullopt, 1);
    list_.Distribute(true);
    FillGrid();
    SelectItemRow(reselect_);
    ShowOptions();
}

// Merging and sorting take effect while the bars are collected, so a change needs a new
// collection, which also drops the edits made by hand. If neither setting has changed, the edits
// are kept.
void CShopBarListDlg::OnMergeOrSortToggled()
{
    const MergeMode mergeBefore = list_.settings.mergeMode;
    const bool sortBefore = list_.settings.memberNameSorting;
    ReadOptions();
    if (list_.settings.mergeMode != mergeBefore || list_.settings.memberNameSorting != sortBefore)
        Recollect();
}

// Entries 1 and 2 remove or keep the couplers, entries 3 and 4 leave out or keep the tags whose
// member name matches a text.
void CShopBarListDlg::OnUtilityMenu(int entry)
{
    if (entry == 1 || entry == 2) {
        int couplerItems = 0;
        list_.CheckCouplerMix(nullptr, &couplerItems);
        if (couplerItems == 0) {
            ShowWarning(this, kProgramCaption, u"커플러가 없습니다."_s);
            return;
        }
        const QString question = entry == 1 ? u"리스트에서 커플러를 모두 제외합니다."_s
                                            : u"커플러만 남기고 일반철근을 모두 제외합니다."_s;
        if (!AskYesNo(this, kProgramCaption, question))
            return;
        list_.RemoveBarsByCoupler(entry == 1);
        // The removal changes what each table holds, so the bars are distributed again before the
        // grid is filled.
        list_.Distribute(true);
        FillGrid();
        return;
    }
    const QString caption = entry == 3 ? u"특정 부재명 제외하기.."_s : u"특정 부재명만 남기기.."_s;
    CSetDlg input(InputMode::TypeOrChoose, caption, {}, this);
    input.choices = {u"시공*"_s};
    if (input.exec() != QDialog::Accepted || input.value.isEmpty())
        return;
    // Collected again, the list holds the deleted bars of the kept tags once more.
    if (list_.KeepTagsMatching(input.value, entry == 4))
        deleted_.Clear();
    FillGrid();
}

// Overflow and bars that fit no table refuse the drawing outright; unregistered sizes and large
// counts only ask. The rows in question are selected, so the user can see them behind the message.
bool CShopBarListDlg::CheckBeforeMake()
{
    const int limit = GetDrawingEnvironment().GetInt(DrawingOption::BarCountWarning);
    grid_->clearSelection();
    const StdSettingsDB* building = GetCurrentSettings();
    int unregistered = 0;
    int large = 0;
    int overflowing = 0;
    for (int row = 1; row < grid_->GetRowCount(); ++row) {
        const UcRebar* item = ItemOfRow(row);
        if (!item)
            continue;
        // Without building settings every grade and size is allowed.
        const bool allowed = !building || building->IsGradeAllowed(item->barSize, MemberKind::Any, 0);
        // A limit of 0 or less turns this warning off. The limit itself already counts as large:
        // with 500, a bar with 500 pieces is marked and one with 499 is not.
        const bool isLarge = limit > 0 && item->GetTotalCount() >= limit;
        if (!allowed || isLarge)
            grid_->SelectRow(row, true, true);
        unregistered += allowed ? 0 : 1;
        large += isLarge ? 1 : 0;
        // Length and weight cannot be negative, so a value below 0 is taken as a sign of overflow.
        overflowing += item->GetTotalMetres() < 0 || item->GetWeight(1, 0) < 0 ? 1 : 0;
    }
    if (overflowing > 0) {
        ShowMessageBoxAt(this, u"ERROR"_s, u"Overflow!"_s, MessageIcon::Error);
        return false;
    }
    // A bar that no table can show would be lost from the schedule and from the tonnage.
    if (const std::vector<const UcRebar*> unplaced = list_.GetUnplacedItems(); !unplaced.empty()) {
        QStringList sizes;
        for (const UcRebar* item : unplaced)
            sizes << item->GetSizeText() + u' ' + QString::number(item->GetLength());
        // The result of distributing again selects the message: above 0, wire and bars are mixed;
        // otherwise the sizes missing from the bar table are listed, each with its length.
        const QString reason =
            list_.Distribute(false) > 0
                ? u"철선과 철근이 섞여 있어 집계표를 작성할 수 없습니다."_s
                : u"철근 표에 없는 규격이 있어 집계표에 들어가지 않습니다:\n"_s + sizes.join(u'\n');
        ShowWarning(this, kProgramCaption, reason);
        return false;
    }
    if (unregistered > 0 && AskConfirmation(this, Confirmation::UnregisteredBarSize) != Answer::Yes)
        return false;
    if (large > 0)
        return ShowMessageBoxAt(this, GetMessageText(Message::Caution),
                                FormatMessageText(Message::AskLargeCount, limit), MessageIcon::Error,
                                MessageButtons::YesNo) == Answer::Yes;
    return true;
}

// Returns false with the window still open as long as something has to be corrected or the user
// declines. True means that the drawing step has been handed over and the dialog is on its way
// out.
bool CShopBarListDlg::OnMakeTable()
{
    // Comes first, because ReadOptions silently keeps the last valid number for a field that it
    // cannot read.
    if (!CheckNumberFields(this))
        return false;
    // The setting is up to date here, since each click on the tag update box reads the options at
    // once.
    if (mode_ == Mode::NewSchedule && list_.settings.IsTagUpdateOn() && !list_.CheckMultiTagSizes()) {
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::MultiTagOneBarSize),
                         MessageIcon::Error);
        return false;
    }
    // A grid of one row holds only the header, so there is nothing to draw.
    if (!CheckBeforeMake() || grid_->GetRowCount() < 2)
        return false;
    // Here isHidden is used, which is true only when the box itself was hidden, as Init does when
    // the member option is off.
    if (!colorMemberKind_->isHidden() && colorMemberKind_->currentIndex() < 0) {
        ShowWarning(this, kProgramCaption,
                    chooseAttributeFirst_.isEmpty() ? kSeveralMembersChooseFirst : chooseAttributeFirst_);
        colorMemberKind_->setFocus();
        return false;
    }
    ReadOptions();
    // Distributed once more, because the options just read may differ from those with which the
    // list was last divided. Only a new schedule saves its settings, so editing an old table does
    // not change the defaults for the next one.
    list_.Distribute(mode_ == Mode::NewSchedule);
    if (mode_ == Mode::NewSchedule && !list_.SaveSettings())
        ShowWarning(this, kProgramCaption, u"집계표 설정을 저장하지 못했습니다."_s);
    SaveDialogSettings();
    hide();
    // Closing is part of the step, because DrawTable still uses the list and options held by this
    // dialog. A second request for deletion does no harm in Qt; the object is deleted once.
    RunInCad([this] {
        DrawTable();
        close();
        deleteLater();
    });
    return true;
}

void CShopBarListDlg::DrawTable()
{
    ScheduleDrawing how;
    how.editing = mode_ == Mode::EditTable;
    how.leaders = leaderLines_;
    how.redrawScale = redrawScale_;
    // The deleted bars go along because the tag update needs the tag references that they keep.
    DrawSchedule(list_, &deleted_, how);
}

void CShopBarListDlg::OnExcel(const QString& savePath)
{
    CReportManager reports;
    reports.ExportGridToExcel(*grid_, windowTitle(), 1, false, savePath);
}

void CShopBarListDlg::OnDetailList(int form)
{
    CViewManager view(this);
    view.SetupBarListView(list_, windowTitle(), form == 2);
    view.exec();
}

// Joins the bars of further drawn tables to the list. Only a successful merge changes the grid;
// the window comes back in either case.
void CShopBarListDlg::OnAddLists()
{
    hide();
    if (list_.SelectEntities(nullptr, 3) == 1 && !list_.selection.IsEmpty() &&
        list_.MergeTables(list_.selection)) {
        list_.Distribute(true);
        FillGrid();
    }
    show();
}

void CShopBarListDlg::ShowTags(const std::vector<UcEntId>& shown, const QString& prompt)
{
    constexpr int kMarkColor = 6;
    constexpr double kMarkWidth = 100;
    UcCadLink& link = GetCadLink();
    EntIdList tags;
    for (const UcEntId tag : shown)
        tags.Add(tag);
    if (const std::optional<UcEntList> read = ReadEnts(link, tags)) {
        UcEntList marks;
        marks.current.layer = kTemporaryLayer;
        // The frame runs between the second and third points, so a tag with fewer than three
        // points is passed over.
        for (const UcEnt& tag : *read)
            if (tag.points.GetCount() > 2)
                marks.AddRectangle(tag.points[1], tag.points[2], kMarkColor, kMarkWidth);
        // The marks are only for looking at. They stay until Enter is pressed, then everything
        // drawn after the returned marker is erased.
        if (const std::optional<UcEntId> marker = DrawEntList(link, marks)) {
            WaitForEnter(link, prompt, true);
            EraseEntsAfter(link, *marker);
        }
    }
    // The schedule is given up here, even if no mark could be drawn, so that the user can put the
    // tags right in the drawing and start again.
    close();
}

// True means that the tags are being shown and the dialog closes afterwards, so the caller must
// stop. An empty list or any answer other than yes returns false and the schedule goes on.
bool CShopBarListDlg::OfferToShowTags(const std::vector<UcEntId>& tags, const QString& question,
                                      const QString& prompt)
{
    if (tags.empty() || ShowMessageBoxAt(this, kProgramCaption, question, MessageIcon::Error,
                                         MessageButtons::YesNo) != Answer::Yes)
        return false;
    hide();
    // The tags and the prompt are captured by value, so the step does not depend on the caller's
    // variables.
    RunInCad([this, tags, prompt] { ShowTags(tags, prompt); });
    return true;
}

// Runs shortly after the window has appeared, so that the messages come up over the filled list.
// Duplicated tags are asked about before redrawn ones, and looking at either ends the opening.
void CShopBarListDlg::OnOpened()
{
    SelectItemRow(reselect_);
    if (list_.zeroCount)
        ShowWarning(this, kProgramCaption, GetMessageText(Message::TagsWithoutCount));
    if (OfferToShowTags(duplicatedTags_, u"중복된 태그가 존재합니다. 확인 하시겠습니까?"_s,
                        u"\n>> 중복된 태그 표시입니다."_s))
        return;
    if (OfferToShowTags(
            redrawnTags_,
            u"앞서 그린 태그들을 같은 순서로 다른 곳에 다시 그린 태그가 %1개 있습니다.\n"
            u"배근도를 다시 그렸다면 두 번 집계됩니다. 확인 하시겠습니까?"_s.arg(redrawnTags_.size()),
            u"\n>> 다시 그린 배근도의 태그입니다."_s))
        return;
    make_->setFocus();
}

// Mode 0 edits a table, 1 starts a new schedule with the full command bar, 2 with a single item. A
// null dialog comes with the reason: cancelled, or another schedule chosen by keyword, which the
// caller may still have to draw. Only one dialog can be open at a time.
std::pair<CShopBarListDlg*, BarListStart> OpenBarListDialog(int mode, QWidget* parent, UcEntList* tables)
{
    if (OpenDialog() || (theCore && theCore->FindModelessDialog(kBarListDialogId)))
        return {nullptr, BarListStart::Cancelled};
    auto dialog = std::make_unique<CShopBarListDlg>(
        mode == 0 ? CShopBarListDlg::Mode::EditTable : CShopBarListDlg::Mode::NewSchedule, parent);
    BarListStart start = mode == 0 ? dialog->StartEdit(tables) : dialog->StartNew(mode == 1);
    // The list already holds the tables collected under the edit keyword, so null is passed in
    // place of a pick.
    if (start == BarListStart::EditTable)
        start = dialog->StartEdit(nullptr);
    if (start == BarListStart::TotalSchedule) {
        // The total needs no window: it is drawn from the collected list at once, and the dialog,
        // never shown, is destroyed on return.
        ScheduleTableMaker maker(&dialog->List());
        maker.DrawTotalTable();
        return {nullptr, start};
    }
    if (start != BarListStart::Opened)
        return {nullptr, start};
    // From here on the dialog owns itself through delete-on-close. On the earlier returns the
    // unique pointer destroys it.
    CShopBarListDlg* shown = dialog.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    OpenDialog() = shown;
    shown->Init();
    if (theCore)
        theCore->OpenModelessDialog(shown, kBarListDialogId, Placement::OverCad);
    else
        shown->show();
    // The dialog is the timer's receiver, so Qt drops the call if the dialog is destroyed before
    // the 100 milliseconds are over.
    QTimer::singleShot(100, shown, &CShopBarListDlg::OnOpened);
    FocusCad(GetCadLink());
    return {shown, start};
}

} // namespace kestrane

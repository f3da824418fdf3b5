/*
 * Runs the dialog for bars added to a wall, which come in three kinds: crossing, end and counted
 * bars. The working values sit in cross_: cross_.shape is the shape shown for the bars selected in
 * barList_, and cross_.barItems holds one shape per bar. ReadControls takes the fields into cross_
 * and applies the shape to the selected bars, and UpdateControls writes cross_ back to the fields.
 * A change of counts or mode goes through ResetBars, which rebuilds the bars and their list before
 * redrawing. InitControls fills its lists by the kind of cross_, so InitForKind or EditSelection
 * has to set it first.
 */
#include "shop/wall/ui/wcross_bar_dialog.h"

#include "base/floor_code.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "core/command_selection.h"
#include "core/notices.h"
#include "geometry/plane.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/spot_shape.h"
#include "shop/wall/ui/wall_dialog_values.h"
#include "shop/wall/wall_shop_settings.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>

#include <algorithm>

namespace kestrane {

namespace {

// This entry is recognised by its text, both when it is picked and when ShowCounts looks for the
// place to insert a pair, so the text must stay unlike any pair.
const QString kUserItem = QStringLiteral("USER");
const QString kAutoDotSize = QStringLiteral("Auto");
constexpr QSize kPictureSize(61, 58);
constexpr QSize kBarListSize(120, 120);
/// The threshold mode offers only these.
const QStringList kThresholdItems = {QStringLiteral("2 x 1"), QStringLiteral("1 x 1")};

// Tests for counted and end bars first; whatever is neither gets the crossing caption.
QString CaptionOf(const VyShopWCross& cross)
{
    if (cross.IsCountBars())
        return QStringLiteral("벽체 개수 보강근");
    return cross.IsEndBars() ? QStringLiteral("벽체 단부 보강근") : QStringLiteral("벽체 교차 보강근");
}

bool IsOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// ShowCounts finds the current pair in the list by this exact text, so list entries and lookup
// must both be made here; a different spacing would add a second entry for the same pair.
QString PairText(int n, int m)
{
    return QStringLiteral("%1 x %2").arg(n).arg(m);
}

QStringList StepTexts(int first, int last, int step)
{
    QStringList texts;
    for (int value : Steps(first, last, step))
        texts << QString::number(value);
    return texts;
}

/// The wall types of the building's member list.
QStringList WallTypeMarks()
{
    // Marks are collected for all floors, so one that is offered may still not be found for the
    // current floor; ReadMark handles that. Without settings the list is empty.
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? GetSchedules(*settings).walls.CollectMarks(kAllFloors) : QStringList();
}

} // namespace

CShopWallCrossBarDlg::CShopWallCrossBarDlg(UcCadLink& link, QWidget* parent)
    : WallBarDialog(u"벽체 보강근"_qs, kDialogId, link, parent), countList_(MakeList("countList")),
      countLabel_(MakeLabel("countLabel", LabelText("Type :"))), rowSpacingList_(MakeList("rowSpacingList")),
      rowSpacingLabel_(MakeLabel("rowSpacingLabel", LabelText("Dist. : "))),
      singleCheck_(MakeCheck("singleCheck", u"싱글모드"_qs)),
      thresholdCheck_(MakeCheck("thresholdCheck", u"문턱보강"_qs)),
      bottomCheck_(MakeCheck("bottomCheck", u"하부배근"_qs)),
      topCheck_(MakeCheck("topCheck", u"상부배근"_qs)), leftCheck_(MakeCheck("leftCheck", u"좌"_qs)),
      rightCheck_(MakeCheck("rightCheck", u"우"_qs)), coverBottomList_(MakeList("coverBottomList")),
      coverTopList_(MakeList("coverTopList")), gapLeftList_(MakeList("gapLeftList")),
      gapRightList_(MakeList("gapRightList")), allCoversCheck_(MakeCheck("allCoversCheck", LabelText("All"))),
      barList_(Make<QListWidget>("barList")), wallTypeList_(MakeList("wallTypeList")),
      keepSizeCheck_(MakeCheck("keepSizeCheck", u"층변경시 규격변경 안함"_qs)),
      picture_(MakePicture("crossPicture"))
{
    setObjectName(u"wallCrossBarDialog"_qs);
    // Several bars can be selected at once, and shape edits go to the selected bars only.
    barList_->setSelectionMode(QAbstractItemView::MultiSelection);
    barList_->setMaximumSize(kBarListSize);
    MarkNumberField(rowSpacingList_, Whole(number_rules::kSpacing));
    for (QComboBox* list : {coverBottomList_, coverTopList_, gapLeftList_, gapRightList_})
        MarkNumberField(list, Whole(number_rules::kNotNegative));
    // These lists take typed numbers as well as picked ones, so each is watched for both typing
    // and activation.
    for (QComboBox* list : {rowSpacingList_, coverBottomList_, coverTopList_, gapLeftList_, gapRightList_}) {
        list->setEditable(true);
        WatchTyping(list);
        connect(list, &QComboBox::activated, this, [this, list] { OnComboChanged(list); });
    }
    connect(countList_, &QComboBox::activated, this, [this] { OnCountChanged(); });
    // Unlike activated and clicked, which Qt sends only for user actions, this signal also comes
    // when code changes the selection. Hence the readiness test here and the signal blockers in
    // FillBarList and SelectAllBars.
    connect(barList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (IsReady())
            OnBarsSelected();
    });
    connect(singleCheck_, &QCheckBox::clicked, this, [this] { OnSingleMode(); });
    connect(thresholdCheck_, &QCheckBox::clicked, this, [this] { OnThreshold(); });
    for (QCheckBox* side : {bottomCheck_, topCheck_, leftCheck_, rightCheck_})
        connect(side, &QCheckBox::clicked, this, [this] { OnSideChecked(); });
    connect(allCoversCheck_, &QCheckBox::clicked, this, [this] { OnAllCovers(); });
    connect(wallTypeList_, &QComboBox::activated, this, [this] { OnComboChanged(wallTypeList_); });
    AddCrossOption(keepSizeCheck_);
    BuildLayout();
}

CShopWallCrossBarDlg::~CShopWallCrossBarDlg()
{
    ErasePreview(cross_.markerHandle);
}

// Registers the option with the base dialog; only check boxes are also connected to
// OnOptionButton, other widgets are left unconnected here.
void CShopWallCrossBarDlg::AddCrossOption(QWidget* option)
{
    AddOption(option);
    if (auto* box = qobject_cast<QCheckBox*>(option))
        connect(box, &QCheckBox::clicked, this, [this, box] { OnOptionButton(box); });
}

void CShopWallCrossBarDlg::BuildLayout()
{
    const WallBarControls& c = Controls();
    // This panel stays outside the tab pages, so floor, bar size, counts and covers remain in view
    // whichever tab is chosen.
    QWidget* barPanel = Panel(Column({
        Form({{u"층 : "_qs, c.floorList, u"Fck :"_qs, c.fckList, u"(MPa)"_qs},
              {c.storeyLabel, c.storeyEdit, u"부재명 : "_qs, c.markEdit, wallTypeList_, c.memberDbCheck}}),
        Group(u"철근"_qs, Form({{u"강종"_qs, c.gradeList, u"규격"_qs, c.sizeList}})),
        Group(u"배근"_qs, Form({{countLabel_, countList_, rowSpacingLabel_, rowSpacingList_},
                                {singleCheck_, thresholdCheck_},
                                {bottomCheck_, topCheck_, leftCheck_, rightCheck_}})),
        Group(u"피복설정"_qs, Form({{u"A-B :"_qs, coverBottomList_, u"C-D :"_qs, coverTopList_},
                                    {u"A-C :"_qs, gapLeftList_, u"B-D :"_qs, gapRightList_},
                                    {allCoversCheck_}})),
        Row({picture_, barList_, Stretch()}),
    }));
    firstPage_ = Panel(Column({
        Row({c.shapeButton, Form({{u"TL :"_qs, c.tlEdit, u"BL :"_qs, c.blEdit},
                                  {u"TD :"_qs, c.tdEdit, u"BD :"_qs, c.bdEdit},
                                  {u"SL :"_qs, c.slEdit, u"SD :"_qs, c.sdEdit}})}),
        Row({c.beamDepthCheck, c.depthCheck, c.bentButton, Stretch()}),
        Group(u"이음"_qs, Form({{c.couplerCheck, c.weldCheck, c.endBendCheck},
                                {u"시점 :"_qs, c.startCoupler, u"끝점 :"_qs, c.endCoupler}})),
        Group(u"이음길이 추가"_qs, Form({{u"TL +="_qs, c.lapAddList}, {c.adjustCheck, c.adjustList}})),
        keepSizeCheck_,
        Stretch(),
    }));
    secondPage_ = Panel(Column({
        Form({{u"도면축척"_qs, c.scaleList}}),
        Group(u"보강근"_qs, Form({{u"점철근 크기"_qs, c.dotSizeList}})),
        Group(u"태그"_qs, Form({{c.tagMarkCheck, c.shortTagCheck},
                                {c.tagShapeCheck, c.tagNameCheck},
                                {c.tagGroupCheck, c.reorderButton}})),
        Stretch(),
    }));
    SetContent(Row({Column({barPanel, Stretch()}), Column({c.tabs, firstPage_, secondPage_, Stretch()})}));
}

// Prepares cross_ for new bars of one kind: stored settings or defaults first, then the kind, the
// current floor, the shape and last the bars. Each kind has a settings file of its own, so the
// file name must be set before anything is loaded.
void CShopWallCrossBarDlg::InitForKind(int kind)
{
    SetSettingsFile(GetWallCrossSettingsName(kind), kWallCrossSettingsTag);
    if (!cross_.LoadSettings(GetSettingsPath(), GetSettingsTag())) {
        // With no stored settings, counted bars start with the short tag alone and are laid by
        // count, while the other kinds take the general defaults with the bar size normalized by
        // the building's settings.
        if (kind == static_cast<int>(WallCrossKind::CountBars)) {
            cross_.shortTag = 1;
            cross_.tagMark = 0;
            cross_.tagShape = 0;
            cross_.tagMemberName = 0;
            cross_.byCount = 1;
        } else {
            cross_.SetDefaults();
            if (const BuildingView* building = GetCurrentBuildingView())
                building->GetSettings().NormalizeBarSize(cross_.bar, MemberKind::Any, 0);
        }
    }
    // Single mode is part of the kind value, so it has to be read before the kind is overwritten
    // below. It survives only if the distances along face1 and between the starts of the two faces
    // still allow it.
    const bool single =
        cross_.IsSingleMode() && KeepsSingleMode(GetDistance(cross_.face1.start, cross_.face1.end),
                                                 GetDistance(cross_.face1.start, cross_.face2.start));
    const int newKind = kind;
    cross_.kind = newKind;
    if (cross_.IsCountBars()) {
        cross_.ResetShape(0, -1, 4);
        // Counted bars have one bar for each vertex of face1, so the number comes from the
        // geometry and not from a list.
        cross_.barCount = cross_.face1.vertices.GetCount();
    } else if (cross_.IsCrossingBars()) {
        cross_.SetSingleMode(single);
    }
    // Loaded settings may carry another floor. The current one replaces it, and the concrete
    // strength is looked up for the new floor before the floor data is set.
    if (const BuildingView* building = GetCurrentBuildingView();
        building && building->GetCurrentFloorNo() != cross_.floor) {
        cross_.floor = building->GetCurrentFloorNo();
        cross_.fck = GetWallShopSettings().GetFck(cross_.floor, MemberKind::Wall);
        cross_.SetFloorData();
    }
    // The bars are reset after the shape has been fitted to the floor, the same order of shape
    // before bars as in ResetBars.
    cross_.AdjustShapeForFloor(0);
    cross_.ResetItems();
    setWindowTitle(CaptionOf(cross_));
}

// Fills the lists once and shows the controls that suit the kind: row spacing for end bars, single
// and threshold mode for crossing bars, the member link for counted bars.
void CShopWallCrossBarDlg::InitControls()
{
    WallBarControls& c = Ui();
    InitSharedControls(firstPage_, secondPage_);
    FillCountList();
    const bool crossing = cross_.IsCrossingBars();
    rowSpacingList_->setVisible(!crossing && !cross_.IsCountBars());
    rowSpacingLabel_->setVisible(!crossing && !cross_.IsCountBars());
    singleCheck_->setVisible(crossing);
    thresholdCheck_->setVisible(crossing);
    for (QComboBox* list : {coverBottomList_, coverTopList_, gapLeftList_, gapRightList_})
        list->addItems(StepTexts(0, 50, 5));
    rowSpacingList_->addItems(StepTexts(50, 150, 10));
    // The automatic entry carries 0 as its data, while the numbered entries carry their own size.
    c.dotSizeList->addItem(kAutoDotSize, 0);
    for (int size : Steps(5, 50, 5))
        c.dotSizeList->addItem(QString::number(size), size);
    // Ticked at the start only when all four covers are equal and the common value is a real
    // number; groups whose cover differs must not look as if they shared one.
    allCoversCheck_->setChecked(cross_.cover != kSpotValueDiffers && cross_.cover == cross_.endGapStart &&
                                cross_.cover == cross_.endGapEnd && cross_.cover == cross_.coverTop);
    setWindowTitle(CaptionOf(cross_));
    c.memberDbCheck->setVisible(cross_.IsCountBars());
    wallTypeList_->addItems(WallTypeMarks());
    FillBarList();
    DrawPreviewPicture();
    ShowBarPicture();
}

QStringList CShopWallCrossBarDlg::GetCountItems() const
{
    QStringList items;
    for (int i = 0; i < countList_->count(); ++i)
        items << countList_->itemText(i);
    return items;
}

// Builds the list in one of three ways. Threshold mode offers its two fixed pairs with no "USER"
// entry, counted bars get an empty list, and the others get the standard pairs joined with the
// user's stored ones, then "USER" at the end. The path is cleared first, so TakeUserCounts has no
// file to write in the first two cases.
void CShopWallCrossBarDlg::FillCountList()
{
    countList_->clear();
    countListPath_.clear();
    countPairs_.clear();
    if (cross_.IsThresholdMode()) {
        countList_->addItems(kThresholdItems);
        return;
    }
    if (cross_.IsCountBars())
        return;
    countPairs_ = GetStandardCountPairs(cross_);
    countListPath_ = GetWallShopCfgPath(GetCountListName(cross_));
    for (const CountPair& pair : ReadCountList(countListPath_))
        InsertCountPair(countPairs_, pair);
    for (const CountPair& pair : countPairs_)
        countList_->addItem(PairText(pair.n, pair.m));
    countList_->addItem(kUserItem);
}

// Gives every bar a row and selects them all. Row i stands for barItems[i], which GetSelectedBars
// and the picture rely on, so call this whenever the number of bars changes. Signals are blocked
// so that OnBarsSelected doesn't run on a half-filled list.
void CShopWallCrossBarDlg::FillBarList()
{
    const QSignalBlocker block(barList_);
    barList_->clear();
    for (int i = 0; i < cross_.barItems.GetCount(); ++i)
        barList_->addItem(QString::number(i + 1));
    barList_->selectAll();
    barList_->setEnabled(barList_->count() > 0);
}

void CShopWallCrossBarDlg::SelectAllBars()
{
    const QSignalBlocker block(barList_);
    barList_->selectAll();
}

// Row numbers are returned as they are and serve as indices into barItems.
UcArrayTemplate<int> CShopWallCrossBarDlg::GetSelectedBars() const
{
    UcArrayTemplate<int> selected;
    for (int i = 0; i < barList_->count(); ++i) {
        if (barList_->item(i)->isSelected())
            selected.Add(i);
    }
    return selected;
}

// An empty list counts as fully selected, since 0 selected equals 0 rows.
bool CShopWallCrossBarDlg::AllBarsSelected() const
{
    return GetSelectedBars().GetCount() == barList_->count();
}

// Gives the selected bars a new shape type. Lengths are derived from the bar, so when grade or
// diameter differs between the edited groups no single set of lengths fits: all six are marked as
// differing and only the type is set.
void CShopWallCrossBarDlg::SetShapeOfSelection(int type)
{
    if (cross_.bar.grade == kSpotValueDiffers || cross_.bar.diameter == kSpotValueDiffers) {
        SpotShape& shape = cross_.shape;
        for (int* length : {&shape.tl, &shape.bl, &shape.sl, &shape.sd, &shape.td, &shape.bd})
            *length = kSpotValueDiffers;
        shape.type = type;
    } else {
        cross_.ResetShape(0, type, kWallMemberKind);
    }
    cross_.ApplyItem(GetSelectedBars(), cross_.shape, true);
}

// Rebuilds the bars after their number or arrangement changed, dropping shapes set on single bars.
// The order matters: the list is refilled from the new bars, and the picture then reads its
// selection from that list.
void CShopWallCrossBarDlg::ResetBars()
{
    cross_.ResetShape(0, -1, kWallMemberKind);
    cross_.ResetItems();
    FillBarList();
    DrawPreviewPicture();
    UpdateControls();
    RequestRefresh();
}

void CShopWallCrossBarDlg::TakeUserCounts(const QString& answer)
{
    // A cancelled input arrives as an empty text and ends here too. The counts stay, but
    // UpdateControls must still run, because the list is showing "USER" and has to return to the
    // current pair.
    if (!answer.contains(u'x', Qt::CaseInsensitive)) {
        DrawPreviewPicture();
        UpdateControls();
        return;
    }
    // An answer whose sides are no numbers keeps the counts, but the list is shown again all the same.
    if (const auto counts = ParseCountAnswer(answer); counts && ApplyCountAnswer(cross_, *counts)) {
        const CountPair pair{(*counts)[0].value, (*counts)[1].value};
        InsertCountPair(countPairs_, pair);
        // The file is read again instead of storing countPairs_, which also holds the standard
        // pairs; this way only the user's own pairs are written.
        std::vector<CountPair> own = ReadCountList(countListPath_);
        InsertCountPair(own, pair);
        if (!countListPath_.isEmpty())
            WriteCountList(countListPath_, own);
    }
    TakeCounts();
}

// Except for end bars, a newly chosen pair applies to both opposite sides, ending any one-sided
// arrangement made with the side boxes. With 4 x 3 chosen, bottom and top become 4, left and right
// 3.
void CShopWallCrossBarDlg::TakeCounts()
{
    if (!cross_.IsEndBars()) {
        cross_.countTop = cross_.countBottom;
        cross_.countRight = cross_.countLeft;
    }
    ResetBars();
}

void CShopWallCrossBarDlg::OnCountChanged()
{
    const QString item = countList_->currentText();
    if (item == kUserItem) {
        CSetDlg input(InputMode::Text, LabelText("5 x 5 or @200 x @200"), FormatCurrentCounts(cross_), this);
        TakeUserCounts(input.exec() == QDialog::Accepted ? input.value.toLower() : QString());
        return;
    }
    // The first number goes along bottom and top, the second along left and right; for end bars
    // they are the count and the rows. Only bottom and left are set here, as TakeCounts copies
    // them across.
    if (const auto counts = ParseCountAnswer(item)) {
        if (cross_.IsEndBars()) {
            cross_.endCount = (*counts)[0].value;
            cross_.endRows = (*counts)[1].value;
        } else {
            cross_.countBottom = (*counts)[0].value;
            cross_.countLeft = (*counts)[1].value;
        }
    }
    TakeCounts();
}

// Gathers the shapes of the selected bars into cross_.shape, so the fields shown next describe
// that selection.
void CShopWallCrossBarDlg::OnBarsSelected()
{
    cross_.GatherItems(GetSelectedBars(), cross_.shape);
    UpdateControls();
    DrawPreviewPicture();
    ShowBarPicture();
}

// The standard pairs and the stored list are chosen from cross_, so the count list is filled again
// after the mode changes and before the bars are rebuilt.
void CShopWallCrossBarDlg::OnSingleMode()
{
    cross_.SetSingleMode(singleCheck_->isChecked());
    FillCountList();
    ResetBars();
}

void CShopWallCrossBarDlg::OnThreshold()
{
    // Threshold mode is a step added on top of the single-mode kind, so it cannot be entered from
    // any other kind.
    if (!cross_.IsSingleMode())
        return;
    if (thresholdCheck_->isChecked()) {
        cross_.kind += kThresholdStep;
        FillCountList();
        // Threshold mode offers only 2 x 1 and 1 x 1, so a 2 x 2 arrangement turns into 2 x 1
        // here.
        if (cross_.countLeft == 2) {
            cross_.countBottom = cross_.countTop = 2;
            cross_.countLeft = cross_.countRight = 1;
            DrawPreviewPicture();
        }
    } else {
        cross_.kind = static_cast<int>(WallCrossKind::Box) + kSingleModeStep;
        FillCountList();
    }
    UpdateControls();
    RequestRefresh();
}

void CShopWallCrossBarDlg::OnSideChecked()
{
    // The ticks become counts in ReadSides first; only then can the bars be rebuilt from those
    // counts.
    ReadControls(nullptr);
    ResetBars();
}

void CShopWallCrossBarDlg::OnAllCovers()
{
    OnOptionButton(allCoversCheck_);
}

// Shows the larger count of each pair of sides, because an unticked side is down to 2: bottom 4,
// top 2, left and right 3 is shown as "4 x 3". Counted bars show their number, such as "5 EA". If
// the kind or the counts differ between groups, nothing is selected.
void CShopWallCrossBarDlg::ShowCounts()
{
    countList_->setEnabled(cross_.kind != kSpotValueDiffers && !cross_.IsCountBars());
    QString text;
    if (cross_.kind == kSpotValueDiffers)
        text.clear();
    else if (cross_.IsCountBars())
        text = QStringLiteral("%1 EA").arg(cross_.face1.vertices.GetCount());
    else if (cross_.IsEndBars())
        text = PairText(cross_.endCount, cross_.endRows);
    else if (cross_.countBottom != kSpotValueDiffers && cross_.countLeft != kSpotValueDiffers)
        text = PairText(std::max(cross_.countBottom, cross_.countTop),
                        std::max(cross_.countLeft, cross_.countRight));
    if (text.isEmpty()) {
        countList_->setCurrentIndex(-1);
        return;
    }
    int index = countList_->findText(text);
    if (index < 0) {
        // A pair typed for "USER" or laid by spacing joins the list before "USER".
        const int user = countList_->findText(kUserItem);
        // Lists without "USER", as in threshold mode or for counted bars, take the new text at
        // their end.
        index = user < 0 ? countList_->count() : user;
        countList_->insertItem(index, text);
    }
    countList_->setCurrentIndex(index);
}

// A pair of side boxes appears once either side has more than 2 bars, and a side is ticked when it
// has more than 2 itself. With bottom 4 and top 2 both boxes show and only the bottom one is
// ticked.
void CShopWallCrossBarDlg::UpdateSideChecks()
{
    const bool crossing = cross_.IsCrossingBars();
    const auto show = [](QCheckBox* box, bool visible, int count) {
        box->setVisible(visible);
        box->setChecked(count > 2);
    };
    const bool rows = crossing && (cross_.countBottom > 2 || cross_.countTop > 2);
    const bool columns = crossing && (cross_.countLeft > 2 || cross_.countRight > 2);
    show(bottomCheck_, rows, cross_.countBottom);
    show(topCheck_, rows, cross_.countTop);
    show(leftCheck_, columns, cross_.countLeft);
    show(rightCheck_, columns, cross_.countRight);
}

// With one cover for all, only the C-D list stays open, as ReadCovers takes the common value from
// it; the other three show it disabled. Counted bars have every cover field disabled, and row
// spacing opens only for end bars with more than one row.
void CShopWallCrossBarDlg::UpdateCoverControls()
{
    const bool all = allCoversCheck_->isChecked();
    const bool counting = cross_.IsCountBars();
    coverBottomList_->setEditText(NumberText(cross_.cover));
    coverTopList_->setEditText(NumberText(cross_.coverTop));
    gapLeftList_->setEditText(NumberText(cross_.endGapStart));
    gapRightList_->setEditText(NumberText(cross_.endGapEnd));
    gapLeftList_->setEnabled(!all && !counting);
    gapRightList_->setEnabled(!all && !counting);
    coverTopList_->setEnabled(!counting);
    coverBottomList_->setEnabled(cross_.IsCrossingBars() && !all && !counting);
    if (all)
        coverBottomList_->setEnabled(false);
    coverTopList_->setEnabled(!counting);
    allCoversCheck_->setEnabled(!counting);
    rowSpacingList_->setEnabled(cross_.IsEndBars() && cross_.endRows > 1);
    rowSpacingList_->setEditText(NumberText(cross_.spacing));
}

// Without bars no length field is shown. Positive joint codes stand for couplers, and only they
// open the two coupler lists; end bends can be chosen only while there is no coupler and the joint
// is the same in all groups.
void CShopWallCrossBarDlg::UpdateShapeControls()
{
    const WallBarControls& c = Controls();
    const int type = cross_.shape.type;
    std::vector<QLineEdit*> shown;
    if (!cross_.barItems.IsEmpty()) {
        shown = ShapeLengthEdits(type);
    }
    ShowShapeLengths(shown);
    ShowDepthChecks(type);
    const int joint = cross_.shape.jointCode;
    ShowTristate(c.couplerCheck, joint == kSpotValueDiffers ? joint : 0, joint > 0);
    ShowTristate(c.weldCheck, joint == kSpotValueDiffers ? joint : 0, joint == kPressureWeldJoint);
    c.startCoupler->setEnabled(joint > 0);
    c.endCoupler->setEnabled(joint > 0);
    ShowTristate(c.endBendCheck, cross_.endBend, cross_.endBend != 0);
    c.endBendCheck->setEnabled(joint <= 0 && joint != kSpotValueDiffers);
}

void CShopWallCrossBarDlg::UpdateControls()
{
    // The state stays at Filling while the fields are written and goes back to Ready in the last
    // line, so an early return added in between would leave the dialog stuck in Filling.
    SetEditState(WallEditState::Filling);
    const WallBarControls& c = Controls();
    ShowFloor();
    ShowBarSizes(false);
    ShowCounts();
    UpdateSideChecks();
    UpdateCoverControls();
    const bool linked = cross_.dbLink == 1;
    c.gradeList->setEnabled(!linked);
    c.sizeList->setEnabled(!linked);
    c.markEdit->setVisible(!linked);
    wallTypeList_->setVisible(linked);
    // The mark is a text, so marks that differ between groups are held as the digits of
    // kSpotValueDiffers. The list is disabled then.
    wallTypeList_->setEnabled(cross_.mark != QString::number(kSpotValueDiffers));
    wallTypeList_->setCurrentIndex(wallTypeList_->findText(cross_.mark));
    ShowTristate(c.memberDbCheck, cross_.dbLink, linked);
    // The qualified name calls the base class version directly, bypassing any override in the
    // class of cross_.
    if (!IsEditingGroups())
        c.memberDbCheck->setEnabled(cross_.IsCountBars() && cross_.VyShopSpot::GetMemberType() != nullptr);
    const bool crossing = cross_.kind > 0 && cross_.IsCrossingBars();
    singleCheck_->setChecked(cross_.IsSingleMode() && crossing);
    singleCheck_->setEnabled(crossing);
    thresholdCheck_->setChecked(cross_.IsThresholdMode());
    thresholdCheck_->setEnabled(cross_.IsSingleMode() && crossing);
    UpdateShapeControls();
    c.lapAddList->setEditText(NumberText(cross_.lapAdd));
    ShowTristate(c.adjustCheck, cross_.shortBarAdjust, cross_.shortBarAdjust > 0);
    c.adjustList->setEnabled(cross_.shortBarAdjust > 0);
    ShowTagOptions();
    const bool counting = cross_.IsCountBars();
    c.tagMarkCheck->setEnabled(counting);
    c.shortTagCheck->setEnabled(counting);
    c.tagShapeCheck->setEnabled(counting);
    c.tagNameCheck->setEnabled(counting && cross_.shortTag != 1);
    // altPaired holds the option of keeping the bar size when the floor changes, whatever its name
    // suggests.
    ShowTristate(keepSizeCheck_, cross_.altPaired, cross_.altPaired == 1);
    keepSizeCheck_->setEnabled(!counting && cross_.kind != kSpotValueDiffers);
    SetEditState(WallEditState::Ready);
}

// Turns the side boxes back into counts. A ticked side takes the larger count of its pair and an
// unticked one falls to 2: from 4 and 2, ticking both gives 4 and 4. Unticking both gives 2 and 2,
// after which UpdateSideChecks hides the pair and a larger count has to be picked from the list.
void CShopWallCrossBarDlg::ReadSides()
{
    const auto read = [](QCheckBox* first, QCheckBox* second, int& a, int& b) {
        // Hidden boxes say nothing about the counts. Qt also reports a box as not visible while
        // its window is not shown, so the counts are left alone then as well.
        if (!first->isVisible() || !second->isVisible())
            return;
        const int n = std::max(a, b);
        a = first->isChecked() ? n : 2;
        b = second->isChecked() ? n : 2;
    };
    if (!cross_.IsCrossingBars())
        return;
    read(bottomCheck_, topCheck_, cross_.countBottom, cross_.countTop);
    read(leftCheck_, rightCheck_, cross_.countLeft, cross_.countRight);
}

// A field without a number leaves its cover unchanged, so a value that differs between groups
// survives until the user types one.
void CShopWallCrossBarDlg::ReadCovers()
{
    if (allCoversCheck_->isChecked()) {
        if (const auto all = FieldNumber(coverTopList_))
            cross_.cover = cross_.coverTop = cross_.endGapStart = cross_.endGapEnd = *all;
        return;
    }
    const std::pair<QComboBox*, int*> covers[] = {{coverBottomList_, &cross_.cover},
                                                  {coverTopList_, &cross_.coverTop},
                                                  {gapLeftList_, &cross_.endGapStart},
                                                  {gapRightList_, &cross_.endGapEnd}};
    for (const auto& [list, value] : covers) {
        if (const auto number = FieldNumber(list))
            *value = *number;
    }
}

void CShopWallCrossBarDlg::ReadMark()
{
    const WallBarControls& c = Controls();
    if (cross_.dbLink != 1) {
        // An empty field is how differing marks look, so it must not overwrite the marker for
        // them; otherwise an emptied field does clear the mark.
        if (!c.markEdit->text().isEmpty() || cross_.mark != QString::number(kSpotValueDiffers))
            cross_.mark = c.markEdit->text();
        return;
    }
    if (wallTypeList_->currentIndex() >= 0)
        cross_.mark = wallTypeList_->currentText();
    // ReadControls comes here on every pass, so the member data is looked up only when the mark or
    // the floor has changed since the last lookup. A failed lookup gives a notice and switches the
    // link off.
    if ((cross_.mark != linkedMark_ || cross_.floor != linkedFloor_) && !cross_.mark.isEmpty()) {
        linkedMark_ = cross_.mark;
        linkedFloor_ = cross_.floor;
        if (cross_.UpdateCountBarsFromMemberDb() == 0) {
            ShowMessageByCode(this, kMemberNotFoundNotice, cross_.mark, cross_.floor);
            cross_.dbLink = 0;
        }
        ShowBarPicture();
    }
}

// Takes all fields into cross_, in an order that matters: the floor and the link are read before
// ReadMark, which depends on both, and the selected bars are gathered before the length fields are
// laid over them. Mixed check boxes leave their value alone, so differences between groups are
// kept. The clicked control is needed only to decide between coupler and weld.
void CShopWallCrossBarDlg::ReadControls(QWidget* clicked)
{
    const WallBarControls& c = Controls();
    if (cross_.IsEndBars() && cross_.endRows != 0) {
        if (const auto spacing = FieldNumber(rowSpacingList_))
            cross_.spacing = *spacing;
    }
    ReadSides();
    // Kept to tell below whether the cover changed, since ReadCovers overwrites it.
    const int oldCover = cross_.cover;
    ReadCovers();
    ReadFloor();
    if (!IsMixed(c.memberDbCheck) && cross_.IsCountBars())
        cross_.dbLink = c.memberDbCheck->isChecked() ? 1 : 0;
    ReadMark();
    ReadBarSizes();
    cross_.GatherItems(GetSelectedBars(), cross_.shape);
    ReadShapeLengths();
    cross_.shape.FlipCrank();
    // For these shapes sd follows from the wall thickness, so a changed cover requires it to be
    // derived again.
    if (cross_.cover != oldCover && IsWallWidthShapeType(cross_.shape.type))
        cross_.shape.sd = cross_.GetWallThickness(true);
    // The two depth boxes switch between plain type 1 and types 18 and 12. Comparing with the type
    // as it was before allows one switch per pass; if both boxes are ticked on type 1, the beam
    // depth wins and gives 18.
    const int type = cross_.shape.type;
    if (c.beamDepthCheck->isChecked() && type == 1) {
        SetShapeOfSelection(18);
        // The beam depth comes from the floor above, and when none is found td keeps its derived
        // value. SetShapeOfSelection has already stored the shape by now, so it is the ApplyItem
        // further down that brings this td to the bars.
        if (const int depth = GetWallShopSettings().GetBeamDepth(GetFloorAbove(cross_.floor)); depth > 0)
            cross_.shape.td = depth;
    } else if (!c.beamDepthCheck->isChecked() && type == 18) {
        SetShapeOfSelection(1);
    } else if (c.depthCheck->isChecked() && type == 1) {
        SetShapeOfSelection(12);
    } else if (!c.depthCheck->isChecked() && type == 12) {
        SetShapeOfSelection(1);
    }
    const bool coupler = c.couplerCheck->checkState() == Qt::Checked;
    const bool weld = c.weldCheck->checkState() == Qt::Checked;
    // Coupler and weld exclude each other; when both are ticked, the coupler wins only if it was
    // the one clicked. A coupler alone keeps an existing positive code, so 3 stays 3, and becomes
    // 1 otherwise. With neither ticked the joint is cleared, unless a box is mixed.
    if (coupler && weld)
        cross_.shape.jointCode = clicked == c.couplerCheck ? 1 : kPressureWeldJoint;
    else if (weld)
        cross_.shape.jointCode = kPressureWeldJoint;
    else if (coupler && cross_.shape.jointCode <= 0)
        cross_.shape.jointCode = 1;
    else if (!coupler && !IsMixed(c.couplerCheck) && !IsMixed(c.weldCheck))
        cross_.shape.jointCode = 0;
    if (!IsMixed(c.endBendCheck))
        cross_.endBend = c.endBendCheck->isChecked() ? 1 : 0;
    // A joined bar has no end bend, whatever the box says, so this must follow the reading of that
    // box.
    if (coupler || weld)
        cross_.endBend = 0;
    // Stores the edited shape in the selected bars; changes made to cross_.shape after this call
    // would not reach them in this pass.
    cross_.ApplyItem(GetSelectedBars(), cross_.shape, false);
    ReadTagOptions();
    if (const auto lap = FieldNumber(c.lapAddList))
        cross_.lapAdd = *lap;
    // A ticked box without a number in its list falls back to the rounding step of the settings; 0
    // means no adjustment.
    if (!IsMixed(c.adjustCheck))
        cross_.shortBarAdjust =
            c.adjustCheck->isChecked()
                ? FieldNumber(c.adjustList)
                      .value_or(GetWallShopSettings().GetRoundingStep(RoundingGroup::WallVertical))
                : 0;
    if (cross_.IsCountBars())
        cross_.altPaired = 0;
    else if (!IsMixed(keepSizeCheck_))
        cross_.altPaired = keepSizeCheck_->isChecked() ? 1 : 0;
}

// The flags are sized by the list's rows, so after a change of bars FillBarList has to run before
// this.
void CShopWallCrossBarDlg::DrawPreviewPicture()
{
    std::vector<bool> selected(static_cast<std::size_t>(barList_->count()));
    for (int i = 0; i < barList_->count(); ++i)
        selected[static_cast<std::size_t>(i)] = barList_->item(i)->isSelected();
    picture_->setPixmap(DrawWallCrossPicture(cross_, selected, kPictureSize));
}

// With all set, tells whether every bar has a through-wall shape, otherwise whether at least one
// has. One such bar out of three gives false and true respectively; with no bars the answers are
// true and false.
bool CShopWallCrossBarDlg::AnyUShape(bool all) const
{
    int shaped = 0;
    for (int i = 0; i < cross_.barItems.GetCount(); ++i)
        shaped += IsThroughWallShapeType(cross_.barItems[i].type) ? 1 : 0;
    return all ? shaped == cross_.barItems.GetCount() : shaped > 0;
}

// A through-wall shape belongs to all bars or to none. The picker is therefore not opened if such
// a bar exists while the selection is partial or the shapes are mixed, and picking such a shape
// for part of the bars is turned down afterwards. An empty result means no change.
std::optional<int> CShopWallCrossBarDlg::PickShapeType(int page, int type)
{
    const bool partial = !AllBarsSelected();
    const auto refuse = [this] {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::CannotChangePartOfUShape));
        return std::optional<int>();
    };
    if (AnyUShape(false) && (partial || !AnyUShape(true)))
        return refuse();
    const std::optional<int> picked = WallBarDialog::PickShapeType(page, type);
    if (picked && IsThroughWallShapeType(*picked) && partial)
        return refuse();
    return picked;
}

// The last two page names differ by one letter: kAddedBar is for a full selection of crossing or
// end bars, kAddedBars for a partial selection or counted bars.
int CShopWallCrossBarDlg::GetShapePickerPage() const
{
    if (cross_.floor == kFoundationFloor && IsOneOf(cross_.shape.type, {10, 12, 15, 19}))
        return shape_page::kAddedFoundation;
    return AllBarsSelected() && !cross_.IsCountBars() ? shape_page::kAddedBar : shape_page::kAddedBars;
}

void CShopWallCrossBarDlg::SetPickedShape(int type)
{
    SetShapeOfSelection(type);
}

void CShopWallCrossBarDlg::OnOwnFloorChange()
{
    cross_.ResetShape(0, -1, kWallMemberKind);
    if (cross_.IsCountBars() && cross_.dbLink == 1)
        cross_.UpdateCountBarsFromMemberDb();
    // A new floor concerns all bars, so the shape goes to every item regardless of the selection
    // in the list.
    cross_.ApplyItem(cross_.GetAllItemIndices(), cross_.shape, true);
    cross_.ResetJointCodes();
}

// The lengths are derived again and must reach every bar, so all rows are selected before the
// selection is read. That is done with signals blocked, which is why the picture is redrawn by
// hand. A change of bar size takes the same path.
void CShopWallCrossBarDlg::OnOwnFckChange()
{
    cross_.ResetShape(0, -1, kWallMemberKind);
    SelectAllBars();
    cross_.ApplyItem(GetSelectedBars(), cross_.shape, true);
    DrawPreviewPicture();
}

void CShopWallCrossBarDlg::OnOwnBarSizeChange(bool)
{
    OnOwnFckChange();
}

bool CShopWallCrossBarDlg::OnOwnOption(QWidget* option)
{
    const WallBarControls& c = Controls();
    if (option == c.couplerCheck || option == c.weldCheck) {
        // A changed joint type makes the old codes invalid, so they are reset; true tells the
        // caller that the option was dealt with here.
        cross_.ResetJointCodes();
        return true;
    }
    return WallBarDialog::OnOwnOption(option);
}

bool CShopWallCrossBarDlg::TakeMemberData()
{
    cross_.dbLink = 1;
    // Remembering the pair keeps the next ReadMark from repeating the same lookup. If nothing is
    // found the link is taken back and false returned.
    linkedMark_ = cross_.mark;
    linkedFloor_ = cross_.floor;
    if (cross_.UpdateCountBarsFromMemberDb() != 0)
        return true;
    cross_.dbLink = 0;
    return false;
}

void CShopWallCrossBarDlg::RedrawPreview(bool final)
{
    RedrawSpotPreview(cross_, final);
}

// Runs the checks before saving anything, so a refusal leaves the shape defaults untouched. A
// storey height that differs between groups passes, a plain zero or negative one puts the user
// back in the field, and an unregistered bar size only needs a yes.
bool CShopWallCrossBarDlg::CommitEdit()
{
    if (cross_.storeyHeight != kSpotValueDiffers && cross_.storeyHeight <= 0) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SetStoreyHeight));
        Controls().storeyEdit->selectAll();
        Controls().storeyEdit->setFocus();
        return false;
    }
    if (!GetWallShopSettings().IsGradeAllowed(cross_.bar, MemberKind::Wall, 0) &&
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::UnregisteredBarSize)))
        return false;
    for (int i = 0; i < cross_.barItems.GetCount(); ++i) {
        if (cross_.barItems[i].type == static_cast<int>(SpotShapeType::Cranked))
            SaveShapeDefault(cross_.barItems[i]);
    }
    return true;
}

void CShopWallCrossBarDlg::RestoreGroups()
{
    cross_.RegenerateSelection(GetLink(), static_cast<int>(RegenerateMode::Cancel), nullptr);
}

bool CShopWallCrossBarDlg::SaveSettings() const
{
    // Edited groups keep the settings of new drawings as they were.
    if (IsEditingGroups())
        return false;
    return cross_.SaveSettings(GetSettingsPath(), GetSettingsTag());
}

// Loads the selected groups for editing and shows the dialog only if they could be read. The title
// is set after reading because the kind comes from the groups.
bool CShopWallCrossBarDlg::EditSelection()
{
    UcEntList picked = TakeCommandSelection();
    if (!cross_.ReadSelection(GetLink(), picked, 1)) {
        TellNoGroupRead();
        return false;
    }
    SetEditMode(static_cast<int>(cross_.groups.size()));
    setWindowTitle(CaptionOf(cross_));
    SendDrawingEnv(GetLink());
    // Remembers the drawing's last entity before the dialog is shown; the destructor passes this
    // handle to ErasePreview.
    if (const auto last = GetLastEnt(GetLink()))
        cross_.markerHandle = *last;
    ShowOverCad();
    return true;
}

} // namespace kestrane

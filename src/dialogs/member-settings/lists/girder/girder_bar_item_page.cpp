/*
 * Lets the user list, add, remove and reshape the bar items of one girder type, and edits that
 * type in place. Fill builds the grid and with it rowItems_, which maps each grid row to an index
 * in the type's bars; the handlers go from the selected row through that map to the item. A
 * handler changes the item first, then rewrites its row or refills the grid, and ends by telling
 * the owner through Changed. The flag filling_ marks updates made by the code, so that the signals
 * they raise are not taken for entries by the user.
 */
#include "dialogs/member-settings/lists/girder/girder_bar_item_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "dialogs/pickers/shape_pictures.h"
#include "platform/strings.h"
#include "rebar/bar_table.h"
#include "rebar/shape_codes.h"
#include "settings/std_bar_type_table.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace kestrane {

namespace {

using namespace bar_letter;

// Segments count from 1 and the dimension columns start at kFirstDimension, which is 3, so segment
// n stands in column 3 + n - 1: segment 2 is in column 4, titled "B".
enum ItemColumn { kNumberColumn, kNameColumn, kPositionColumn, kFirstDimension };
constexpr int kDimensionCount = 4;

const QColor kLockedBack(0xEE, 0xEE, 0xEE);
const QColor kDerivedText(0x50, 0x50, 0x50);
const QColor kUserText(Qt::black);

/// Width-fixing and cross ties hang on one of a few layers.
constexpr int kLayerReferenceCount = 6;
// AddWidthBar takes a new bar out again when its height is below this.
constexpr int kLeastWidthBarHeight = 10;
constexpr int kWidthBarHeightSegment = 2;
const QString kCountPrefix = u"N="_s;
/// The count after "N=", a whole number; its sign is dropped and 0 asks for one.
constexpr NumberRule kCountRule = number_rules::kAnyWhole;
/// A typed spacing; 0, or an empty text, lays none.
constexpr NumberRule kSpacingRule = MayBeEmpty(Whole(number_rules::kNotNegative));
// Must begin with kCountPrefix: SpacingText writes this form into the box, and OnSpacingEntered
// tells a count from a spacing by that prefix.
const QString kCountFormat = u"N=%1"_s;
// Shares the prefix "N=" so that choosing it leads to the count branch of OnSpacingEntered;
// ReadCount tests for it before it parses, as the rest of the text is no number.
const QString kCountEntry = u"N=개수지정"_s;
constexpr int kListedSpacingFirst = 1000;
constexpr int kListedSpacingLast = 1500;
constexpr int kListedSpacingStep = 100;
/// Lets the grid settle after rows were deleted, before one is selected again.
constexpr int kSettleMilliseconds = 100;
const QSize kShapePictureSize(96, 48);
// Relative to the top left corner of the shape button: the picker opens 5 pixels to its left and
// 372 above.
const QPoint kPickerOffset(-5, -372);

// The values double as menu ids, so ShowAddMenu can cast the chosen id straight back once it has
// ruled out ids below kFirstMenuId.
enum class AddCommand { YL = kFirstMenuId, YB, ToYB, TopWidthBar, BottomWidthBar };

/// A closed stirrup needs no cap bar, whose items then stay out of the list.
bool CoversCapBar(const MbGirderType& type)
{
    // Without a main stirrup nothing covers the cap bar, and its items stay listed.
    const std::optional<int> stirrup = type.bars.FindByType(kMain);
    if (!stirrup)
        return false;
    const SectionBarItem& item = type.bars[*stirrup];
    return item.IsShape4405Or4406() || item.IsShape3401Group();
}

// ShowRow locks the dimension cells of such a bar, even on an editable page.
bool IsStraightWidthBar(const SectionBarItem& item)
{
    return item.IsWidthFixing() && item.shapeCode == kShapeStraight;
}

/// The zones that a type's arrangement offers: the whole girder, then its parts.
int ZoneCountOf(const MbGirderType& type)
{
    // RefreshPositions lists this many zones from 0 upwards, and the list index is stored as the
    // item's zone. A type with two positions gets 3 entries, zones 0 to 2.
    switch (type.GetPositionCount()) {
    case 1: return 1;
    case 2: return 3;
    default: return 5;
    }
}

/// The value that the reference list shows: a layer for width-fixing bars, else the first main bar.
int ReferenceOf(const SectionBarItem& item)
{
    // Both values count from 0 and serve as an index into the reference list, whose entries begin
    // at "1": a stored 2 selects the entry "3".
    return item.IsWidthFixing() ? item.to : item.from;
}

/// The count of a text that begins with "N=": 0 for the list's entry or nothing after it, which asks
/// for one; nothing for a text that is no whole number.
std::optional<int> ReadCount(const QString& text)
{
    // "N= 12" leaves "12" here, while "N=" leaves nothing and so gives 0.
    const QStringView typed = QStringView(text).mid(kCountPrefix.size()).trimmed();
    if (text == kCountEntry || typed.isEmpty())
        return 0;
    if (const std::optional<double> count = ReadNumber(typed, kCountRule))
        return static_cast<int>(*count);
    return std::nullopt;
}

// One number holds either meaning: above 0 it is a spacing, otherwise a count with its sign
// turned. 1200 gives "1200" and -8 gives "N=8".
QString SpacingText(int spacing)
{
    return spacing > 0 ? QString::number(spacing) : kCountFormat.arg(-spacing);
}

} // namespace

CSetMbGirderSub2Dlg::CSetMbGirderSub2Dlg(CSetMbGirderDlg& owner)
    : owner_(owner),
      grid_(Make<KtGridCtrl>("barItemGrid")),
      addBar_(MakeButton("addBarButton", u"보강근 추가"_s)),
      deleteBar_(MakeButton("deleteBarButton", u"보강근 삭제"_s)),
      recompute_(MakeButton("recomputeButton", u"형상/길이"_s)),
      shape_(MakeButton("shapeButton", {})),
      reference_(MakeList("referenceBar")),
      position_(MakeList("barPosition")),
      spacing_(Editable(MakeList("widthBarSpacing"))),
      spacingLabel_(MakeLabel("widthBarSpacingLabel", u"배근간격 :"_s)),
      spacingUnit_(MakeLabel("widthBarSpacingUnit", u"mm"_s)),
      diameter_(MakeList("widthBarDiameter", GetBarTable().FillDiameterList()))
{
    grid_->CreateGrid({{u"No"_s, 30}, {u"타입"_s, 90}, {u"배근부위"_s, 79}, {u"A"_s, 44}, {u"B"_s, 44},
                       {u"C"_s, 44}, {u"D"_s, 44}});
    grid_->SetEditable(true);
    for (int col = kFirstDimension; col < kFirstDimension + kDimensionCount; ++col)
        grid_->SetColumnNumberRule(col, MayBeEmpty(Whole(number_rules::kNotNegative)));
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    // The width repeats the column widths given above: 30 + 90 + 79 + 4 * 44 = 375, plus 24 to
    // spare. The horizontal scroll bar is hidden, so a wider column needs a change here as well.
    grid_->setMinimumSize(30 + 90 + 79 + kDimensionCount * 44 + 24, 160);
    for (int spacing = kListedSpacingFirst; spacing <= kListedSpacingLast; spacing += kListedSpacingStep)
        spacing_->addItem(QString::number(spacing));
    spacing_->addItem(kCountEntry);
    // A combo box selects its first entry when it is filled; with no item shown, both boxes must
    // stay blank.
    spacing_->setCurrentIndex(-1);
    diameter_->setCurrentIndex(-1);
    shape_->setMinimumSize(kShapePictureSize + QSize(8, 8));
    shape_->setIconSize(kShapePictureSize);
    shape_->setToolTip(u"형상"_s);
    setLayout(Column({Grow(grid_), Row({addBar_, deleteBar_, recompute_, Stretch()}), MakeControls()}));
    Connect();
}

QLayout* CSetMbGirderSub2Dlg::MakeControls()
{
    return Row({shape_, Form({{u"기준점 :"_s, reference_},
                              {u"배근부위 :"_s, position_},
                              {spacingLabel_, spacing_, spacingUnit_},
                              {u"규격 :"_s, diameter_}}),
                Stretch()});
}

// The combo boxes are connected by activated, which Qt emits for a choice by the user and not for
// setCurrentIndex, so showing an item does not write it back.
void CSetMbGirderSub2Dlg::Connect()
{
    // While Fill deletes and adds rows, the selection changes at moments when rowItems_ does not
    // match the grid, so those signals are passed over; Fill calls ShowSelected itself at its end.
    connect(grid_, &GridView::SelectionChanged, this, [this] {
        if (filling_)
            return;
        ShowSelected();
        owner_.RedrawPreview();
    });
    connect(grid_, &GridView::CellEdited, this, &CSetMbGirderSub2Dlg::OnCellEdited);
    connect(grid_, &GridView::DeletePressed, this, &CSetMbGirderSub2Dlg::DeleteSelected);
    connect(addBar_, &QPushButton::clicked, this, &CSetMbGirderSub2Dlg::ShowAddMenu);
    connect(deleteBar_, &QPushButton::clicked, this, &CSetMbGirderSub2Dlg::DeleteSelected);
    connect(recompute_, &QPushButton::clicked, this, &CSetMbGirderSub2Dlg::Recompute);
    connect(shape_, &QPushButton::clicked, this, &CSetMbGirderSub2Dlg::ChooseShape);
    connect(reference_, &QComboBox::activated, this, &CSetMbGirderSub2Dlg::OnReferenceChosen);
    connect(position_, &QComboBox::activated, this, &CSetMbGirderSub2Dlg::OnPositionChosen);
    // By default Return would add the typed text to the list as a new entry.
    spacing_->setInsertPolicy(QComboBox::NoInsert);
    // Completing "N" to the count entry would ask for a count while the user is still typing.
    spacing_->setCompleter(nullptr);
    connect(spacing_, &QComboBox::activated, this, &CSetMbGirderSub2Dlg::OnSpacingEntered);
    connect(spacing_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Only what the user typed; a shown value that the line takes back is no entry.
        if (spacing_->lineEdit()->isModified())
            OnSpacingEntered();
    });
    connect(diameter_, &QComboBox::activated, this, &CSetMbGirderSub2Dlg::OnDiameterChosen);
}

// The rows.

void CSetMbGirderSub2Dlg::Fill()
{
    // Needed after items are added or removed, or after cap bars become covered or uncovered,
    // because rowItems_ holds plain indexes. With four items of which item 2 is a hidden cap bar,
    // rowItems_ becomes 0, 1, 3 and grid row 3 shows item 3. Row 0 is the heading.
    filling_ = true;
    grid_->DeleteNonFixedRows();
    rowItems_.clear();
    if (type_) {
        const bool hideCaps = CoversCapBar(*type_);
        for (int index = 0; index < type_->bars.GetCount(); ++index) {
            if (!(hideCaps && type_->bars[index].letter == kCap))
                rowItems_.push_back(index);
        }
    }
    grid_->SetRowCount(static_cast<int>(rowItems_.size()) + 1);
    for (int row = 1; row <= static_cast<int>(rowItems_.size()); ++row)
        ShowRow(row);
    grid_->SelectRow(0, false);
    filling_ = false;
    ShowSelected();
}

// Writes cells without guarding itself: the caller sets filling_ around it, or uses RewriteRow,
// which does.
void CSetMbGirderSub2Dlg::ShowRow(int row)
{
    const SectionBarItem& item = type_->bars[rowItems_[row - 1]];
    const int values = item.segments.GetCount();
    grid_->PutText(row, kNumberColumn, QString::number(row));
    grid_->PutText(row, kNameColumn, item.GetBarName(MemberKind::Girder));
    grid_->PutText(row, kPositionColumn, type_->GetZoneTitle(item.zone));
    for (int col = kNumberColumn; col < kFirstDimension; ++col)
        grid_->SetCellEditable(row, col, false, kLockedBack);
    for (int n = 1; n <= kDimensionCount; ++n) {
        const int col = kFirstDimension + n - 1;
        const bool present = n <= values;
        const int value = item.GetSegment(n);
        grid_->PutText(row, col, present ? QString::number(std::abs(value)) : QString());
        // A cell is open when the page is editable, the item has that segment and the bar is not a
        // straight width-fixing bar.
        const bool editable = editable_ && present && !IsStraightWidthBar(item);
        grid_->SetCellEditable(row, col, editable, kLockedBack);
        // The sign tells where a length comes from: the cell shows 350 for both 350 and -350, but
        // the negative one, like an unset length, appears in the colour for derived values.
        // OnCellEdited stores what the user types as a positive number.
        const bool entered = present && value >= 0 && value != kUnsetLength;
        grid_->SetCellColors(row, col, editable ? QColor() : kLockedBack, entered ? kUserText : kDerivedText);
        grid_->SetCellFont(row, col, -1, entered);
    }
}

// Returns indexes into the type's bars, not grid rows, in ascending order. DeleteSelected relies
// on that order when it removes from the back.
std::vector<int> CSetMbGirderSub2Dlg::SelectedItems() const
{
    std::vector<int> items;
    for (const int row : grid_->GetSelectedRows()) {
        if (row >= 1 && row <= static_cast<int>(rowItems_.size()))
            items.push_back(rowItems_[row - 1]);
    }
    std::ranges::sort(items);
    return items;
}

// Null when no row or more than one is selected, or without a type. The pointer leads into the
// type's own list, so fetch it again after items were added or removed.
SectionBarItem* CSetMbGirderSub2Dlg::SelectedItem()
{
    const std::vector<int> items = SelectedItems();
    return type_ && items.size() == 1 ? &type_->bars[items.front()] : nullptr;
}

// Returns 0, the heading row, for an item that the grid does not show, such as a covered cap bar;
// SelectItem reads that as nothing to select.
int CSetMbGirderSub2Dlg::RowOfItem(int index) const
{
    const auto found = std::ranges::find(rowItems_, index);
    return found == rowItems_.end() ? 0 : static_cast<int>(found - rowItems_.begin()) + 1;
}

void CSetMbGirderSub2Dlg::SelectItem(int index)
{
    if (const int row = RowOfItem(index)) {
        grid_->SelectRow(row);
        grid_->EnsureVisible(row, kNumberColumn);
    }
    ShowSelected();
}

// Fits when just the values of one item changed. It leaves the controls below the grid alone; a
// caller that needs those renewed calls ShowSelected too.
void CSetMbGirderSub2Dlg::RewriteRow(int row)
{
    filling_ = true;
    ShowRow(row);
    filling_ = false;
}

// Comes last in each edit, when the item and the grid already hold the new values.
void CSetMbGirderSub2Dlg::Changed()
{
    owner_.TypeChanged(false);
}

// The controls of the selected item.

void CSetMbGirderSub2Dlg::ShowSelected()
{
    // Leaves filling_ false at the end whatever it was before, so call it after guarded work and
    // not in the middle of it.
    filling_ = true;
    const SectionBarItem* item = SelectedItem();
    const bool oneRow = item != nullptr;
    const bool editing = editable_ && oneRow;
    FillReferenceList(item);
    reference_->setEnabled(editing && !item->IsHoop());
    position_->setEnabled(editing && !item->IsHoop());
    shape_->setIcon(item ? QIcon(RenderShapePicture(item->shapeCode, kShapePictureSize)) : QIcon());
    shape_->setEnabled(type_ != nullptr);
    // A hoop has no reference bar or zone to choose here: both lists stay blank and disabled, as
    // they do when no single item is selected.
    if (!item || item->IsHoop()) {
        reference_->setCurrentIndex(-1);
        position_->setCurrentIndex(-1);
    } else {
        reference_->setCurrentIndex(ReferenceOf(*item));
        position_->setCurrentIndex(item->zone);
    }
    ShowWidthFixing(item, oneRow);
    EnableButtons();
    filling_ = false;
}

// Must run before the current entry is set, since clearing the list drops it. Items that hang on a
// layer get the fixed layer count; the others get one entry per bar of the first top row, so 5
// bars there give "1" to "5".
void CSetMbGirderSub2Dlg::FillReferenceList(const SectionBarItem* item)
{
    reference_->clear();
    if (!item || item->IsHoop() || !type_)
        return;
    const bool layered = item->letter == kWidthBar || item->letter == kTieX;
    const int count = layered ? kLayerReferenceCount : type_->GetRowMaxCount(kTopRow1);
    for (int bar = 1; bar <= count; ++bar)
        reference_->addItem(QString::number(bar));
}

void CSetMbGirderSub2Dlg::ShowWidthFixing(const SectionBarItem* item, bool oneRow)
{
    const bool widthFixing = item && item->IsWidthFixing();
    for (QWidget* control : std::initializer_list<QWidget*>{spacing_, spacingLabel_, spacingUnit_})
        control->setEnabled(widthFixing && oneRow && editable_);
    diameter_->setEnabled(widthFixing && editable_);
    // Blanked first, so that no value of the item shown before remains when the new one is not
    // width-fixing or has no diameter.
    spacing_->setCurrentIndex(-1);
    spacing_->setEditText({});
    diameter_->setCurrentIndex(-1);
    if (!widthFixing)
        return;
    SelectComboString(spacing_, SpacingText(item->spacing), ComboSelect::Yes, ComboMatch::Exact);
    if (item->diameter > 0)
        SelectComboString(diameter_, QString::number(item->diameter), ComboSelect::Yes, ComboMatch::Exact);
}

void CSetMbGirderSub2Dlg::EnableButtons()
{
    const bool editing = editable_ && type_;
    // The test of editing comes first because it covers a missing type, which the second half
    // would dereference.
    addBar_->setEnabled(editing && !type_->IsLintel());
    const std::vector<int> selected = SelectedItems();
    // One item that is no hoop is enough, because DeleteSelected leaves out the hoops in a mixed
    // selection.
    deleteBar_->setEnabled(editing && std::ranges::any_of(selected, [this](int index) {
                               return !type_->bars[index].IsHoop();
                           }));
    recompute_->setEnabled(editing);
}

void CSetMbGirderSub2Dlg::SetEditable(bool editable)
{
    editable_ = editable;
    filling_ = true;
    // Whether a cell can be edited is set cell by cell, so each row is written again; the rows
    // themselves stay, and rowItems_ remains valid.
    for (int row = 1; type_ && row <= static_cast<int>(rowItems_.size()); ++row)
        ShowRow(row);
    filling_ = false;
    ShowSelected();
}

void CSetMbGirderSub2Dlg::RefreshPositions()
{
    // A type that has no main stirrup yet gets its stirrup items updated before they are listed. A
    // read-only page leaves the type as it is.
    if (type_ && editable_ && !type_->bars.FindByType(kMain)) {
        type_->UpdateStirrupItems(owner_.Settings(), false, true);
        Fill();
    }
    const int selected = position_->currentIndex();
    position_->clear();
    for (int zone = 0; type_ && zone < ZoneCountOf(*type_); ++zone)
        position_->addItem(type_->GetZoneTitle(zone));
    // The chosen entry is kept if the new list still has it. Going from five zones to three, index
    // 4 is out of range and the box becomes blank, while index 2 stays.
    position_->setCurrentIndex(selected < position_->count() ? selected : -1);
}

// Adding and removing items.

void CSetMbGirderSub2Dlg::ShowAddMenu()
{
    if (!editable_ || !type_ || type_->IsLintel())
        return;
    const std::vector<int> selected = SelectedItems();
    // Merging needs exactly two ties with the letter kTieY that lie in the same zone.
    const bool mergeable = selected.size() == 2 && type_->bars[selected[0]].letter == kTieY &&
                           type_->bars[selected[1]].letter == kTieY &&
                           type_->bars[selected[0]].zone == type_->bars[selected[1]].zone;
    // A command that does not apply keeps its line in the menu but gets its id negated.
    const auto offer = [](AddCommand command, bool enabled) {
        return enabled ? static_cast<int>(command) : -static_cast<int>(command);
    };
    const QStringList items{u"=== 보강근 추가 ===="_s, u" YL 보강근 추가"_s,           u" YB 보강근 추가"_s,
                            u" YB 보강근으로 변경"_s,  u" W 폭고정근 추가 (상부)"_s, u" W 폭고정근 추가 (하부)"_s};
    const QList<int> ids{-1,
                         offer(AddCommand::YL, true),
                         offer(AddCommand::YB, true),
                         offer(AddCommand::ToYB, mergeable),
                         offer(AddCommand::TopWidthBar, type_->GetRowMaxCount(kTopRow2) > 0),
                         offer(AddCommand::BottomWidthBar, type_->GetRowMaxCount(kBottomRow2) > 0)};
    const int chosen = ShowPopupMenu(this, items, ids, mapToGlobal(rect().center()));
    // Covers a closed menu as well as a type without a main stirrup, to which nothing is added.
    if (chosen < kFirstMenuId || !type_->bars.FindByType(kMain))
        return;
    const StdSettingsDB& settings = owner_.Settings();
    switch (static_cast<AddCommand>(chosen)) {
    case AddCommand::YL: AddItem(type_->AddVerticalTie(settings)); break;
    case AddCommand::YB: AddItem(type_->AddUBar(settings)); break;
    case AddCommand::ToYB: MergeToUBar(); break;
    case AddCommand::TopWidthBar: AddWidthBar(true); break;
    case AddCommand::BottomWidthBar: AddWidthBar(false); break;
    }
}

// The grid must be refilled before the selection, because SelectItem looks the new index up in
// rowItems_.
void CSetMbGirderSub2Dlg::AddItem(int index)
{
    Fill();
    SelectItem(index);
    Changed();
}

// The bar is added before the user is asked, so that its computed height can stand in the input
// box as the proposal. Cancelling, or a height below 10, takes it out again, and the grid has not
// shown it by then. An entry of 350 is stored as -350 and therefore shows as a derived value; an
// entry of 8 is dropped.
void CSetMbGirderSub2Dlg::AddWidthBar(bool top)
{
    const int index = type_->AddWidthBar(owner_.Settings(), kWidthBar, top, WidthBarForm::Bent, 0);
    SectionBarItem& item = type_->bars[index];
    CSetDlg input(InputMode::Text, u"B값 (높이)"_s,
                  QString::number(std::abs(item.GetSegment(kWidthBarHeightSegment))), this);
    input.number = Whole(number_rules::kLength);
    if (input.exec() == QDialog::Accepted) {
        item.SetSegment(kWidthBarHeightSegment, -ParseInt(input.value));
        if (std::abs(item.GetSegment(kWidthBarHeightSegment)) >= kLeastWidthBarHeight) {
            AddItem(index);
            return;
        }
    }
    type_->bars.RemoveAt(index);
}

void CSetMbGirderSub2Dlg::MergeToUBar()
{
    const std::vector<int> selected = SelectedItems();
    if (selected.size() != 2)
        return;
    // No result means that the two ties were not merged; the grid then stays as it is and the
    // owner is not told.
    if (const std::optional<int> merged = type_->MergeTiesToUBar(owner_.Settings(), selected[0], selected[1]))
        AddItem(*merged);
}

void CSetMbGirderSub2Dlg::DeleteSelected()
{
    if (!editable_ || !type_)
        return;
    std::vector<int> doomed;
    for (const int index : SelectedItems()) {
        if (!type_->bars[index].IsHoop())
            doomed.push_back(index);
    }
    if (doomed.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Taken before the items go, as Fill renumbers the rows.
    const int firstRow = RowOfItem(doomed.front());
    // Goes from the last index to the first, because each removal moves the later items down: with
    // 2 and 5 to delete, removing 2 first would turn 5 into 4.
    for (auto index = doomed.rbegin(); index != doomed.rend(); ++index)
        type_->bars.RemoveAt(*index);
    Fill();
    QElapsedTimer settling;
    settling.start();
    // Handlers can run in this loop; Fill has already brought rowItems_ in line with the shortened
    // list.
    while (settling.elapsed() < kSettleMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMilliseconds);
    // Selects the row above the first deleted one: if rows 4 and 5 went, min(3, size) - 1 is 2,
    // and rowItems_[2] belongs to row 3. If row 1 was among them, there is no row above to select.
    if (firstRow > 1)
        SelectItem(rowItems_[std::min(firstRow - 1, static_cast<int>(rowItems_.size())) - 1]);
    Changed();
}

// Changing the selected item.

void CSetMbGirderSub2Dlg::ChooseShape()
{
    SectionBarItem* item = SelectedItem();
    if (!editable_ || !item)
        return;
    UcArrayTemplate<int> allowed = StdBarTypeRow{MemberKind::Girder, item->letter, type_->kind}.ListAllowedTypes();
    // A width bar may be straight even when the settings table does not list that shape for it.
    if (item->letter == kWidthBar && !allowed.Contains(kShapeStraight))
        allowed.Add(kShapeStraight);
    if (allowed.IsEmpty())
        return;
    CBarTypeDlg picker(this);
    for (const int code : allowed)
        picker.AddPicture(RenderShapePicture(code, kShapePictureSize), code);
    picker.position = shape_->mapToGlobal(QPoint(0, 0)) + kPickerOffset;
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    // Kept as an index because the update below can change the number of items, after which the
    // pointer may no longer lead to this one.
    const int index = SelectedItems().front();
    const int itemsBefore = type_->bars.GetCount();
    const bool coveredBefore = CoversCapBar(*type_);
    item->shapeCode = picker.chosen;
    // Changing the main stirrup between a closed and an open shape hides or reveals the cap bars.
    // Its segments are then cleared before the update, and the whole grid has to be refilled even
    // if the number of items stays the same.
    const bool coverChanged = CoversCapBar(*type_) != coveredBefore;
    if (coverChanged)
        item->segments.RemoveAll();
    type_->UpdateStirrupItems(owner_.Settings(), false, !coverChanged);
    if (type_->bars.GetCount() == itemsBefore && !coverChanged) {
        RewriteRow(RowOfItem(index));
        ShowSelected();
    } else {
        Fill();
        // The list may have become shorter: index 6 with 5 items left selects item 4.
        SelectItem(std::min(index, type_->bars.GetCount() - 1));
    }
    Changed();
}

void CSetMbGirderSub2Dlg::Recompute()
{
    if (!editable_ || !type_ ||
        !AskYesNo(this, u"형상/길이 재갱신"_s, GetMessageText(Message::ResetAllToDefaults)))
        return;
    // The second argument is true here and false in the other calls of this method on the page,
    // which is why the user has to confirm first.
    type_->UpdateStirrupItems(owner_.Settings(), true, true);
    Fill();
    Changed();
}

void CSetMbGirderSub2Dlg::OnReferenceChosen()
{
    SectionBarItem* item = SelectedItem();
    if (filling_ || !item || item->IsHoop())
        return;
    const int chosen = reference_->currentIndex();
    // The layer of a width bar is its "to" value, the one that ReferenceOf shows. The height is
    // set from the new layer before the lengths are updated.
    if (item->letter == kWidthBar) {
        item->to = chosen;
        type_->SetItemHeightByRows(owner_.Settings(), *item);
        type_->UpdateItemLengths(owner_.Settings(), *item, false, true);
    } else if (item->letter == kWidthTie) {
        item->from = chosen;
        item->to = chosen;
        type_->UpdateItemLengths(owner_.Settings(), *item, false, true);
    } else {
        // Moves the bar and keeps its reach: from 1 to 3 with index 2 chosen becomes 2 to 4. "to"
        // has to change first, as the step is measured from the old "from".
        item->to += chosen - item->from;
        item->from = chosen;
    }
    RewriteRow(RowOfItem(SelectedItems().front()));
    Changed();
}

void CSetMbGirderSub2Dlg::OnPositionChosen()
{
    SectionBarItem* item = SelectedItem();
    // An index of -1 means no entry, and it must not be stored as a zone.
    if (filling_ || !item || item->IsHoop() || position_->currentIndex() < 0)
        return;
    item->zone = position_->currentIndex();
    RewriteRow(RowOfItem(SelectedItems().front()));
    Changed();
}

// Stores a spacing as a positive number and a count as a negative one: "1200" gives 1200, "N=8"
// and "N=-8" both give -8, and an empty text gives 0. A text that cannot be read is refused and
// leaves the item unchanged.
void CSetMbGirderSub2Dlg::OnSpacingEntered()
{
    SectionBarItem* item = SelectedItem();
    if (filling_ || !item || !item->IsWidthFixing() || !editable_)
        return;
    const QString text = spacing_->currentText().trimmed();
    int value = item->spacing;
    if (text.startsWith(kCountPrefix)) {
        const std::optional<int> count = ReadCount(text);
        if (!count) {
            RefuseSpacing(number_rules::kCount);
            return;
        }
        if (*count != 0) {
            value = -std::abs(*count);
        } else {
            // The dialog takes the focus from the line, which makes it report a finished edit
            // while its text still counts as modified; the flag stops that second call.
            filling_ = true;
            CSetDlg input(InputMode::Text, u"배근개수"_s, {}, this);
            input.number = number_rules::kCount;
            const bool accepted = input.exec() == QDialog::Accepted;
            filling_ = false;
            // Cancelling, or a count of 0, keeps the spacing that the item had.
            if (accepted && ParseInt(input.value) > 0)
                value = -ParseInt(input.value);
        }
    } else if (text.isEmpty()) {
        value = 0;
    } else if (const std::optional<double> spacing = ReadNumber(text, kSpacingRule)) {
        value = static_cast<int>(*spacing);
    } else {
        RefuseSpacing(kSpacingRule);
        return;
    }
    const bool changed = value != item->spacing;
    item->spacing = value;
    filling_ = true;
    // Writes the stored value back in its standard form, so a cancelled prompt shows the earlier
    // value again and not the list's entry for asking.
    SelectComboString(spacing_, SpacingText(value), ComboSelect::Yes, ComboMatch::Exact);
    // Without this, leaving the field later would pass the same text through this method again.
    spacing_->lineEdit()->setModified(false);
    filling_ = false;
    if (changed)
        Changed();
}

void CSetMbGirderSub2Dlg::RefuseSpacing(const NumberRule& rule)
{
    // Return both finishes the edit and activates the entry: the text is refused once.
    spacing_->lineEdit()->setModified(false);
    RefuseNumberField(spacing_, rule);
}

void CSetMbGirderSub2Dlg::OnDiameterChosen()
{
    if (filling_ || !editable_)
        return;
    const int diameter = ParseInt(diameter_->currentText());
    bool changed = false;
    // Goes over the whole selection but skips bars that are not width-fixing or already have this
    // size, so the owner is told once at most, and not for choosing the same size again.
    for (const int index : SelectedItems()) {
        SectionBarItem& item = type_->bars[index];
        if (item.IsWidthFixing() && item.diameter != diameter) {
            item.diameter = diameter;
            changed = true;
        }
    }
    if (changed)
        Changed();
}

void CSetMbGirderSub2Dlg::OnCellEdited(int row, int col)
{
    if (filling_ || !type_ || row < 1 || row > static_cast<int>(rowItems_.size()) || col < kFirstDimension)
        return;
    SectionBarItem& item = type_->bars[rowItems_[row - 1]];
    const int n = col - kFirstDimension + 1;
    const int typed = ParseInt(grid_->GetItemText(row, col).trimmed());
    // Compared without the sign, so confirming a shown 350 that is stored as -350 leaves it
    // derived, while typing 400 stores 400 as the user's own. A column beyond the item's segments
    // takes nothing.
    const bool changed = n <= item.segments.GetCount() && typed != std::abs(item.GetSegment(n));
    if (changed)
        item.SetSegment(n, typed);
    // Also done when nothing changed, so that the cell shows the stored value again whatever was
    // typed.
    RewriteRow(row);
    if (changed)
        Changed();
}

} // namespace kestrane

/*
 * Shows the hoops and ties of one column type in a grid and writes the user's edits straight into
 * that type. Binding only stores the pointers; filling then builds missing items, rewrites the
 * grid and the bar lists, and ends in the selection handler, which sets the fields and buttons for
 * the selected item. Commands that change the set of items call the shared tie functions, fill
 * again, restore a selection and emit Changed. Grid row r stands for item r - 1, and one flag
 * keeps the page's own writes from being taken for user edits.
 */
#include "dialogs/member-settings/lists/column/column_stirrup_page.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/column/column_hoop_pictures.h"
#include "dialogs/member-settings/lists/column/column_stirrup_shape.h"
#include "platform/strings.h"
#include "schedule/column_ties.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace kestrane {
namespace {

// The order matches the columns given to CreateGrid and the texts in ShowRow; the dimension
// columns must stay last, because segment numbers are worked out from kFirstDimension.
enum StirrupColumn { kNumberColumn, kNameColumn, kZoneColumn, kFirstDimension };
constexpr int kDimensions = 4;
const QString kAuto = u"Auto"_s;
const QColor kAutoText(0x80, 0x80, 0x80);
const QColor kLockedBack(0xEE, 0xEE, 0xEE);

// The values become menu ids by adding kFirstMenuId and are cast back after the choice, so the
// order here need not follow the menu's.
enum class TieCommand { XL, YL, XY, YB, XB, Split, Merge };

QString DimensionText(int value)
{
    // The sign is dropped because a negative length only marks one that was worked out: -350 reads
    // 350, and its grey colour tells the difference.
    return value == kUnsetLength ? kAuto : QString::number(std::abs(value));
}

/// The bars that a circle's cross ties join: 2 x 2 below 16 bars, 3 x 2 up to then, else 4 x 2.
QString ProposedCrossTies(const MbColumnType& type)
{
    if (type.IsBox())
        return u"2 X 2"_s;
    const int bars = type.GetTotalBarCount();
    // So 8 bars propose 2 x 2, 12 bars 3 x 2 and 16 bars 4 x 2. The small x is fine, since
    // AddCrossTies raises the text to capitals before it looks for the X.
    return u"%1 x 2"_s.arg(bars <= 8 ? 2 : bars < 16 ? 3 : 4);
}

/// A length not set, or one that the rebuilds work out, is shown grey.
bool IsAutomatic(const SectionBarItem& item, int segment, bool polygon)
{
    const int count = item.segments.GetCount();
    // Column D of a drawn section's hoop stands for the last segment, as in ShowRow and
    // OnDimensionEdited; the three must agree.
    if (segment == kDimensions && polygon && item.IsHoop())
        segment = count;
    // A cell past the item's last segment is blank, so it has no length to ask for and needs no
    // grey.
    if (segment > count)
        return false;
    const int value = item.GetSegment(segment);
    return value == kUnsetLength || value < 0;
}

} // namespace

CSetMbColumnSub3Dlg::CSetMbColumnSub3Dlg(QWidget* parent)
    : QWidget(parent), grid_(Make<KtGridCtrl>("stirrupGrid")), reference_(MakeList("referencePoint")),
      zone_(MakeList("zone", {MbColumnType::GetZoneName(kWholeZone), MbColumnType::GetZoneName(kColumnMiddleZone),
                              MbColumnType::GetZoneName(kColumnEndsZone)})),
      delta_(MakeList("delta")), shape_(MakeButton("stirrupShape", {})), addTie_(MakeButton("addTie", u"스터럽 추가"_s)),
      delete_(MakeButton("deleteTies", u"스터럽 삭제"_s)), rebuild_(MakeButton("rebuildTies", u"형상/길이 재갱신"_s)),
      split_(MakeCheck("splitMainHoop", u"메인후프 분리"_s))
{
    grid_->CreateGrid({{u"No"_s, 30}, {u"타입"_s, 90}, {u"배근부위"_s, 77}, {u"A"_s, 44}, {u"B"_s, 44},
                       {u"C"_s, 44}, {u"D"_s, 44}});
    // This opens the grid as a whole; ShowRow then locks or frees each cell.
    grid_->SetEditable(true);
    // "Auto" lets the dimension follow the section.
    for (int col = kFirstDimension; col < kFirstDimension + kDimensions; ++col)
        grid_->SetColumnNumberRule(col, MayBeEmpty(Whole(number_rules::kNotNegative)), {kAuto});
    grid_->StretchColumnToFit();
    grid_->setMinimumSize(30 + 90 + 77 + 4 * 44 + 24, 160);
    shape_->setToolTip(u"스터럽 형상"_s);
    shape_->setIconSize(kStirrupPictureSize);
    shape_->setFixedSize(kStirrupPictureSize + QSize(8, 8));
    setLayout(Column({Grow(grid_),
                      Row({shape_, Grow(Form({{u"기준점 :"_s, reference_, delta_}, {u"배근부위 :"_s, zone_}}))}),
                      Row({addTie_, delete_, rebuild_, split_, Stretch()})}));
    // The grid signals can also arise while the page writes its own rows, which is why their
    // handlers test filling_.
    connect(grid_, &GridView::SelectionChanged, this, &CSetMbColumnSub3Dlg::OnSelected);
    connect(grid_, &GridView::CellEdited, this, &CSetMbColumnSub3Dlg::OnDimensionEdited);
    connect(grid_, &GridView::DeletePressed, this, &CSetMbColumnSub3Dlg::DeleteSelected);
    // Qt emits activated and clicked for user actions only, so setting an index or a check mark in
    // OnSelected does not come back through these handlers.
    connect(reference_, &QComboBox::activated, this, &CSetMbColumnSub3Dlg::OnPositionChosen);
    connect(delta_, &QComboBox::activated, this, &CSetMbColumnSub3Dlg::OnPositionChosen);
    connect(zone_, &QComboBox::activated, this, &CSetMbColumnSub3Dlg::OnZoneChosen);
    connect(addTie_, &QPushButton::clicked, this, &CSetMbColumnSub3Dlg::ShowTieMenu);
    connect(delete_, &QPushButton::clicked, this, &CSetMbColumnSub3Dlg::DeleteSelected);
    connect(rebuild_, &QPushButton::clicked, this, &CSetMbColumnSub3Dlg::Rebuild);
    connect(split_, &QCheckBox::clicked, this, &CSetMbColumnSub3Dlg::SetSplit);
    connect(shape_, &QPushButton::clicked, this, &CSetMbColumnSub3Dlg::ChooseShape);
}

// Neither object is owned, and nothing on the page changes until Fill is called. Both must stay
// alive while they are bound; null is allowed and leaves the page empty or its commands without
// effect.
void CSetMbColumnSub3Dlg::BindSubPage(MbColumnType* type, const StdSettingsDB* settings)
{
    type_ = type;
    settings_ = settings;
}

void CSetMbColumnSub3Dlg::Fill()
{
    filling_ = true;
    grid_->DeleteNonFixedRows();
    // Items are built only when the main hoop is missing, so a type that already has one keeps its
    // edited items when the page is filled.
    if (type_ && settings_ && !type_->barItems.FindByType(bar_letter::kMain))
        BuildBarItems(*type_, *settings_, false);
    const int items = type_ ? type_->barItems.GetCount() : 0;
    // Row 0 is the heading, hence one row more than there are items.
    grid_->SetRowCount(items + 1);
    for (int row = 1; row <= items; ++row)
        ShowRow(row);
    // The position lists must reach the highest bar number an item can refer to. A drawn section
    // counts all its bars; otherwise the side with more bars decides, so 4 along X and 6 along Y
    // offer 1 to 6.
    const int bars = !type_ ? 0
                     : type_->IsPolygon()
                         ? type_->GetTotalBarCount()
                         : std::max(type_->GetBarCount(kColumnSideX), type_->GetBarCount(kColumnSideY));
    for (QComboBox* list : {reference_, delta_}) {
        list->clear();
        for (int bar = 1; bar <= bars; ++bar)
            list->addItem(QString::number(bar));
    }
    if (items > 0)
        grid_->SelectRow(1);
    filling_ = false;
    // The selection is handled once here, after the flag is cleared, because OnSelected returns at
    // once while filling_ is set.
    OnSelected();
}

// Rewrites the texts, locks and colours of one row, counted from 1. Callers set filling_ around it
// so that writing cells is not handled as an edit.
void CSetMbColumnSub3Dlg::ShowRow(int row)
{
    const SectionBarItem& item = type_->barItems[row - 1];
    const int dimensions = item.segments.GetCount();
    // C and D stay blank for items with fewer segments. A drawn section's hoop can have more than
    // four, and D then shows the last: with seven segments the columns hold 1, 2, 3 and 7.
    const QStringList texts{QString::number(row), item.GetBarName(MemberKind::Column),
                            MbColumnType::GetItemZoneName(item), DimensionText(item.GetSegment(1)),
                            DimensionText(item.GetSegment(2)),
                            dimensions >= 3 ? DimensionText(item.GetSegment(3)) : QString(),
                            dimensions >= 4 ? DimensionText(item.GetSegment(type_->IsPolygon() && item.IsHoop()
                                                                                 ? dimensions
                                                                                 : 4))
                                            : QString()};
    for (int col = 0; col < texts.size(); ++col) {
        grid_->PutText(row, col, texts[col]);
        const bool dimension = col >= kFirstDimension;
        // A and B can be typed in for every item while editing; C and D only where the item has
        // such a segment, which a non-empty text shows.
        const bool editable = editing_ && dimension && (col < kFirstDimension + 2 || !texts[col].isEmpty());
        grid_->SetCellEditable(row, col, editable, kLockedBack);
        if (dimension)
            grid_->SetCellColors(row, col, {},
                                 IsAutomatic(item, col - kFirstDimension + 1, type_->IsPolygon()) ? kAutoText
                                                                                                 : QColor());
    }
}

std::vector<int> CSetMbColumnSub3Dlg::SelectedItems() const
{
    std::vector<int> items;
    for (const int row : grid_->GetSelectedRows()) {
        // The range test drops the heading and any row without an item, and a page without a type
        // yields an empty list. Callers may therefore use type_ for each index they get back.
        if (type_ && row >= 1 && row <= type_->barItems.GetCount())
            items.push_back(row - 1);
    }
    return items;
}

SectionBarItem* CSetMbColumnSub3Dlg::SelectedItem()
{
    const std::vector<int> items = SelectedItems();
    // Several selected rows give null, so the fields for position and zone work on a single item
    // only. The pointer leads into the type's list and must not be kept over a call that adds,
    // removes or rebuilds items.
    return items.size() == 1 ? &type_->barItems[items.front()] : nullptr;
}

void CSetMbColumnSub3Dlg::OnSelected()
{
    if (filling_)
        return;
    filling_ = true;
    const SectionBarItem* item = SelectedItem();
    const bool hoop = item && item->IsHoop();
    const bool polygon = type_ && type_->IsPolygon();
    const bool round = type_ && type_->IsRound();
    // Only a corner tie, a tie of a circle and the items of a drawn section have a second bar.
    const bool hasDelta = item && (item->letter == bar_letter::kDiagonal || (round && !hoop) || polygon);
    // A hoop has a zone of its own only once the main hoop is split.
    const bool hasZone = item && (!hoop || type_->HasTwoMainHoops());
    // Bars are numbered from 1 and list entries from 0, so bar 3 is entry 2. The sign of the bar
    // number is not shown, and -1 leaves the list blank where the item has no such bar.
    reference_->setCurrentIndex(item && !hoop ? std::abs(item->from) - 1 : -1);
    delta_->setCurrentIndex(hasDelta ? std::abs(item->to) - 1 : -1);
    zone_->setCurrentIndex(hasZone ? item->zone : -1);
    // The first bar is fixed for hoops, for drawn sections and for the corner ties of sections
    // that are not round; the second can be chosen only for ties of a round one.
    reference_->setEnabled(editing_ && item && !hoop && !polygon &&
                           !(item->letter == bar_letter::kDiagonal && !round));
    delta_->setEnabled(editing_ && item && !hoop && round);
    zone_->setEnabled(editing_ && item && (!hoop || (type_ && type_->HasTwoMainHoops())));
    split_->setChecked(type_ && type_->HasTwoMainHoops());
    // Splitting needs a spacing of its own for the hoops at the column's ends; ShowTieMenu offers
    // the split under the same condition.
    split_->setEnabled(editing_ && item && type_ && !polygon && type_->hoopEndSpacing > 0);
    addTie_->setEnabled(editing_ && type_ && !polygon);
    const std::vector<int> selected = SelectedItems();
    // One tie in the selection is enough, as DeleteSelected passes over the hoops. Without a type
    // the selection is empty, so the lambda never meets a null type_.
    delete_->setEnabled(editing_ && std::ranges::any_of(selected, [this](int index) {
                            return !type_->barItems[index].IsHoop();
                        }));
    rebuild_->setEnabled(editing_ && type_);
    shape_->setEnabled(editing_ && item);
    if (type_ && settings_)
        ShowStirrupShape(*shape_, *type_, *settings_, item ? SelectedItems() : std::vector<int>());
    else
        shape_->setIcon({});
    filling_ = false;
    emit Redraw();
}

void CSetMbColumnSub3Dlg::OnDimensionEdited(int row, int col)
{
    if (filling_ || !type_ || row < 1 || row > type_->barItems.GetCount() || col < kFirstDimension)
        return;
    SectionBarItem& item = type_->barItems[row - 1];
    const QString text = grid_->GetItemText(row, col).trimmed();
    bool ok = false;
    // "Auto" in any case unsets the length. It leaves ok false, which is why the test below
    // accepts kUnsetLength separately.
    const int typed = text.compare(kAuto, Qt::CaseInsensitive) == 0 ? kUnsetLength : text.toInt(&ok);
    // Segments are numbered from 1; the last dimension column of a polygon hoop is its last segment.
    int segment = col - kFirstDimension + 1;
    if (segment == kDimensions && type_->IsPolygon() && item.IsHoop())
        segment = item.segments.GetCount();
    // Comparing with the size alone keeps an automatic length automatic when the figure shown is
    // confirmed: -350 stored and 350 typed changes nothing, while 360 is stored as a fixed length.
    if ((ok || typed == kUnsetLength) && typed != std::abs(item.GetSegment(segment)))
        item.SetSegment(segment, typed);
    filling_ = true;
    // Writing the row again brings back the stored value if the input was refused and updates the
    // grey of automatic lengths.
    ShowRow(row);
    filling_ = false;
    emit Redraw();
}

void CSetMbColumnSub3Dlg::OnPositionChosen()
{
    SectionBarItem* item = SelectedItem();
    if (filling_ || !item)
        return;
    const int from = reference_->currentIndex() + 1;
    const int to = delta_->currentIndex() + 1;
    // A round section takes both bars as they are chosen. Elsewhere SetSpan sets them, and a blank
    // second list, which gives 0, makes the item start and end at the same bar.
    if (type_->IsRound()) {
        item->from = from;
        item->to = to;
    } else {
        item->SetSpan(from, to > 0 ? to : from);
    }
    emit Redraw();
    emit Changed();
}

void CSetMbColumnSub3Dlg::OnZoneChosen()
{
    SectionBarItem* item = SelectedItem();
    if (filling_ || !item)
        return;
    // The list index is stored as the zone itself, so the entries made in the constructor must
    // stay in the order of the zone values.
    item->zone = zone_->currentIndex();
    filling_ = true;
    ShowRow(SelectedItems().front() + 1);
    filling_ = false;
    emit Redraw();
    emit Changed();
}

void CSetMbColumnSub3Dlg::ShowTieMenu()
{
    if (!editing_ || !type_ || !settings_ || type_->IsPolygon())
        return;
    const bool round = type_->IsRound();
    const int bars = type_->GetTotalBarCount();
    // A negative id marks an entry that cannot be chosen. The headings use -1 for the same reason,
    // and the test after the menu drops whatever lies below kFirstMenuId.
    const auto offer = [](TieCommand command, bool enabled) {
        const int id = static_cast<int>(command) + kFirstMenuId;
        return enabled ? id : -id;
    };
    QStringList items{u"=== 보조대근 추가 ===="_s, u" XL 보조대근 추가"_s, u" YL 보조대근 추가"_s,
                      u" XY 보조대근 추가"_s, u" YB 보조대근 추가"_s, u" XB 보조대근 추가"_s};
    // Texts and ids are paired by position, so an entry must be added to both. On a round section,
    // XY needs an even count of at least 8 bars: 10 will do, 6 or 9 will not.
    QList<int> ids{-1, offer(TieCommand::XL, true), offer(TieCommand::YL, true),
                   offer(TieCommand::XY, !round || (bars >= 8 && bars % 2 == 0)), offer(TieCommand::YB, !round),
                   offer(TieCommand::XB, !round)};
    if (type_->hoopEndSpacing > 0) {
        const bool split = type_->HasTwoMainHoops();
        items << u"#"_s << u"Main Hoop 중앙/단부 분리"_s << u"Main Hoop 통합"_s;
        ids << -1 << offer(TieCommand::Split, !split) << offer(TieCommand::Merge, split);
    }
    const int chosen = ShowPopupMenu(this, items, ids);
    if (chosen < kFirstMenuId || !type_->barItems.FindByType(bar_letter::kMain))
        return;
    std::optional<int> added;
    switch (static_cast<TieCommand>(chosen - kFirstMenuId)) {
    case TieCommand::XL: added = AddXTie(*type_, *settings_); break;
    case TieCommand::YL: added = AddYTie(*type_, *settings_); break;
    case TieCommand::YB: added = AddYBHoop(*type_, *settings_); break;
    case TieCommand::XB: added = AddXBHoop(*type_, *settings_); break;
    case TieCommand::XY:
        if (AddCrossTies())
            emit Changed();
        // Cross ties can add several items, so AddCrossTies fills and selects by itself and must
        // skip the single-item ending below.
        return;
    case TieCommand::Split: SetSplit(true); return;
    case TieCommand::Merge: SetSplit(false); return;
    }
    if (!added)
        return;
    Fill();
    // Fill has selected the first row, so the new item is selected afterwards; its index counts
    // from 0 and the row from 1.
    grid_->SelectRow(*added + 1);
    OnSelected();
    emit Changed();
}

// Asks until the text reads as two positive counts around an X or the user cancels. The result
// tells whether any item was added, which decides if Changed is emitted.
bool CSetMbColumnSub3Dlg::AddCrossTies()
{
    QString proposed = ProposedCrossTies(*type_);
    for (;;) {
        CSetDlg input(InputMode::Text, u"XY 보조대근 추가"_s, proposed, this);
        if (input.exec() != QDialog::Accepted)
            return false;
        const QString text = input.value.toUpper();
        const qsizetype cross = text.indexOf(u'X');
        bool okN = false;
        bool okM = false;
        const int n = text.left(cross).trimmed().toInt(&okN);
        const int m = text.mid(cross + 1).trimmed().toInt(&okM);
        if (cross >= 0 && okN && okM && n > 0 && m > 0) {
            const int before = type_->barItems.GetCount();
            // The counts are passed on less one: "3 X 2" becomes the pair 2 and 1.
            AddDiagonalTies(*type_, *settings_, std::pair{n - 1, m - 1});
            Fill();
            // Selects the new rows, at most the last four. With 5 items before and 7 after, these
            // are rows 6 and 7.
            for (int row = std::max(before + 1, type_->barItems.GetCount() - 3); row <= type_->barItems.GetCount();
                 ++row)
                grid_->SelectRow(row, true, true);
            OnSelected();
            return type_->barItems.GetCount() > before;
        }
        // The refused text is offered again, so the user can correct it instead of starting over.
        proposed = input.value;
    }
}

void CSetMbColumnSub3Dlg::DeleteSelected()
{
    if (!editing_ || !type_)
        return;
    std::vector<int> doomed;
    for (const int index : SelectedItems()) {
        if (!type_->barItems[index].IsHoop())
            doomed.push_back(index);
    }
    if (doomed.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Indices ascend, so removal runs from the back: taking 4 before 2 leaves index 2 valid.
    for (auto index = doomed.rbegin(); index != doomed.rend(); ++index)
        type_->barItems.RemoveAt(*index);
    Fill();
    // The smallest deleted index, read as a row, is the row above the gap: deleting item 3, which
    // was row 4, selects row 3. Item 0 would give the heading, hence the 1.
    grid_->SelectRow(std::max(doomed.front(), 1));
    OnSelected();
    emit Changed();
}

void CSetMbColumnSub3Dlg::Rebuild()
{
    if (!editing_ || !type_ || !settings_ ||
        !AskYesNo(this, rebuild_->text(), GetMessageText(Message::ResetAllToDefaults)))
        return;
    BuildBarItems(*type_, *settings_, true);
    Fill();
    emit Changed();
}

void CSetMbColumnSub3Dlg::SetSplit(bool split)
{
    // An unchanged state returns early, so neither the menu nor the check box can split or merge
    // twice.
    if (!editing_ || !type_ || !settings_ || split == type_->HasTwoMainHoops())
        return;
    SplitMainHoop(*type_, *settings_, split);
    Fill();
    emit Changed();
}

void CSetMbColumnSub3Dlg::ChooseShape()
{
    const std::vector<int> items = SelectedItems();
    if (!editing_ || !type_ || !settings_ || items.size() != 1 ||
        !kestrane::ChooseStirrupShape(*shape_, *type_, *settings_, items))
        return;
    Fill();
    // A new shape can rebuild the items and leave fewer of them, so the old index is held to the
    // last: index 5 with 4 items left selects row 4.
    grid_->SelectRow(std::min(items.front(), type_->barItems.GetCount() - 1) + 1);
    OnSelected();
    emit Changed();
}

void CSetMbColumnSub3Dlg::SetEditable(bool editing)
{
    editing_ = editing;
    if (type_) {
        filling_ = true;
        // Cell locks are set by ShowRow, so the rows are written again for the new mode. Fill must
        // have made a row for each item of the bound type before this.
        for (int row = 1; row <= type_->barItems.GetCount(); ++row)
            ShowRow(row);
        filling_ = false;
    }
    OnSelected();
}

} // namespace kestrane

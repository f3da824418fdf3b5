/*
 * Shows the bars of one stair section at a time and lets the user set the thickness, end spacing
 * and anchor of its two walls. The section tab and the layer buttons choose a group list in
 * rebar_, and the bar tab chooses a pair of groups within it. Refresh depends on its order: the
 * layer decides the bar tabs, and the current bar tab decides the preview and the bar rows. Wall
 * edits go straight into rebar_, after which the preview is redrawn and the page is marked as
 * changed.
 */
#include "members/stair/ui/stair_bar_section_page.h"

#include "members/stair/rb_stair.h"
#include "members/stair/ui/stair_page_pictures.h"
#include "members/stair/ui/wall_end_spacing_dialog.h"
#include "members/stair/ui/wall_thickness_input.h"
#include "platform/program_language.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

namespace setting = stair_setting;

const QString kAuto = u"Auto"_s;
const QString kOther = u"Other"_s;
const QStringList kAnchorChoices{u"0=Hook"_s, u"1=목앙카"_s};
const QColor kFixedBack(0xEE, 0xEE, 0xEE);
const QString kAllBars = u"@All (전체배근)"_s;
// These two columns show the row number and the caption, but their item data carries the setting
// key and the wall side, from which the handlers learn what a row stands for.
constexpr int kKeyColumn = 0;
constexpr int kSideColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kBarColumn = 0;
constexpr int kWallSide1 = -1;
constexpr int kWallSide2 = 1;
constexpr int kCircledTabs = 15;
constexpr int kPreviewHeight = 260;
constexpr int kPictureWidth = 150;

/// The bar sections of the section tabs, by stair type.
constexpr std::array<std::array<int, 4>, 3> kSectionsOfTabs{{
    {0, 1, 2, 3},
    {0, RbStair::kEndWallsSection, -1, -1},
    {0, 2, RbStair::kEndWallsSection, -1},
}};
const std::array<QString, 4> kSectionTabNames{u"배근단면 A"_s, u"배근단면 B"_s, u"배근단면 C"_s, u"배근단면 D"_s};

/// "①" to "⑮", then "@16" on.
QString BarTabName(int tab)
{
    // The circled numbers are consecutive code points, so an offset is enough: tab 0 gives U+2460,
    // tab 14 gives U+246E, and tab 15 is the first to be written as "@16".
    constexpr char16_t kFirstCircled = u'\u2460';
    return tab < kCircledTabs ? QString(QChar(static_cast<char16_t>(kFirstCircled + tab)))
                              : u"@%1"_s.arg(tab + 1);
}

/// The rows of a section's two walls: caption, key base and side.
struct WallRow {
    QString caption;
    int firstKey;
    int side;
};
const std::array<WallRow, 6> kWallRows{{
    {u"벽체1 두께"_s, setting::kWallThickness1, kWallSide1},
    {u"벽체2 두께"_s, setting::kWallThickness1, kWallSide2},
    {u"벽체1 이격"_s, setting::kWallEndClearance1, kWallSide1},
    {u"벽체2 이격"_s, setting::kWallEndClearance1, kWallSide2},
    {u"벽체1 목앙카"_s, setting::kWallEndAnchor1, kWallSide1},
    {u"벽체2 목앙카"_s, setting::kWallEndAnchor1, kWallSide2},
}};

// Each kind of wall setting takes kWallCount consecutive keys, one for each wall position, so the
// range a key falls in tells its kind and its distance from the first key tells the wall.
bool IsThicknessKey(int key)
{
    return key >= setting::kWallThickness1 && key < setting::kWallThickness1 + RbStair::kWallCount;
}

bool IsEndSpacingKey(int key)
{
    return key >= setting::kWallEndClearance1 && key < setting::kWallEndClearance1 + RbStair::kWallCount;
}

bool IsAnchorKey(int key)
{
    return key >= setting::kWallEndAnchor1 && key < setting::kWallEndAnchor1 + RbStair::kWallCount;
}

QString LengthText(int length)
{
    // kLengthFromPolyline is a marker, so it must not be shown as a number.
    return length == kLengthFromPolyline ? u"-"_s : QString::number(length);
}

} // namespace

CRbStairSub2Dlg::CRbStairSub2Dlg(RbStair& rebar, QWidget* parent)
    : StairSheetPage(rebar, parent), sections_(Make<QTabBar>("sections")),
      barTabs_(Make<QTabBar>("barTabs")), top_(MakeRadio("top", u"상부근"_s)),
      bottom_(MakeRadio("bottom", u"하부근"_s)), same_(MakeCheck("same", u"상.하부 동일"_s)),
      walls_(Make<KtGridCtrl>("walls")), bars_(Make<KtGridCtrl>("barList")), preview_(Make<KtDrawRect>("preview")),
      picture_(Make<KtDrawRect>("picture"))
{
    preview_->setMinimumHeight(kPreviewHeight);
    preview_->canvas.backgroundColour = kCanvasBlack;
    picture_->setMinimumWidth(kPictureWidth);
    picture_->canvas.backgroundColour = kCanvasWhite;
    sections_->setExpanding(false);
    barTabs_->setExpanding(false);
    auto* layers = new QButtonGroup(this);
    layers->addButton(top_);
    layers->addButton(bottom_);
    // The check only tells; the user cannot change it.
    same_->setAttribute(Qt::WA_TransparentForMouseEvents);
    same_->setFocusPolicy(Qt::NoFocus);
    walls_->CreateGrid({{u"No"_s, 28}, {LabelText("Setting"), 80}, {LabelText("Value"), 100}});
    walls_->SetEditable(true);
    bars_->CreateGrid({{u"No"_s, 28},
                       {u"L1"_s, 60},
                       {u"R1"_s, 60},
                       {u"개수"_s, 60},
                       {u"총길이"_s, 60},
                       {u"사용여부"_s, 60},
                       {QString(), 20}});
    bars_->SetListMode(true);
    setLayout(Column({sections_,
                      Row({Grow(Column({Row({MakeLabel("layerLabel", u"배근부위 : "_s), top_, bottom_, same_,
                                              Stretch{}}),
                                         barTabs_, Grow(preview_)}),
                                2),
                           Grow(Column({Group(u"단면옵션"_s, walls_), Row({picture_})}), 1)}),
                      bars_}));

    // The tabs are filled before any signal is connected, so adding them does not start a refresh
    // for a page that is still being built.
    FillSectionTabs();
    Refresh();
    connect(sections_, &QTabBar::currentChanged, this, [this] {
        Refresh();
        ShowPicture();
    });
    connect(barTabs_, &QTabBar::currentChanged, this, [this] {
        DrawPreview(-1);
        FillBars();
    });
    // clicked is not emitted by setChecked, so SyncLayer can set these buttons without running
    // this handler in the middle of Refresh.
    for (QRadioButton* layer : {top_, bottom_})
        connect(layer, &QRadioButton::clicked, this, [this] {
            FillBarTabs();
            DrawPreview(-1);
            FillBars();
        });
    connect(walls_, &GridView::CellEdited, this, [this](int row, int col) {
        if (col == kValueColumn)
            OnWallEdited(row);
    });
    connect(walls_, &GridView::CellClicked, this, &CRbStairSub2Dlg::OnWallClicked);
    // Selecting a wall row passes its key to the preview, while selecting bars passes -1 with the
    // bars, so the latest selection replaces the highlight of the other grid.
    connect(walls_, &GridView::SelectionChanged, this, [this](int row, int) { DrawPreview(KeyOfRow(row)); });
    connect(bars_, &GridView::SelectionChanged, this, [this] { DrawPreview(-1, SelectedBars()); });
}

void CRbStairSub2Dlg::Shown(int subPage)
{
    StairSheetPage::Shown(subPage);
    Refresh();
}

void CRbStairSub2Dlg::resizeEvent(QResizeEvent* event)
{
    StairSheetPage::resizeEvent(event);
    // The drawing is made for the preview's current rectangle, so a new size needs a new drawing.
    // lastKey_ and the selected bars repeat what was last asked for.
    DrawPreview(lastKey_, SelectedBars());
    ShowPicture();
}

void CRbStairSub2Dlg::FillSectionTabs()
{
    const QoStair* stair = rebar_.GetTypedMembers().IsEmpty() ? nullptr : rebar_.GetMember(0);
    // The first member stands for all of them. Without members, or with a negative type, the first
    // row of the table is used.
    const int type = stair ? std::max(0, static_cast<int>(stair->GetStairType())) : 0;
    // A tab's number is also its column in the table, so the -1 entries of a row must come last.
    // Type 1 has two sections followed by two -1 entries and gets the tabs A and B. A -1 between
    // two sections would shift the later tabs, and CurrentSection would read the wrong entry. A
    // new stair type needs its own row.
    for (std::size_t tab = 0; tab < kSectionTabNames.size(); ++tab)
        if (kSectionsOfTabs[static_cast<std::size_t>(type)][tab] >= 0)
            sections_->addTab(kSectionTabNames[tab]);
    sections_->setCurrentIndex(0);
    ShowPicture();
}

int CRbStairSub2Dlg::CurrentSection() const
{
    // The result is a bar section, not a tab number: for type 2, tab 1 means section 2. It is -1
    // while there is no current tab, and callers have to test for that before using it as an
    // index.
    const int tab = sections_->currentIndex();
    if (tab < 0)
        return -1;
    const QoStair* stair = rebar_.GetTypedMembers().IsEmpty() ? nullptr : rebar_.GetMember(0);
    const int type = stair ? std::max(0, static_cast<int>(stair->GetStairType())) : 0;
    return kSectionsOfTabs[static_cast<std::size_t>(type)][static_cast<std::size_t>(tab)];
}

int CRbStairSub2Dlg::CurrentLayer() const
{
    // With neither button checked this gives 0, the bottom layer. That is the state SyncLayer
    // leaves when both layers are the same, so the bottom list then stands for both.
    return top_->isChecked() ? 1 : 0;
}

void CRbStairSub2Dlg::Refresh()
{
    SyncLayer();
    FillBarTabs();
    DrawPreview(-1);
    FillWallRows();
    FillBars();
}

void CRbStairSub2Dlg::SyncLayer()
{
    const int section = CurrentSection();
    // Having no section counts as having equal layers, which leaves both layer buttons cleared and
    // disabled.
    sameLayers_ = section < 0 || rebar_.IsTopSameAsBottom(section, false);
    same_->setChecked(sameLayers_);
    same_->setEnabled(sameLayers_);
    // Both buttons leave the group's exclusivity to be cleared together.
    auto* group = top_->group();
    // An exclusive group does not let its checked button be unchecked, so the exclusivity is
    // lifted for these two calls and then restored for the user's clicks.
    group->setExclusive(false);
    // Where the layers differ, the top layer is chosen again on each refresh, whichever one was
    // shown before.
    top_->setChecked(!sameLayers_);
    bottom_->setChecked(false);
    group->setExclusive(true);
    top_->setEnabled(!sameLayers_);
    bottom_->setEnabled(!sameLayers_);
}

void CRbStairSub2Dlg::FillBarTabs()
{
    // Removing and adding tabs changes the current one, and each change would redraw the preview
    // and refill the bars from a half-filled tab bar. The callers do both themselves afterwards.
    const QSignalBlocker quiet(barTabs_);
    while (barTabs_->count() > 0)
        barTabs_->removeTab(0);
    const int section = CurrentSection();
    // The end walls' tab has no groups of its own.
    if (section < 0 || section >= RbStair::kSectionCount)
        return;
    const StairBarGroupList& list = rebar_.GetGroups(CurrentLayer(), section);
    // The count is tested first because list[1] exists only from two groups on. If that group is
    // typical, a single tab stands for the whole list.
    if (list.GetCount() > 1 && list[1].typical != 0) {
        barTabs_->addTab(kAllBars);
    } else {
        // Groups are taken in pairs, one tab for each pair: six groups give three tabs, and an odd
        // last group gets none.
        for (int tab = 0; tab < list.GetCount() / 2; ++tab)
            barTabs_->addTab(BarTabName(tab));
    }
    barTabs_->setCurrentIndex(barTabs_->count() > 0 ? 0 : -1);
}

void CRbStairSub2Dlg::DrawPreview(int key, const std::vector<const StairBar*>& highlighted)
{
    // Kept for resizeEvent, which has to draw again without a new selection.
    lastKey_ = key;
    KtDrawLib& canvas = preview_->canvas;
    canvas.RemoveAll();
    const int section = CurrentSection();
    if (section >= 0) {
        // Without bar tabs the current index is -1, as on the end walls' tab; the first pair is
        // passed instead.
        const int pair = std::max(0, barTabs_->currentIndex());
        rebar_.DrawBarSectionPreview(canvas, preview_->rect(), section, pair, CurrentLayer(), key, highlighted);
    }
    preview_->update();
}

void CRbStairSub2Dlg::FillWallRows()
{
    walls_->DeleteNonFixedRows();
    const int section = CurrentSection();
    if (section < 0)
        return;
    // The end walls use their section number, and the one after it, directly as wall positions.
    // For an ordinary section both positions are replaced by those of the walls beside that stair
    // part.
    int first = RbStair::kEndWallsSection;
    int second = RbStair::kEndWallsSection + 1;
    if (section < RbStair::kSectionCount) {
        const QoStair* stair = rebar_.GetTypedMembers().IsEmpty() ? nullptr : rebar_.GetMember(0);
        if (!stair)
            return;
        const PartWallPositions walls = GetPartWallPositions(*stair, static_cast<StairPart>(section));
        first = walls.start;
        second = walls.end;
    }
    for (const WallRow& wall : kWallRows) {
        const int position = wall.side == kWallSide1 ? first : second;
        // A negative position means there is no wall on that side, so its thickness, spacing and
        // anchor rows are all left out.
        if (position < 0)
            continue;
        // The table gives the first key of a kind and the position selects the wall, so position 2
        // yields the third key of that kind.
        const int key = wall.firstKey + position;
        const int row = walls_->AppendRow({QString::number(walls_->GetRowCount()), u" "_s + wall.caption,
                                           rebar_.GetSettingText(key)});
        walls_->SetItemData(row, kKeyColumn, key);
        walls_->SetItemData(row, kSideColumn, wall.side);
        walls_->SetCellEditable(row, kKeyColumn, false, kFixedBack);
        walls_->SetCellEditable(row, kSideColumn, false, kFixedBack);
        const QString text = rebar_.GetSettingText(key);
        if (IsThicknessKey(key)) {
            // A thickness entered earlier is neither of the fixed choices. With a text of "250"
            // the list becomes Auto, Other, 250, so the present value can be picked again.
            QStringList choices{kAuto, kOther};
            if (!text.isEmpty() && !choices.contains(text))
                choices << text;
            walls_->SetCellCombo(row, kValueColumn, choices);
        } else if (IsEndSpacingKey(key)) {
            // The spacing cell takes no typing; its value changes only through the dialog that
            // OnWallClicked opens.
            walls_->SetCellButton(row, kValueColumn);
            walls_->SetCellEditable(row, kValueColumn, false, kFixedBack);
        } else if (IsAnchorKey(key)) {
            walls_->SetCellCombo(row, kValueColumn, kAnchorChoices);
        }
        walls_->SetItemText(row, kValueColumn, text);
    }
    walls_->ShowGridScrollBar(Qt::Vertical, true);
    walls_->StretchColumnToFit();
}

void CRbStairSub2Dlg::FillBars()
{
    bars_->DeleteNonFixedRows();
    const int section = CurrentSection();
    const int tab = barTabs_->currentIndex();
    if (section < 0 || section >= RbStair::kSectionCount || tab < 0)
        return;
    const int layer = CurrentLayer();
    const StairBarGroupList& list = rebar_.GetGroups(layer, section);
    // The list shows the second group of the tab's pair: tab 0 reads group 1 and tab 2 reads group
    // 5. The preview gets the pair number instead and not this index.
    const int index = 2 * tab + 1;
    if (index >= list.GetCount())
        return;
    const StairBarGroup& group = list[index];
    int number = 0;
    for (const StairBar& bar : group.bars) {
        // Bars of a negative kind are left out only where the layers differ. The row number is
        // raised after this test, so the numbering has no gaps.
        if (!sameLayers_ && bar.barKind < 0)
            continue;
        const auto [l1, r1] = rebar_.GetBarEndLengths(bar);
        const int row = bars_->AppendRow({QString::number(++number), LengthText(l1), LengthText(r1),
                                          QString::number(group.barCount),
                                          rebar_.FormatBarTotalLength(bar, section, layer == 1),
                                          QString::number(bar.inUse), QString()});
        // The row keeps the bar's address, not a copy, and SelectedBars hands it to the preview.
        // It holds only while the bar stays in place, so the rows must be refilled after the bars
        // are rebuilt.
        bars_->SetItemData(row, kBarColumn, QVariant::fromValue(reinterpret_cast<quintptr>(&bar)));
    }
}

void CRbStairSub2Dlg::ShowPicture()
{
    const int section = CurrentSection();
    DrawSectionWallsPicture(picture_->canvas, section == 0 || section == 2);
    picture_->update();
}

int CRbStairSub2Dlg::KeyOfRow(int row) const
{
    // -1 stands for no wall row, which covers the header and a row index past the end.
    if (row < walls_->GetFixedRowCount() || row >= walls_->GetRowCount())
        return -1;
    return walls_->GetItemData(row, kKeyColumn).toInt();
}

int CRbStairSub2Dlg::SideOfRow(int row) const
{
    // The row is not checked here, so callers first make sure through KeyOfRow that it is a wall
    // row.
    return walls_->GetItemData(row, kSideColumn).toInt();
}

std::vector<const StairBar*> CRbStairSub2Dlg::SelectedBars() const
{
    std::vector<const StairBar*> chosen;
    // The header can be among the selected rows but carries no bar address, so it is skipped.
    for (const int row : bars_->GetSelectedRows())
        if (row >= bars_->GetFixedRowCount())
            chosen.push_back(reinterpret_cast<const StairBar*>(bars_->GetItemData(row, kBarColumn).value<quintptr>()));
    return chosen;
}

void CRbStairSub2Dlg::MoveSectionWallEnds(int side)
{
    const int section = CurrentSection();
    // The end walls' tab lies outside the range of bar sections, so nothing is moved for it.
    if (section >= 0 && section < RbStair::kSectionCount)
        rebar_.MoveWallEnds(section, side == kWallSide1);
}

void CRbStairSub2Dlg::OnWallEdited(int row)
{
    const int key = KeyOfRow(row);
    if (key < 0)
        return;
    const QString text = walls_->GetItemText(row, kValueColumn);
    if (IsThicknessKey(key) && text == kOther) {
        // The question waits for the event loop, so that the grid can finish its own edit before a
        // modal dialog opens. The row is not passed along; AskOtherThickness takes it from the
        // grid's focus.
        QTimer::singleShot(0, this, &CRbStairSub2Dlg::AskOtherThickness);
        return;
    }
    rebar_.SetSettingText(key, text);
    // The cell shows the text rebar_ returns for the key, not the text that was entered.
    walls_->SetItemText(row, kValueColumn, rebar_.GetSettingText(key));
    DrawPreview(key);
    MarkChanged();
    if (key >= setting::kWallEndAnchor1 && key < setting::kWallEndAnchor1 + setting::kWallsTogether)
        FillBars();
}

void CRbStairSub2Dlg::AskOtherThickness()
{
    const int row = walls_->GetFocusRow();
    const int key = KeyOfRow(row);
    // The focus may have moved before this delayed call runs, so the row is tested again.
    if (!IsThicknessKey(key))
        return;
    const QString current = rebar_.GetSettingText(key);
    // The cell still reads "Other" here. Putting the stored text back first means that cancelling
    // leaves the old thickness on show.
    walls_->SetItemText(row, kValueColumn, current);
    const std::optional<QString> value =
        AskWallThickness(this, walls_->GetItemText(row, kSideColumn), current, 0);
    if (!value)
        return;
    QStringList choices{kAuto, kOther};
    if (!choices.contains(*value))
        choices << *value;
    walls_->SetCellCombo(row, kValueColumn, choices);
    rebar_.SetSettingText(key, *value);
    walls_->SetItemText(row, kValueColumn, rebar_.GetSettingText(key));
    // The wall ends are moved once the new thickness is stored, and before the preview and the bar
    // rows are built from the result.
    MoveSectionWallEnds(SideOfRow(row));
    DrawPreview(key);
    FillBars();
    MarkChanged();
}

void CRbStairSub2Dlg::OnWallClicked(int row, int col)
{
    const int key = KeyOfRow(row);
    if (col != kValueColumn || !IsEndSpacingKey(key))
        return;
    // Anywhere in the cell, not only on its button.
    walls_->TakeCellButtonPress(row, col);
    // The distance from the first clearance key is the wall position, which indexes both the
    // thickness and the clearance of the same wall.
    const int wall = key - setting::kWallEndClearance1;
    const auto position = static_cast<std::size_t>(wall);
    CRbWEdgeCoverDlg dialog(rebar_.GetWallThickness(wall), rebar_.wallEndClearance[position], SideOfRow(row), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // rebar_ changes only after the dialog is accepted; the cell text is then read back through
    // the setting key.
    rebar_.wallEndClearance[position] = dialog.GetEndValue();
    walls_->SetItemText(row, kValueColumn, rebar_.GetSettingText(key));
    MoveSectionWallEnds(SideOfRow(row));
    DrawPreview(key);
    FillBars();
    MarkChanged();
}

} // namespace kestrane

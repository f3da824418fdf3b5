/*
 * Carries out the edits behind the wall list page's buttons and double clicks. A command that
 * works on selected rows turns each into a type pointer and entry index with RowAt, changes list_,
 * then rebuilds the grid with Refill, or rewrites just the touched rows as BatchChange does, and
 * marks the page modified. Grid rows hold raw pointers into list_, so a step that adds, removes or
 * replaces types must be followed by Refill before RowAt is used again. The edits stay in the
 * page's own list until Store writes them to the building.
 */
#include "base/messages.h"
#include "base/program_caption.h"
#include "dialogs/member-settings/lists/list_questions.h"
#include "dialogs/member-settings/lists/member_list_rules.h"
#include "dialogs/member-settings/lists/wall/wall_list_page.h"
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"
#include "dialogs/member-settings/page_commands.h"
#include "model/building_object.h"
#include "platform/prompts.h"
#include "rebar/bar_context.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_list_file.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <map>

namespace kestrane {

namespace {

const QString kMenuTitle = u"=== Kestrane ====="_s;
const QString kFirstMark = u"W1"_s;
const QString kGeneralKind = u"일반타입"_s;
const QString kSingleKind = u"싱글타입"_s;
const QString kWallFilter = u"Excel Files(*.xlsx)|*.xlsx|Tabled Files(*.tab)|*.tab||"_s;
constexpr int kMaxShearRatio = 3;
// Lets one integer hold two kinds of shear value: 0 to 3 is a ratio, while a bar diameter is
// stored times 100, so D10 becomes 1000 and cannot be taken for a ratio.
constexpr int kShearDiameterFactor = 100;

// The values double as menu ids in BatchChange, whose range check relies on kThickness being the
// lowest and kShear the highest.
enum BatchField : int { kThickness = 1, kVertical = 2, kHorizontal = 3, kUBar = 4, kShear = 5 };

/// The text a user typed into the input box, or nothing after Cancel.
std::optional<QString> AskText(QWidget* owner, InputMode mode, const QString& caption, const QString& value,
                               const QStringList& choices = {})
{
    CSetDlg box(mode, caption, value, owner);
    box.choices = choices;
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted but empty box gives an empty string, not nullopt, so callers can tell it from
    // Cancel and must deal with it themselves.
    return box.value.trimmed();
}

/// A batch value as a fresh entry holds it; nothing when it does not parse.
std::optional<MbWallRebar> ParseBatchValue(BatchField field, const QString& text)
{
    MbWallRebar parsed;
    bool ok = false;
    switch (field) {
    case kThickness:
        parsed.thickness = text.toInt(&ok);
        return ok && parsed.thickness > 0 ? std::optional(parsed) : std::nullopt;
    case kVertical:
        return parsed.ParseVertText(text) ? std::optional(parsed) : std::nullopt;
    case kHorizontal:
        return parsed.ParseHorzText(text) ? std::optional(parsed) : std::nullopt;
    case kUBar:
        // Text other than YES, in either case, counts as no; this field therefore never fails to
        // parse.
        parsed.uBar = text.compare(u"YES"_s, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return parsed;
    case kShear: {
        // Only the part before the first colon counts, so "D10: note" is read as "D10".
        const QString value = text.section(u':', 0, 0).trimmed();
        if (value.startsWith(u'D', Qt::CaseInsensitive)) {
            const int diameter = value.mid(1).toInt(&ok);
            // A diameter must be a number with a row in the bar table; otherwise the whole batch
            // change is dropped before an entry is touched.
            if (!ok || !GetBarTable().FindRow(diameter))
                return std::nullopt;
            parsed.shearBar = kShearDiameterFactor * diameter;
            return parsed;
        }
        parsed.shearBar = value.toInt(&ok);
        return ok && parsed.shearBar >= 0 && parsed.shearBar <= kMaxShearRatio ? std::optional(parsed) : std::nullopt;
    }
    }
    return std::nullopt;
}

// Copies just the one field from the parsed value, so the other figures of the entry survive a
// batch change.
void ApplyBatchValue(BatchField field, const MbWallRebar& value, MbWallRebar& entry)
{
    switch (field) {
    case kThickness:
        entry.thickness = value.thickness;
        break;
    case kVertical:
        // Bars travel as text: the parsed value is formatted for both faces and parsed again into
        // the entry, which leaves the entry's other fields to themselves.
        entry.ParseVertText(value.FormatVertText(WallFace::Both, false));
        break;
    case kHorizontal:
        entry.ParseHorzText(value.FormatHorzText(WallFace::Both, false));
        break;
    case kUBar:
        entry.uBar = value.uBar;
        break;
    case kShear:
        entry.SetShearBar(value.shearBar);
        break;
    }
}

// Searches by value, because sorting may have moved the entry since it was added. The -1 for no
// match is also what FirstRowOf takes as "whichever entry", so the caller then lands on the type's
// first row.
int IndexOfEntry(const MbWallType& type, const MbWallRebar& entry)
{
    for (int i = 0; i < type.rebars.GetCount(); ++i)
        if (type.rebars[i] == entry)
            return i;
    return -1;
}

} // namespace

void WallListPage::ConfigureDialog(WallRebarDialog& dialog) const
{
    dialog.detailed = detailedInput_;
    dialog.uBarShown = uBarColumn_;
    dialog.shearShown = shearColumn_;
}

// With exactly one row selected the proposal starts from that type's mark; with none or several
// there is no single mark to start from and W1 is proposed, whether or not it is in use.
QString WallListPage::ProposeMark() const
{
    const std::vector<int> rows = SelectedRows();
    if (rows.size() != 1)
        return kFirstMark;
    return MakeFreeMark(list_, RowAt(rows.front()).type->mark);
}

void WallListPage::AddEntry()
{
    if (!IsEditable())
        return;
    const std::vector<int> rows = SelectedRows();
    // Without a single selected row the default WallRow has a null type, so the dialog starts
    // without a seed entry.
    const WallRow selected = rows.size() == 1 ? RowAt(rows.front()) : WallRow{};
    const MbWallRebar* seed = selected.type ? &selected.type->rebars[selected.entry] : nullptr;
    WallRebarDialog dialog(WallEntryMode::New, ProposeMark(), seed, &list_, source_, this);
    ConfigureDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    detailedInput_ = dialog.detailed;
    const MbWallRebar& entry = dialog.GetEntry();
    MbWallType* type = list_.FindMark(dialog.GetMark());
    if (type) {
        // The mark is already in the list, so the entry joins that type instead of creating a
        // second type with the same mark. An entry the lookup finds by lowest floor and thickness
        // is overwritten as a whole.
        type->GetOrAddEntry(entry.floorFrom, entry.thickness, MbWallType::kOrderedEntry) = entry;
        type->SortEntriesByFloorNames();
    } else {
        MbWallType added;
        added.Reset(dialog.GetMark());
        added.layerKind = kOrdinaryWall;
        added.rebars.Add(entry);
        // The pointer has to come from the list's own element, since FirstRowOf compares it with
        // the addresses stored in the grid rows.
        type = &list_.AddCopy(std::move(added));
    }
    Refill(false);
    SelectRow(FirstRowOf(type, IndexOfEntry(*type, entry)));
    MarkModified();
}

void WallListPage::ModifySelected()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsEditable() || rows.empty())
        return;
    if (rows.size() > 1) {
        BatchChange(rows);
        return;
    }
    const WallRow row = RowAt(rows.front());
    // The dialog is told whether the type has further entries, as the mark it returns is written
    // to the type and so applies to its other entries too.
    const bool only = row.type->rebars.GetCount() == 1;
    WallRebarDialog dialog(only ? WallEntryMode::OnlyEntry : WallEntryMode::OneOfSeveral, row.type->mark,
                           &row.type->rebars[row.entry], &list_, source_, this);
    ConfigureDialog(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The input mode is kept even after Cancel; only the entry and the mark depend on OK.
    detailedInput_ = dialog.detailed;
    if (!accepted)
        return;
    row.type->rebars[row.entry] = dialog.GetEntry();
    row.type->mark = dialog.GetMark();
    // Unsorted, so that row.entry still names the edited entry when its row is looked up next.
    Refill(false);
    SelectRow(FirstRowOf(row.type, row.entry));
    MarkModified();
}

void WallListPage::BatchChange(const std::vector<int>& rows)
{
    // texts and ids run in parallel, and the optional fields are appended to both together.
    QStringList texts = {kMenuTitle, u"두께 일괄변경"_s, u"수직근 일괄변경"_s, u"수평근 일괄변경"_s};
    QList<int> ids = {kFirstMenuId, kThickness, kVertical, kHorizontal};
    if (uBarColumn_) {
        texts.append(u"UBAR 일괄변경"_s);
        ids.append(kUBar);
    }
    if (shearColumn_) {
        texts.append(u"전단보강 일괄변경"_s);
        ids.append(kShear);
    }
    const int chosen = ShowPopupMenu(this, texts, ids);
    // The title line or a dismissed menu must not reach the cast below; only ids 1 to 5 name a
    // field.
    if (chosen < kThickness || chosen > kShear)
        return;
    const auto field = static_cast<BatchField>(chosen);
    // The caption is found through the id's position, not the id itself: with UBAR hidden and
    // shear shown, kShear is 5 but stands at index 4.
    const std::optional<QString> text = AskText(this, InputMode::Text, texts[ids.indexOf(chosen)], QString());
    if (!text)
        return;
    const std::optional<MbWallRebar> value = ParseBatchValue(field, *text);
    if (!value)
        return;
    for (int row : rows) {
        const WallRow at = RowAt(row);
        ApplyBatchValue(field, *value, at.type->rebars[at.entry]);
        // Rewriting the row in place keeps the row numbers in `rows` valid for the rest of the
        // loop, which a Refill would not guarantee.
        FillEntryRow(row, *at.type, at.type->rebars[at.entry]);
    }
    MarkModified();
}

void WallListPage::DeleteSelected()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsEditable() || rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Rows are resolved to types and indexes before the first removal, because the indexes stored
    // in the grid are out of date after it.
    std::map<MbWallType*, std::vector<int>> entries;
    for (int row : rows) {
        const WallRow at = RowAt(row);
        entries[at.type].push_back(at.entry);
    }
    for (auto& [type, indexes] : entries) {
        // Highest index first, so a removal does not shift those still to come. With entries 0 and
        // 2 selected, removing 0 first would turn 2 into 1.
        std::ranges::sort(indexes, std::greater<>());
        for (int index : indexes)
            type->rebars.RemoveAt(index);
    }
    // Types left without entries go last, since the map above still points into the list while
    // entries are removed. Running backwards keeps the remaining positions right.
    for (int i = list_.GetCount() - 1; i >= 0; --i)
        if (list_[i].rebars.IsEmpty())
            list_.RemoveAt(i);
    Refill(false);
    MarkModified();
}

void WallListPage::ClearAll()
{
    if (!IsEditable() || grid_->GetRowCount() <= 1 || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        return;
    list_.Clear();
    Refill(false);
    MarkModified();
}

void WallListPage::CopyFromBuilding()
{
    if (!source_ || !IsEditable())
        return;
    BuildingObject* from = PickOtherBuilding(this, *source_);
    if (!from)
        return;
    const CopyChoice choice = AskCopyChoice(from->GetName(), this);
    // The other building's wall types are reloaded before they are read; if that fails, the page's
    // list stays as it was.
    if (choice == CopyChoice::None || !from->Reload(SettingsSection::WallTypes))
        return;
    const MbWallList& walls = GetSchedules(from->settings).walls;
    if (choice == CopyChoice::Add)
        list_.AddAll(walls);
    else
        list_.AssignFrom(walls);
    // ToggleFloorRanges picks its direction from this flag, so it has to follow the new contents.
    rangesPresent_ = list_.HasMultiFloorWallEntry();
    Refill(true);
    MarkModified();
}

void WallListPage::FindMark()
{
    const std::optional<QString> text = AskMarkToFind(this);
    if (!text)
        return;
    QStringList marks;
    for (int row = 1; row < grid_->GetRowCount(); ++row)
        marks.append(grid_->GetItemText(row, 1));
    // marks[0] comes from grid row 1, below the heading, hence the + 1. The qualified name is
    // needed because this member function hides the free function of the same name.
    if (const std::optional<int> found = kestrane::FindMark(marks, *text))
        SelectRow(*found + 1);
}

void WallListPage::RenameType()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsEditable() || rows.size() != 1)
        return;
    MbWallType* type = RowAt(rows.front()).type;
    const std::optional<QString> mark = AskText(this, InputMode::Text, u"부호변경"_s, type->mark);
    if (!mark || mark->isEmpty())
        return;
    // Finding the type itself is no conflict, so confirming the unchanged mark is accepted. A mark
    // held by another type is refused, as AddEntry looks types up by mark.
    if (const MbWallType* other = list_.FindMark(*mark); other && other != type) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        return;
    }
    type->mark = *mark;
    Refill(false);
    SelectRow(FirstRowOf(type));
    MarkModified();
}

void WallListPage::ChangeTypeKind()
{
    const std::vector<int> rows = SelectedRows();
    if (!IsEditable() || rows.size() != 1)
        return;
    MbWallType* type = RowAt(rows.front()).type;
    const QString current = type->layerKind == kSingleLayerWall ? kSingleKind : kGeneralKind;
    const std::optional<QString> kind =
        AskText(this, InputMode::Choose, u"타입변경"_s, current, {kGeneralKind, kSingleKind});
    if (!kind)
        return;
    // Only the exact single-type text selects that kind; other text makes the type ordinary.
    type->layerKind = *kind == kSingleKind ? kSingleLayerWall : kOrdinaryWall;
    Refill(false);
    SelectRow(FirstRowOf(type));
    MarkModified();
}

// Sets the kind of every type anew from one thickness limit. Types that don't qualify become
// ordinary, including those previously set to single by hand.
void WallListPage::UpdateSingleTypes()
{
    if (list_.IsEmpty() || !source_)
        return;
    const QString offer = u"입력한 두께 이하의 벽체를 싱글벽체로 일괄 변경합니다."_s;
    if (ShowPopupMenu(this, {kMenuTitle, offer}, {kFirstMenuId, kFirstMenuId + 1}) != kFirstMenuId + 1)
        return;
    const int proposed = source_->settings.Get(WallOption::WallSingleLayerThickness);
    std::optional<int> limit;
    // Repeats until a positive whole number is given; text that isn't a number converts to 0 and
    // asks again. Cancel leaves the list untouched.
    while (!limit) {
        const std::optional<QString> text =
            AskText(this, InputMode::Text, u"싱글벽체 두께 (mm)"_s, QString::number(proposed));
        if (!text)
            return;
        if (const int value = text->toInt(); value > 0)
            limit = value;
    }
    bool changed = false;
    for (MbWallType& type : list_) {
        // With a limit of 150, entries of 150 and 150 make the type single, while 150 and 200 make
        // it ordinary. The empty check comes first because rebars[0] is read both in the test and
        // below.
        const bool oneThickness =
            !type.rebars.IsEmpty() && std::ranges::all_of(type.rebars, [&](const MbWallRebar& entry) {
                return entry.thickness == type.rebars[0].thickness;
            });
        const int kind = oneThickness && type.rebars[0].thickness <= *limit ? kSingleLayerWall : kOrdinaryWall;
        // Must be compared before layerKind is overwritten; a run that changes nothing then leaves
        // the page unmodified.
        changed = changed || kind != type.layerKind;
        type.layerKind = kind;
    }
    Refill(false);
    if (changed)
        MarkModified();
}

void WallListPage::ReverseFloorOrder()
{
    // Only the order of display turns round: each row keeps the true index of its entry, so the
    // commands still reach the right one.
    floorsReversed = !floorsReversed;
    Refill(true);
}

void WallListPage::ToggleFloorRanges()
{
    if (scanFormat <= 0)
        return;
    if (rangesPresent_)
        list_.SplitWallEntries(true);
    else
        list_.CompactWallEntries();
    // Records the direction of the next press: after a split the next one compacts, and the other
    // way round.
    rangesPresent_ = !rangesPresent_;
    Refill(true);
}

void WallListPage::ImportExcel()
{
    const std::optional<QString> path = BrowseOpenFile(u"xlsx"_s, {}, kWallFilter, this);
    if (!path)
        return;
    // The reader works on a copy, so a file that fails halfway leaves the page's list as it was.
    MbWallList scratch = list_;
    if (!ImportWallList(scratch, *path)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::FileReadFailed));
        return;
    }
    list_ = std::move(scratch);
    rangesPresent_ = list_.HasMultiFloorWallEntry();
    Refill(true);
    MarkModified();
}

void WallListPage::ExportExcel()
{
    if (list_.IsEmpty() || !source_)
        return;
    const std::optional<QString> path = BrowseSaveFile(u"xlsx"_s, u"wall"_s, kWallFilter, this);
    if (path && !ExportWallList(list_, source_->settings, *path))
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed));
}

} // namespace kestrane

/*
 * Runs the grid, the edit modes and the messages to the host, and leaves the list itself and its
 * extra fields to virtual hooks. The first Load builds the page; RefillGrid then turns types into
 * rows that carry their type's address, by which a selected row finds its way back to the list.
 * New, Add and Edit fill a buffer, field edits go into that buffer, and AcceptEdit checks it
 * before CommitBuffer hands it to the list. Changing the list can invalidate the addresses in the
 * rows, so the grid has to be refilled afterwards.
 */
#include "dialogs/member-settings/lists/member_list_page.h"

#include "base/exception.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "dialogs/member-settings/lists/list_questions.h"
#include "dialogs/member-settings/lists/member_list_import.h"
#include "dialogs/member-settings/lists/member_list_rules.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/settings_section_page.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/scrolled_content.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <ranges>

namespace kestrane {

namespace {

constexpr int kNumberColumn = 0;
constexpr int kMarkColumn = 1;
constexpr int kFloorColumn = 2;
constexpr int kFirstDataRow = 1;
// A mark with this prefix is shown as a fixed label instead of its text, and the user cannot edit
// it.
const QString kHiddenMarkPrefix = u"$"_s;

// Turns the address that FillRow put into the number cell back into a pointer. The heading row, a
// negative row and a row past the end give null. The pointer holds only as long as the list has
// not moved or dropped the type.
const MbType* TypeOfRow(const KtGridCtrl& grid, int row)
{
    if (row < kFirstDataRow || row >= grid.GetRowCount())
        return nullptr;
    return reinterpret_cast<const MbType*>(grid.GetItemData(row, kNumberColumn).value<quintptr>());
}

// Accepts both forms of load data. The pointer form of any_cast gives null on another type instead
// of throwing, so a plain building falls through to BuildingOf and leaves `typeToAdd` as the
// caller set it.
BuildingObject* BuildingOfLoad(const std::any& data, const MbType** typeToAdd)
{
    if (const auto* load = std::any_cast<MemberListLoad>(&data)) {
        *typeToAdd = load->typeToAdd;
        return load->building;
    }
    return BuildingOf(data);
}

} // namespace

// Creates the controls but no layout: BuildPage calls virtual hooks such as MakeFields, which
// cannot reach the derived page while this constructor runs. The first Load does that part.
MemberListPage::MemberListPage(QWidget* parent)
    : OptionPage(parent), grid_(Make<KtGridCtrl>("typeGrid")), markEdit_(MakeEdit("markEdit", 10)),
      floorEdit_(MakeEdit("floorEdit", 14)), new_(MakeButton("newButton", LabelText("&New"))),
      add_(MakeButton("addButton", LabelText("&Add"))), edit_(MakeButton("editButton", LabelText("&Edit"))),
      delete_(MakeButton("deleteButton", LabelText("&Delete"))),
      clear_(MakeButton("clearButton", LabelText("&Clear"))),
      find_(MakeButton("findButton", LabelText("&Find"))),
      copyFrom_(MakeButton("copyFromButton", LabelText("Copy &From .."))),
      scan_(MakeButton("scanButton", u"일람표 스캔"_s)),
      output_(MakeButton("outputButton", u"일람표 출력"_s)), ok_(MakeButton("acceptButton", u"확인"_s)),
      cancel_(MakeButton("cancelButton", u"취소"_s))
{
}

MemberListPage::~MemberListPage()
{
    // Hiding moves the focus, whose edits would store into a kind's page that is gone already.
    filling_ = true;
    hide();
}

const StdSettingsDB& MemberListPage::GetSourceSettings() const
{
    // One shared default object, built on first use, so the returned reference stays valid without
    // a building.
    static const StdSettingsDB builtIn;
    return source_ ? source_->settings : builtIn;
}

// The host's side.

void MemberListPage::Load(const std::any& data, qint64)
{
    const MbType* typeToAdd = nullptr;
    BuildingObject* building = BuildingOfLoad(data, &typeToAdd);
    if (!building)
        return;
    if (typeToAdd)
        AppendType(*typeToAdd);
    else
        CopyList(*building, false);
    // The first building stays the source until Release. A later load only changes the edited
    // list, which then differs from the source and counts as modified. Import relies on this: its
    // scratch building is gone after the call and must not become `source_`.
    if (source_)
        MarkModified();
    else
        source_ = building;
    loaded_ = true;
    if (built_)
        RefillGrid();
    else
        BuildPage();
}

void MemberListPage::Shown(int)
{
    if (wizardMode)
        return;
    emit ButtonsRequested(true, GetState() != 0);
    const auto [first, second] = ExtraButtonsEnabled();
    emit ExtraButtonRequested(ExtraButton::First, first, true);
    emit ExtraButtonRequested(ExtraButton::Second, second, true);
}

void MemberListPage::CaptionExtraButtons(const QString& first, const QString& second)
{
    // The cast gives null when the page does not sit in such a sheet, and then there are no
    // buttons to caption.
    auto* sheet = qobject_cast<COptionMainDlg*>(window());
    if (!sheet || wizardMode)
        return;
    const auto [enableFirst, enableSecond] = ExtraButtonsEnabled();
    sheet->SetExtraButton(ExtraButton::First, enableFirst, true, first);
    sheet->SetExtraButton(ExtraButton::Second, enableSecond, true, second);
}

bool MemberListPage::Store()
{
    if (source_)
        WriteList(*source_);
    // Clearing both the mode and the flag brings GetState() to 0, so the page no longer counts as
    // modified.
    editMode_ = EditMode::Browse;
    modified_ = false;
    return true;
}

void MemberListPage::Release()
{
    // Without a source, Store writes nothing, and Export, Import and Copy From return at once. The
    // next Load takes its building as the new source.
    source_ = nullptr;
}

void MemberListPage::Export()
{
    // The source building is handed over, and it gets the page's edited list only through Store.
    if (source_)
        ExportBuildingSettings(*source_, SettingsFileKind::MemberLists, this);
}

void MemberListPage::Import(bool more)
{
    if (!source_)
        return;
    // The callback runs Load while `source_` is set, so the page takes the lists but keeps its own
    // building.
    if (!ImportMemberLists(this, *source_, more, [this](BuildingObject& loaded) { Load(&loaded, 0); }))
        return;
    RefillGrid();
    MarkModified();
}

void MemberListPage::RefillAndMarkModified()
{
    RefillGrid();
    MarkModified();
}

void MemberListPage::OnTypePicked(QObject* context, std::function<void(int)> picked)
{
    // With `context` as the receiver, Qt drops the connection when that object is destroyed, so
    // the callback cannot outlive it.
    connect(this, &MemberListPage::TypePicked, context, std::move(picked));
}

void MemberListPage::EditExternally(int index)
{
    // The commit runs the same strict check as OK, and a refused check leaves the list as it was.
    if (index == kCommitEdit && editMode_ != EditMode::Browse) {
        if (CheckEdit(true))
            CommitBuffer(SelectedIndex());
        externalEdit_ = false;
        return;
    }
    // Cleared before SetEditMode, which reports GetState() to the host; the host thus hears of an
    // unmodified page.
    modified_ = false;
    SetEditMode(EditMode::Browse);
    if (index < 0 || index >= TypeCount())
        return;
    grid_->SelectRow(index + kFirstDataRow);
    grid_->EnsureVisible(index + kFirstDataRow, kMarkColumn);
    // ShowRow has to come before EditType: it updates the buttons, and EditType does nothing while
    // the Edit button is disabled.
    ShowRow(index + kFirstDataRow);
    EditType();
    // From here on TellHostModified reports both host flags as true, although the page is in an
    // edit mode.
    externalEdit_ = true;
}

// Building the page.

void MemberListPage::BuildPage()
{
    // Set before the rest because RefillGrid, called further down, returns at once on a page that
    // is not built.
    built_ = true;
    // A kind without floors keeps the floor column at width 0, so the extra columns still start
    // right after kFloorColumn, where FillRow writes them.
    std::vector<KtGridCtrl::Column> columns = {{u"No"_s, 28}, {u"부호"_s, 80}, {u"층"_s, HasFloors() ? 100 : 0}};
    std::ranges::copy(ExtraColumns(), std::back_inserter(columns));
    grid_->CreateGrid({});
    for (const KtGridCtrl::Column& column : columns)
        grid_->AddColumn(column.heading, column.width, column.format);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    grid_->ShowGridScrollBar(Qt::Vertical, true);
    grid_->setMinimumWidth(240);
    markEdit_->setMaxLength(32);

    QLayout* fields = MakeFields();
    QLabel* floorLabel = MakeLabel("floorLabel", u"층 :"_s);
    floorLabel->setVisible(HasFloors());
    floorEdit_->setVisible(HasFloors());
    QLayout* key = Row({u"부호 :"_s, markEdit_, floorLabel, floorEdit_, Stretch()});
    setLayout(Row({Grow(Column({Grow(grid_), MakeButtons()}), 2), Grow(ScrolledFields(Column({key, Grow(fields)})), 5)}));
    ConnectCommands();
    // UpdateButtons does not touch these three buttons, so what is decided here holds for the life
    // of the page.
    const bool locked = wizardMode || !IsEditable();
    for (QPushButton* button : {new_, scan_, copyFrom_})
        button->setEnabled(!locked);
    RefillGrid();
    // Comes after the refill, because entering Editing needs one selected row and RefillGrid
    // selects the first.
    SetEditMode(initialEditMode);
}

QWidget* MemberListPage::ScrolledFields(QLayout* fields)
{
    // The list and its buttons stay whole on a small screen: only the fields beside them scroll.
    return new ScrolledContent(Panel(fields));
}

QLayout* MemberListPage::MakeButtons()
{
    return Column({Row({new_, add_, edit_, delete_}), Row({clear_, find_, copyFrom_}), Row({scan_, output_}),
                   Row({Stretch(), ok_, cancel_})});
}

void MemberListPage::ConnectCommands()
{
    connect(new_, &QPushButton::clicked, this, &MemberListPage::NewType);
    connect(add_, &QPushButton::clicked, this, &MemberListPage::AddType);
    connect(edit_, &QPushButton::clicked, this, &MemberListPage::EditType);
    connect(ok_, &QPushButton::clicked, this, &MemberListPage::AcceptEdit);
    connect(cancel_, &QPushButton::clicked, this, &MemberListPage::CancelEdit);
    connect(delete_, &QPushButton::clicked, this, &MemberListPage::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &MemberListPage::ClearAll);
    connect(find_, &QPushButton::clicked, this, &MemberListPage::FindMark);
    connect(copyFrom_, &QPushButton::clicked, this, &MemberListPage::CopyFromBuilding);
    connect(scan_, &QPushButton::clicked, this, [this] { ScanSchedule(); });
    connect(output_, &QPushButton::clicked, this, [this] { OutputSchedule(); });
    connect(grid_, &GridView::SelectionChanged, this, [this](int, int) {
        // During an edit the fields belong to the buffer, so a change of selection must not refill
        // them.
        if (editMode_ != EditMode::Browse)
            return;
        ShowRow();
        if (const std::optional<int> index = SelectedIndex(); wizardMode && index)
            emit TypePicked(*index);
    });
    connect(grid_, &GridView::DeletePressed, this, [this](int, int) { DeleteSelected(); });
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int) {
        if (row >= kFirstDataRow && edit_->isEnabled())
            EditType();
    });
    // Qt emits editingFinished on Enter and on loss of focus, not on each keystroke, so the buffer
    // follows once an entry is complete.
    for (QLineEdit* edit : {markEdit_, floorEdit_})
        connect(edit, &QLineEdit::editingFinished, this, &MemberListPage::OnFieldEdited);
}

// The grid.

void MemberListPage::RefillGrid()
{
    // A page that has not been built has no columns to fill; BuildPage refills it later.
    if (!built_)
        return;
    grid_->DeleteNonFixedRows();
    for (int i = 0; i < TypeCount(); ++i)
        if (ListsType(TypeAt(i)))
            FillRow(grid_->InsertRow(), TypeAt(i));
    MergeRuns();
    grid_->StretchColumnToFit();
    // With the heading row alone there is nothing to select, and showing row 0 empties the fields.
    if (grid_->GetRowCount() <= kFirstDataRow) {
        ShowRow(0);
        return;
    }
    grid_->SelectRow(kFirstDataRow);
    ShowRow(kFirstDataRow);
}

void MemberListPage::FillRow(int row, const MbType& type)
{
    // A provisional number: MergeRuns writes the final one into the first row of a run.
    grid_->PutText(row, kNumberColumn, QString::number(row));
    // The address itself is stored, not a copy of the type, so SelectedIndex can tell two types
    // with equal content apart.
    grid_->SetItemData(row, kNumberColumn, QVariant::fromValue(reinterpret_cast<quintptr>(&type)));
    grid_->PutText(row, kMarkColumn, type.mark);
    grid_->PutText(row, kFloorColumn, source_ ? source_->FormatFloorSet(type.floors, false) : type.GetFloorText());
    const QStringList extra = ExtraCells(type);
    for (int i = 0; i < extra.size(); ++i)
        grid_->PutText(row, kFloorColumn + 1 + i, extra[i]);
}

// Numbers runs of equal marks rather than rows, and merges their number and mark cells. A run with
// first 0 and count 2 covers rows 1 to 2 and gets number 1; the next run, with first 2 and count
// 1, is row 3 and gets number 2.
void MemberListPage::MergeRuns()
{
    QStringList marks;
    for (int row = kFirstDataRow; row < grid_->GetRowCount(); ++row) {
        const MbType* type = TypeOfRow(*grid_, row);
        marks.append(type ? type->mark : grid_->GetItemText(row, kMarkColumn));
    }
    const std::vector<MarkRun> runs = FindMarkRuns(marks);
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
        const int first = runs[i].first + kFirstDataRow;
        const int last = first + runs[i].count - 1;
        grid_->PutText(first, kNumberColumn, QString::number(i + 1));
        if (runs[i].count > 1) {
            grid_->MergeCellRange(first, kNumberColumn, last, kNumberColumn);
            grid_->MergeCellRange(first, kMarkColumn, last, kMarkColumn);
        }
    }
}

// Finds the type by address, not by mark. No row, several rows, the heading row and the row of a
// type still being added all give nullopt, the last because the buffer is not part of the list.
std::optional<int> MemberListPage::SelectedIndex() const
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.size() != 1)
        return std::nullopt;
    const MbType* type = TypeOfRow(*grid_, rows.front());
    for (int i = 0; i < TypeCount(); ++i)
        if (&TypeAt(i) == type)
            return i;
    return std::nullopt;
}

std::vector<const MbType*> MemberListPage::SelectedTypes() const
{
    std::vector<const MbType*> types;
    for (int row : grid_->GetSelectedRows())
        if (const MbType* type = TypeOfRow(*grid_, row))
            types.push_back(type);
    return types;
}

// BeginBuffer gives a new type a row that carries the buffer's address, and this finds it again.
// The result is -1 when no row does, as in Editing, which adds no row.
int MemberListPage::RowOfBuffer() const
{
    for (int row = kFirstDataRow; row < grid_->GetRowCount(); ++row)
        if (TypeOfRow(*grid_, row) == &const_cast<MemberListPage*>(this)->Buffer())
            return row;
    return -1;
}

const MbType* MemberListPage::ShownType()
{
    if (editMode_ != EditMode::Browse)
        return &Buffer();
    const std::optional<int> index = SelectedIndex();
    return index ? &TypeAt(*index) : nullptr;
}

void MemberListPage::ShowRow(int row)
{
    if (row < 0) {
        const std::vector<int> rows = grid_->GetSelectedRows();
        // Several selected rows count as row 0: the selection stays as it is, and the fields
        // become empty because no single type can be shown.
        row = rows.size() == 1 ? rows.front() : 0;
    }
    if (row >= kFirstDataRow)
        grid_->SelectRow(row);
    RefreshShown();
    UpdateButtons();
}

void MemberListPage::RefreshShown()
{
    // Setting the texts must not look like user input: OnFieldEdited returns while this flag is
    // set, so a half-filled page is not stored into the buffer.
    filling_ = true;
    const MbType* type = ShownType();
    ShowKey(type);
    ShowFields(type);
    filling_ = false;
    RedrawPreview();
}

// The mark and the floors.

void MemberListPage::ShowKey(const MbType* type)
{
    const bool editing = editMode_ != EditMode::Browse;
    if (!type) {
        markEdit_->clear();
        floorEdit_->clear();
        return;
    }
    const bool hidden = type->mark.startsWith(kHiddenMarkPrefix);
    markEdit_->setText(hidden ? LabelText("NONE") : type->mark);
    // A hidden mark stays locked even during an edit, since the field holds a label and not the
    // mark.
    SetEditEditable(markEdit_, editing && !hidden);
    floorEdit_->setText(source_ ? source_->FormatFloorSet(type->floors, false) : type->GetFloorText());
    SetEditEditable(floorEdit_, editing && !IsFloorFixed(*type));
}

bool MemberListPage::StoreKey(bool strict)
{
    MbType& buffer = Buffer();
    // For a hidden mark the field shows the label, and storing that text would overwrite the real
    // mark.
    if (!buffer.mark.startsWith(kHiddenMarkPrefix))
        buffer.mark = markEdit_->text().trimmed();
    if (!HasFloors() || IsFloorFixed(buffer))
        return true;
    const QString text = source_ ? source_->FormatFloorListText(floorEdit_->text(), false) : floorEdit_->text();
    FloorSet floors;
    // Text that does not parse, or that names no floor, leaves the buffer's former floors in
    // place. The lenient take accepts that silently; the strict one warns and puts the user back
    // into the field.
    if (floors.Parse(text) && !floors.codes.IsEmpty()) {
        buffer.floors = floors;
        return true;
    }
    if (!strict)
        return true;
    ShowWarning(this, kProgramCaption, GetMessageText(Message::BadFloorRange));
    floorEdit_->setFocus();
    floorEdit_->selectAll();
    return false;
}

bool MemberListPage::StoreControls(bool strict)
{
    // The kind's fields go first, and their refusal ends the take before the mark and the floors
    // are touched.
    if (!StoreFields(strict))
        return false;
    return StoreKey(strict);
}

// The strict check goes from number fields to storing to key clashes and stops at the first
// failure, so the user deals with one problem at a time. While browsing it fails, since there is
// no edit to accept.
bool MemberListPage::CheckEdit(bool strict)
{
    if (editMode_ == EditMode::Browse)
        return false;
    if (strict && !CheckNumberFields(this))
        return false;
    if (!StoreControls(strict))
        return false;
    if (!strict)
        return true;
    // An edited type must not clash with its own entry in the list. A type being added has no
    // entry yet, so it is compared without an exception.
    const std::optional<int> self = editMode_ == EditMode::Editing ? SelectedIndex() : std::nullopt;
    switch (FindClash(self)) {
    case KeyClash::None:
        return true;
    // An empty mark gets no message here, only the focus.
    case KeyClash::EmptyMark:
        markEdit_->setFocus();
        markEdit_->selectAll();
        return false;
    case KeyClash::SameItem:
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        markEdit_->setFocus();
        markEdit_->selectAll();
        return false;
    case KeyClash::SharedFloor:
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateFloor));
        floorEdit_->setFocus();
        floorEdit_->selectAll();
        return false;
    }
    return false;
}

KeyClash MemberListPage::FindClash(std::optional<int> self) const
{
    return FindKeyClash(Heads(), const_cast<MemberListPage*>(this)->Buffer(), self);
}

void MemberListPage::OnFieldEdited()
{
    if (filling_ || editMode_ == EditMode::Browse)
        return;
    // The lenient take keeps a warning from popping up each time the focus leaves a half-finished
    // field; AcceptEdit makes the strict one.
    StoreControls(false);
    RedrawPreview();
    MarkModified();
}

// Edit modes.

void MemberListPage::SetEditMode(EditMode mode)
{
    // A read-only page falls back to browsing whatever was asked for, which also covers
    // `initialEditMode`. The wizard is exempt.
    if (!wizardMode && !IsEditable())
        mode = EditMode::Browse;
    if (mode != EditMode::Browse && editMode_ == EditMode::Browse) {
        const std::optional<int> index = SelectedIndex();
        // Only Editing starts its buffer here; for Adding, BeginBuffer has done so already.
        // Without one selected type the page stays in Browse.
        if (mode == EditMode::Editing) {
            if (!index)
                return;
            StartBuffer(index, BufferStart::Edit);
        }
    }
    // Must be set before RefreshShown, because ShownType picks the buffer or the selected type by
    // the mode.
    editMode_ = mode;
    const bool editing = mode != EditMode::Browse;
    SetFieldsEditable(editing);
    RefreshShown();
    for (QPushButton* button : {ok_, cancel_})
        button->setVisible(editing);
    for (QPushButton* button : {new_, add_, delete_, clear_, find_, edit_, copyFrom_})
        button->setVisible(!editing);
    // A page that its creator opened for reading or editing alone draws nothing and scans nothing.
    const bool commands = !editing && !wizardMode && accessLevel == 0;
    scan_->setVisible(commands && CanScanSchedule());
    output_->setVisible(commands && CanOutputSchedule());
    // Locking the grid keeps the selection in place, and AcceptEdit later reads from it which type
    // to replace.
    grid_->setEnabled(!editing);
    UpdateButtons();
    TellHostOfEditMode();
}

void MemberListPage::TellHostOfEditMode()
{
    const bool editing = editMode_ != EditMode::Browse;
    if (wizardMode) {
        emit ButtonsRequested(true, false);
        return;
    }
    if (editing)
        emit CloseRulesRequested(true, true);
    // Both flags are false during an edit; back in Browse, the second one follows the modified
    // state.
    emit ButtonsRequested(!editing, editing ? false : GetState() != 0);
    if (!editing)
        emit CloseRulesRequested(true, false);
}

void MemberListPage::TellHostModified()
{
    // In an edit begun by EditExternally the host ends the edit itself with kCommitEdit, so its
    // buttons must not be turned off as in an ordinary edit.
    if (externalEdit_) {
        emit ButtonsRequested(true, true);
        return;
    }
    const bool browsing = editMode_ == EditMode::Browse;
    emit ButtonsRequested(browsing, browsing && GetState() != 0);
}

void MemberListPage::MarkModified()
{
    modified_ = true;
    TellHostModified();
}

bool MemberListPage::IsEditable() const
{
    if (accessLevel > kReadOnlyAccess)
        return false;
    if (accessLevel > 0)
        return true;
    const auto* sheet = qobject_cast<const COptionMainDlg*>(window());
    // A page outside such a sheet has no host flag to follow and counts as editable.
    return !sheet || sheet->editable;
}

// The heading row does not count as selected. EditType and DeleteSelected test the enabled state
// set here, so it also governs double-clicks and the Delete key.
void MemberListPage::UpdateButtons()
{
    const bool editable = wizardMode || IsEditable();
    const std::vector<int> rows = grid_->GetSelectedRows();
    const auto selected = std::ranges::count_if(rows, [](int row) { return row >= kFirstDataRow; });
    const bool hasRows = TypeCount() > 0;
    add_->setEnabled(editable && selected == 1);
    edit_->setEnabled(editable && selected == 1);
    delete_->setEnabled(editable && selected >= 1);
    find_->setEnabled(hasRows);
    clear_->setEnabled(editable && hasRows);
}

// Commands.

void MemberListPage::BeginBuffer(std::optional<int> index, BufferStart how)
{
    // The buffer has to be filled before FillRow reads it. Switching the mode comes last, when the
    // new row is in the grid and selected.
    StartBuffer(index, how);
    const int row = grid_->InsertRow();
    FillRow(row, Buffer());
    grid_->SelectRow(row);
    grid_->EnsureVisible(row, kMarkColumn);
    ShowFirstTab();
    SetEditMode(EditMode::Adding);
}

void MemberListPage::NewType()
{
    // PrepareNewType stands last in the condition because it may ask the user, which makes sense
    // only when a new type can really start.
    if (editMode_ == EditMode::Browse && (wizardMode || IsEditable()) && PrepareNewType())
        BeginBuffer(std::nullopt, BufferStart::New);
}

void MemberListPage::AddType()
{
    // The index is taken before BeginBuffer inserts and selects its own row, which belongs to no
    // type in the list.
    if (editMode_ == EditMode::Browse && (wizardMode || IsEditable()))
        BeginBuffer(SelectedIndex(), BufferStart::Add);
}

void MemberListPage::EditType()
{
    if (editMode_ == EditMode::Browse && edit_->isEnabled() && (wizardMode || IsEditable()))
        SetEditMode(EditMode::Editing);
}

void MemberListPage::AcceptEdit()
{
    if (!CheckEdit(true))
        return;
    const bool isNew = editMode_ == EditMode::Adding;
    const std::optional<int> index = isNew ? std::nullopt : SelectedIndex();
    // A new type is appended, so the count before the commit is its index: with three types it
    // becomes index 3 and, when all are listed, row 4.
    const int keep = isNew ? TypeCount() : index.value_or(0);
    CommitBuffer(index);
    // Set directly before the refill, so that RefillGrid shows types from the list and no longer
    // the buffer. The SetEditMode call below then updates the buttons and the host.
    editMode_ = EditMode::Browse;
    RefillGrid();
    grid_->SelectRow(keep + kFirstDataRow);
    SetEditMode(EditMode::Browse);
    ShowFirstTab();
    MarkModified();
}

void MemberListPage::CancelEdit()
{
    const bool isNew = editMode_ == EditMode::Adding;
    if (isNew) {
        // The row of a given-up type points at the buffer, not at the list, and has to go with it.
        if (const int row = RowOfBuffer(); row >= 0)
            grid_->DeleteRow(row);
        editMode_ = EditMode::Browse;
        grid_->SelectRow(0, false);
    }
    externalEdit_ = false;
    SetEditMode(EditMode::Browse);
    if (isNew)
        ShowFirstTab();
    // After a cancelled edit, -1 shows the selected type again from the list, which the buffer's
    // changes did not reach.
    ShowRow(isNew ? 0 : -1);
}

void MemberListPage::DeleteSelected()
{
    if (editMode_ != EditMode::Browse || !delete_->isEnabled())
        return;
    std::vector<int> rows = grid_->GetSelectedRows();
    std::erase_if(rows, [](int row) { return row < kFirstDataRow; });
    if (rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The indexes are collected before anything is removed, while the addresses in the rows still
    // match the list.
    std::vector<int> indexes;
    for (int row : rows)
        for (int i = 0; i < TypeCount(); ++i)
            if (&TypeAt(i) == TypeOfRow(*grid_, row))
                indexes.push_back(i);
    // Removing from the highest index down keeps the remaining ones valid: of 1 and 3, 3 goes
    // first, and 1 still means the same type.
    std::ranges::sort(indexes, std::greater<>());
    try {
        for (int index : indexes)
            RemoveTypeAt(index);
    } catch (const UcException&) {
        // A failure ends the loop. Types removed before it stay removed, and the refill below
        // shows what is left.
        ShowWarning(this, kProgramCaption, u"Error !"_s);
    }
    const int first = std::ranges::min(rows);
    RefillGrid();
    // Moves to the row above the first deleted one: deleting from row 4 shows row 3, deleting from
    // row 1 shows the new row 1. With the list empty no such row exists, and RefillGrid has
    // already emptied the fields.
    const int row = std::max(kFirstDataRow, first - 1);
    if (row < grid_->GetRowCount())
        ShowRow(row);
    ShowFirstTab();
    MarkModified();
}

void MemberListPage::ClearAll()
{
    if (editMode_ != EditMode::Browse || TypeCount() == 0 || !clear_->isEnabled())
        return;
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteAllData)))
        return;
    RemoveAllTypes();
    RefillGrid();
    ShowFirstTab();
    MarkModified();
}

void MemberListPage::FindMark()
{
    if (TypeCount() == 0)
        return;
    const std::optional<QString> text = AskMarkToFind(this);
    if (!text)
        return;
    QStringList marks;
    for (int row = kFirstDataRow; row < grid_->GetRowCount(); ++row)
        marks.append(grid_->GetItemText(row, kMarkColumn));
    // The qualifier is needed because this method hides the free function of the same name. The
    // marks were gathered from the first data row on, so a hit at 4 is row 5; without a hit the
    // selection stays.
    if (const std::optional<int> found = kestrane::FindMark(marks, *text)) {
        const int row = *found + kFirstDataRow;
        grid_->EnsureVisible(row, kMarkColumn);
        ShowRow(row);
    }
}

void MemberListPage::CopyFromBuilding()
{
    if (editMode_ != EditMode::Browse || !source_)
        return;
    BuildingObject* from = PickOtherBuilding(this, *source_);
    if (!from)
        return;
    // A kind that cannot add copied types offers no choice between adding and replacing, just a
    // yes or no to replacing the list.
    const CopyChoice choice = CanAddCopiedTypes() ? AskCopyChoice(from->GetName(), this)
                              : AskYesNo(this, kProgramCaption,
                                         FormatMessageText(Message::ReplaceAllDataFrom, from->GetName()))
                                  ? CopyChoice::Replace
                                  : CopyChoice::None;
    // The other building is read again only after the user has agreed, and a failed read leaves
    // the edited list untouched.
    if (choice == CopyChoice::None || !from->Reload(ListSection()))
        return;
    CopyList(*from, choice == CopyChoice::Add);
    RefillGrid();
    MarkModified();
}

} // namespace kestrane

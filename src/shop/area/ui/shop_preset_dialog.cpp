/*
 * Edits the current building's list of bar presets and exchanges it with files and other
 * buildings. Row i of the tree stands for presets_.presets[i], and the fields beside it show the
 * selected row. Outside edit mode the fields are locked; in edit mode the list is locked instead,
 * ReadControls writes straight into the selected preset, and backup_ holds the copy that Cancel
 * puts back. A choice in a list or of a face recomputes the standard lengths before the fields are
 * shown again. The building's own preset file is written in SaveAndClose, so until then changes
 * live in the dialog.
 */
#include "shop/area/ui/shop_preset_dialog.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "core/dialog_lists.h"
#include "dialogs/link/order_length_box.h"
#include "dialogs/member-settings/tables/fck_entry_dialog.h"
#include "dialogs/member-settings/page_commands.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "rebar/bar_context.h"
#include "rebar/steel_grade.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// The structures a preset is made for, in the order of the list.
constexpr std::array kPresetKinds{MemberKind::Mat, MemberKind::Wall, MemberKind::Column, MemberKind::Girder,
                                  MemberKind::Slab};
// A kind code is a MemberKind plus hundreds: 203 splits into 200 and the kind 3.
constexpr int kKindModulo = 100;
/// Hundreds from this on belong to the kind and stay when another structure is chosen.
constexpr int kKeptHundreds = 200;

const std::vector<int> kShortModules{0, 10, 50, 100, 200, 500, 357, 1000};

const QString kNameLabel = u"배근명 : "_s;
const QString kInvalidName = u"Invalid name !"_s;
const QString kExchangeFilter = u"Shop Data(*.dat)|*.dat||"_s;
const QString kSaveFailed = u"배근정의 파일을 저장할 수 없습니다."_s;

// Where the list manager opens beside the command palette.
constexpr int kBesidePalette = 10;
constexpr int kBelowPaletteTop = 150;

// Only the last two digits count. A negative or unlisted kind gives -1, which leaves the structure
// list without a choice.
int KindIndex(int kind)
{
    // Kind 7 shows as a mat.
    const int part = kind < 0 ? -1 : kind % kKindModulo;
    const MemberKind shown =
        part == static_cast<int>(MemberKind::Any) ? MemberKind::Mat : static_cast<MemberKind>(part);
    const auto found = std::ranges::find(kPresetKinds, shown);
    return found == kPresetKinds.end() ? -1 : static_cast<int>(found - kPresetKinds.begin());
}

MemberKind SettingsKindOf(const VyShopData& preset)
{
    return static_cast<MemberKind>(preset.GetSettingsKind());
}

// For these kinds both face buttons are cleared and disabled, and the face stored in the preset is
// left alone.
bool HasNoFace(const VyShopData& preset)
{
    const MemberKind kind = SettingsKindOf(preset);
    return kind == MemberKind::Wall || kind == MemberKind::Column;
}

/// Leaves `value` where the field's rule refuses the text, which Save then tells.
void ReadNumber(const QLineEdit* edit, int& value)
{
    // Thousands separators are dropped before parsing, so "1,200" is read as 1200.
    if (HoldsAllowedNumber(edit))
        value = ParseInt(edit->text().trimmed().remove(u','));
}

void ShowNumber(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

// Mats, and whatever else is not one of the four cases, take the footing cover.
int GetKindCover(const StdSettingsDB& settings, MemberKind kind)
{
    switch (kind) {
    case MemberKind::Wall:
        return settings.covers[Cover::WallS1];
    case MemberKind::Column:
        return settings.covers[Cover::Column];
    case MemberKind::Girder:
        return settings.covers[Cover::GirderS1];
    case MemberKind::Slab:
        return settings.covers[Cover::SlabS1];
    default:
        return settings.covers[Cover::FootingThird];
    }
}

QComboBox* MakeLengthList(const char* name, const QString& caption)
{
    return WithOther(MakeNumberList(name, Steps(6000, 12000, 1000)), caption, kLeastOrderLength,
                     kLongestOrderLength, std::nullopt, kOrderLengthRefusal);
}

QPushButton* MakeArrowButton(const char* name, QStyle::StandardPixmap picture)
{
    QPushButton* button = MakeButton(name, {});
    button->setIcon(button->style()->standardIcon(picture));
    return button;
}

} // namespace

void SetPresetStandardValues(VyShopData& preset, bool withCover)
{
    // The top-bar case needs both a kind that has top bars and the top face, and it governs the
    // lap and the development length alike. Each call overwrites the lap, development and hook
    // lengths, typed values included; the covers change only on request and when there are
    // settings.
    const bool top = preset.IsTopBarKind() && preset.IsTopFace();
    preset.lapLength = preset.GetLapLength(top);
    const StdSettingsDB* settings = GetCurrentSettings();
    if (withCover && settings)
        preset.coverStart = preset.coverEnd = preset.coverSideLast = preset.coverSideFirst =
            GetKindCover(*settings, SettingsKindOf(preset));
    preset.projectStart = preset.projectEnd = preset.GetDevLength(top);
    // Without settings the hook lengths become 0, whereas the covers above keep their values.
    const int hook = settings ? settings->GetMainBarHookLength(preset.barSize.diameter) : 0;
    preset.bendLenStart = preset.bendLenEnd = hook;
}

// `index` is the row to open on, and a negative one means the first. kManager sets manager_, which
// keeps OK enabled even with no row selected.
CShopDrawPresetDlg::CShopDrawPresetDlg(int index, QWidget* parent)
    : FormDialog(u"배근정의 목록"_s, parent), manager_(index == kManager), chosen_(index < 0 ? 0 : index)
{
    if (const BuildingObject* building = GetCurrentBuilding()) {
        presets_.SetBuilding(*building);
        presets_.Load();
    }
    rows_ = Make<QTreeWidget>("presetRows");
    rows_->setColumnCount(2);
    rows_->setHeaderLabels({u"No"_s, u"배근명"_s});
    rows_->setRootIsDecorated(false);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->header()->setStretchLastSection(true);
    rows_->setColumnWidth(0, 40);
    rows_->headerItem()->setTextAlignment(0, Qt::AlignCenter);

    add_ = MakeButton("add", LabelText("Add"));
    edit_ = MakeButton("edit", LabelText("Edit"));
    remove_ = MakeButton("delete", LabelText("Delete"));
    up_ = MakeArrowButton("up", QStyle::SP_ArrowUp);
    down_ = MakeArrowButton("down", QStyle::SP_ArrowDown);
    export_ = MakeButton("exportList", LabelText("Export (&E)"));
    import_ = MakeButton("importList", LabelText("Import (&I)"));
    copyFrom_ = MakeButton("copyFrom", LabelText("Copy From .."));

    name_ = MakeEdit("name", 16);
    QStringList kindNames;
    for (const MemberKind kind : kPresetKinds)
        kindNames << FckKindLabel(kind);
    kind_ = MakeList("structure", kindNames);
    fck_ = MakeList("fck");
    top_ = MakeRadio("topFace", u"상면"_s);
    bottom_ = MakeRadio("bottomFace", u"하면"_s);
    grade_ = MakeList("grade", GetSteelGradeList(MemberKind::Any, true, false));
    diameter_ = MakeNumberList("diameter", GetBarTable().GetDiameters(), u"D%1"_s);
    cover_ = MakeEdit("cover");
    hookStart_ = MakeEdit("hookStart");
    hookEnd_ = MakeEdit("hookEnd");
    projectStart_ = MakeEdit("projectStart");
    projectEnd_ = MakeEdit("projectEnd");
    lap_ = MakeEdit("lap");
    topBar_ = MakeCheck("topBar", u"상부 이음,정착\n         적용"_s);
    // The hidden box still takes part: ShowPreset sets it from topFaceTopBar and ReadControls
    // reads it back, so the stored flag survives an edit of the other fields.
    topBar_->setVisible(false);
    MarkNumberField(cover_, Whole(number_rules::kNotNegative));
    for (QLineEdit* length : {hookStart_, hookEnd_, projectStart_, projectEnd_, lap_})
        MarkNumberField(length, Whole(number_rules::kLength));
    hookStart_->setAccessibleName(u"단부후크 L"_s);
    hookEnd_->setAccessibleName(u"단부후크 R"_s);
    projectStart_->setAccessibleName(u"정착길이 L"_s);
    projectEnd_->setAccessibleName(u"정착길이 R"_s);
    orderLength_ = MakeLengthList("orderLength", u"주문길이 :"_s);
    startLength_ = MakeLengthList("startLength", u"시작길이 :"_s);
    shortModule_ = MakeNumberList("shortModule", kShortModules);

    QWidget* settingsGroup =
        Group(u"설정정보"_s, Form({{u"배근명 :"_s, name_},
                                   {u"구조물 :"_s, kind_},
                                   {u"Fck :"_s, fck_, u"(MPa)"_s},
                                   {u"위치 :"_s, Row({top_, bottom_, Stretch()})},
                                   {u"철근 :"_s, Row({grade_, diameter_})},
                                   {u"피복두께 :"_s, cover_},
                                   {u"단부후크 :"_s, Row({hookStart_, hookEnd_}), u"(L, R)"_s},
                                   {u"정착길이 :"_s, Row({projectStart_, projectEnd_}), u"(L, R)"_s},
                                   {u"이음길이 :"_s, lap_},
                                   {u"주문길이 :"_s, orderLength_},
                                   {u"시작길이 :"_s, startLength_},
                                   {u"단척 :"_s, shortModule_},
                                   {topBar_}}));
    SetContent(Row({Column({Grow(rows_), Row({add_, edit_, remove_, Stretch(), up_, down_})}),
                    Column({settingsGroup, Stretch()})}),
               {export_, import_, copyFrom_});
    OkButton()->setText(u"확인"_s);
    CancelButton()->setText(u"취소"_s);

    connect(add_, &QPushButton::clicked, this, &CShopDrawPresetDlg::AddPreset);
    connect(edit_, &QPushButton::clicked, this, &CShopDrawPresetDlg::EditOrSave);
    connect(remove_, &QPushButton::clicked, this, &CShopDrawPresetDlg::DeleteOrCancel);
    connect(up_, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(export_, &QPushButton::clicked, this, &CShopDrawPresetDlg::ExportList);
    connect(import_, &QPushButton::clicked, this, &CShopDrawPresetDlg::ImportList);
    connect(copyFrom_, &QPushButton::clicked, this, &CShopDrawPresetDlg::CopyFromBuilding);
    // filling_ silences the handler while the rows are being rebuilt. Otherwise each newly
    // selected preset is copied to backup_ before it can be edited.
    connect(rows_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (filling_)
            return;
        if (VyShopData* preset = Selected())
            backup_ = *preset;
        ShowPreset();
        OkButton()->setEnabled(manager_ || (!editing_ && Selected()));
    });
    // `activated`, like `clicked` below, comes from the user's choice and not from setCurrentIndex
    // or setChecked. ShowPreset can therefore set these controls without starting a new
    // calculation.
    for (QComboBox* list : {kind_, fck_, grade_, diameter_, shortModule_})
        connect(list, &QComboBox::activated, this, [this, list] { OnControlChanged(list); });
    for (QComboBox* list : {orderLength_, startLength_})
        connect(list, &QComboBox::activated, this, [this, list] { OnLengthChosen(list); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{top_, bottom_, topBar_})
        connect(button, &QAbstractButton::clicked, this, [this, button] { OnControlChanged(button); });
}

void CShopDrawPresetDlg::OnInitDialog()
{
    FillRows();
    // An index past the end falls back to the last row, and an empty list gives -1, which blanks
    // the fields. SetEditMode comes afterwards because it enables the controls according to the
    // selected preset.
    SelectRow(std::min(chosen_, static_cast<int>(presets_.presets.size()) - 1));
    SetEditMode(false);
    if (!position.isNull())
        move(position);
}

void CShopDrawPresetDlg::FillRows()
{
    // Rebuilding drops the selection, so a caller has to follow with SelectRow. The tree owns its
    // rows and deletes them in clear().
    filling_ = true;
    rows_->clear();
    for (std::size_t i = 0; i < presets_.presets.size(); ++i) {
        auto* row = new QTreeWidgetItem(rows_, {QString::number(i + 1), presets_.presets[i].name});
        row->setTextAlignment(0, Qt::AlignCenter);
    }
    filling_ = false;
}

int CShopDrawPresetDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = rows_->selectedItems();
    return selected.isEmpty() ? -1 : rows_->indexOfTopLevelItem(selected.front());
}

void CShopDrawPresetDlg::SelectRow(int row)
{
    if (row >= 0 && row < rows_->topLevelItemCount()) {
        rows_->setCurrentItem(rows_->topLevelItem(row));
        rows_->topLevelItem(row)->setSelected(true);
        rows_->scrollToItem(rows_->topLevelItem(row));
    } else {
        rows_->clearSelection();
    }
    // Repeats the work of the selection handler, because the tree sends no signal when the
    // selection stays the same. After the last preset is deleted, for example, the tree is already
    // empty and only this call blanks the fields.
    if (VyShopData* preset = Selected())
        backup_ = *preset;
    ShowPreset();
}

// Null without a selection. The pointer leads into the vector and holds only until presets are
// added, erased or replaced, so fetch it again after such a step.
VyShopData* CShopDrawPresetDlg::Selected()
{
    const int row = SelectedRow();
    return row >= 0 && row < static_cast<int>(presets_.presets.size())
               ? &presets_.presets[static_cast<std::size_t>(row)]
               : nullptr;
}

void CShopDrawPresetDlg::SetEditMode(bool editing)
{
    editing_ = editing;
    for (QWidget* control : std::initializer_list<QWidget*>{name_, cover_, hookStart_, hookEnd_,
                                                            projectStart_, projectEnd_, lap_})
        static_cast<QLineEdit*>(control)->setReadOnly(!editing);
    for (QComboBox* list : {kind_, fck_, grade_, diameter_, orderLength_, startLength_, shortModule_})
        list->setEnabled(editing);
    // What may be edited depends on the kind: no face for walls and columns, the top-bar box for
    // slabs alone. This method must therefore run again when the structure changes.
    const VyShopData* preset = Selected();
    const bool faces = editing && !(preset && HasNoFace(*preset));
    top_->setEnabled(faces);
    bottom_->setEnabled(faces);
    topBar_->setEnabled(editing && preset && SettingsKindOf(*preset) == MemberKind::Slab);
    // With the list and its buttons disabled the selection cannot change during an edit, so
    // Selected() and backup_ keep referring to the same preset. edit_ and remove_ are left out
    // because they then act as Save and Cancel.
    for (QWidget* control : std::initializer_list<QWidget*>{rows_, export_, import_, copyFrom_,
                                                            CancelButton(), up_, down_, add_})
        control->setEnabled(!editing);
    edit_->setText(editing ? LabelText("Save") : LabelText("Edit"));
    remove_->setText(editing ? LabelText("Cancel") : LabelText("Delete"));
    edit_->setEnabled(editing || preset);
    remove_->setEnabled(editing || preset);
    OkButton()->setEnabled(!editing && (manager_ || preset));
}

// The strengths offered depend on the preset's kind, so the list is rebuilt for each preset shown.
void CShopDrawPresetDlg::FillFckList(const VyShopData& preset)
{
    fck_->clear();
    QStringList values;
    for (const QString& entry : GetFckList(SettingsKindOf(preset)))
        values << RemoveUnusedMark(entry);
    fck_->addItems(values);
}

void CShopDrawPresetDlg::ShowPreset()
{
    filling_ = true;
    const VyShopData* preset = Selected();
    if (!preset) {
        for (QLineEdit* edit : {name_, cover_, hookStart_, hookEnd_, projectStart_, projectEnd_, lap_})
            edit->clear();
        for (QComboBox* list : {kind_, fck_, grade_, diameter_, orderLength_, startLength_, shortModule_})
            list->setCurrentIndex(-1);
        // Radio buttons in an exclusive group cannot all be cleared, so exclusivity is lifted
        // while both are unchecked.
        top_->setAutoExclusive(false);
        top_->setChecked(false);
        bottom_->setChecked(false);
        top_->setAutoExclusive(true);
        filling_ = false;
        return;
    }
    name_->setText(preset->name);
    kind_->setCurrentIndex(KindIndex(preset->GetMemberKindCode()));
    FillFckList(*preset);
    const QString fck = QString::number(preset->fck);
    // A strength the list lacks is appended. Otherwise the list would stay on its first entry, and
    // the next ReadControls would store that one in the preset.
    if (fck_->findText(fck) < 0)
        fck_->addItem(fck);
    fck_->setCurrentText(fck);
    // Both buttons may have to end up unchecked here too, as for a wall.
    top_->setAutoExclusive(false);
    top_->setChecked(!HasNoFace(*preset) && preset->IsTopFace());
    bottom_->setChecked(!HasNoFace(*preset) && preset->head.barKind == kShopBottomFace);
    top_->setAutoExclusive(true);
    const QString grade = preset->barSize.GetGradeText();
    // Appended for the same reason as the strength. This list is not rebuilt, so the added grade
    // is also offered for presets shown later.
    if (grade_->findText(grade) < 0)
        grade_->addItem(grade);
    grade_->setCurrentText(grade);
    SetListValue(diameter_, preset->barSize.diameter);
    ShowNumber(cover_, preset->coverStart);
    ShowNumber(hookStart_, preset->bendLenStart);
    ShowNumber(hookEnd_, preset->bendLenEnd);
    ShowNumber(projectStart_, preset->projectStart);
    ShowNumber(projectEnd_, preset->projectEnd);
    ShowNumber(lap_, preset->lapLength);
    // A preset keeps what it was stored with, such as the bend length 0 of a straight end.
    KeepShownNumbers(this);
    topBar_->setChecked(preset->IsTopBarKind() && preset->topFaceTopBar != 0);
    SetListValue(orderLength_, preset->orderLength);
    SetListValue(startLength_, preset->startLength);
    SetListValue(shortModule_, preset->shortModule);
    const bool faces = editing_ && !HasNoFace(*preset);
    top_->setEnabled(faces);
    bottom_->setEnabled(faces);
    filling_ = false;
}

// `focus` is the control the user has just changed, or null on Save. The order of the steps
// counts: the kind is stored first because the grade assignment further down asks for it.
void CShopDrawPresetDlg::ReadControls(QWidget* focus)
{
    VyShopData* preset = Selected();
    if (!preset)
        return;
    preset->name = name_->text().trimmed();
    const int index = kind_->currentIndex();
    if (index < 0) {
        preset->SetMemberKindCode(-1);
        preset->head.headText = kind_->currentText();
    } else {
        // From 200 on the hundreds stay: 203 changed to kind 4 becomes 204. Below that they are
        // dropped: 103 changed to kind 4 becomes 4.
        const int old = preset->GetMemberKindCode();
        const int hundreds = old >= kKeptHundreds ? old / kKindModulo * kKindModulo : 0;
        preset->SetMemberKindCode(hundreds + static_cast<int>(kPresetKinds[static_cast<std::size_t>(index)]));
    }
    preset->fck = ParseInt(fck_->currentText());
    // With neither button checked the stored face stays.
    if (top_->isChecked())
        preset->SetFace(static_cast<int>(kShopTopFace));
    else if (bottom_->isChecked())
        preset->SetFace(static_cast<int>(kShopBottomFace));
    preset->barSize.grade = ParseSteelGrade(grade_->currentText());
    // A list without a choice has no value, and the preset then keeps its own; the three lengths
    // at the end follow the same rule.
    preset->barSize.diameter = GetListValue(diameter_).value_or(preset->barSize.diameter);
    // A new diameter lets the settings assign the grade again. This has to follow the reading of
    // the grade list, which would otherwise put the old grade back.
    if (focus == diameter_) {
        if (const StdSettingsDB* settings = GetCurrentSettings())
            settings->AssignSteelGrade(preset->barSize, SettingsKindOf(*preset), 0);
    }
    ReadNumber(cover_, preset->coverStart);
    // One field serves four covers: it shows coverStart, and reading it gives the same value to
    // the other three.
    preset->coverEnd = preset->coverSideLast = preset->coverSideFirst = preset->coverStart;
    ReadNumber(hookStart_, preset->bendLenStart);
    ReadNumber(hookEnd_, preset->bendLenEnd);
    ReadNumber(projectStart_, preset->projectStart);
    ReadNumber(projectEnd_, preset->projectEnd);
    ReadNumber(lap_, preset->lapLength);
    // For other kinds the box shows unchecked whatever is stored, so reading it would lose their
    // flag.
    if (preset->IsTopBarKind())
        preset->topFaceTopBar = topBar_->isChecked() ? 1 : 0;
    preset->orderLength = GetListValue(orderLength_).value_or(preset->orderLength);
    preset->startLength = GetListValue(startLength_).value_or(preset->startLength);
    preset->shortModule = GetListValue(shortModule_).value_or(preset->shortModule);
}

void CShopDrawPresetDlg::OnControlChanged(QWidget* control)
{
    VyShopData* preset = Selected();
    if (filling_ || !preset)
        return;
    const bool structure = control == kind_;
    if (structure) {
        // The bar as the kind held before allows it.
        if (const StdSettingsDB* settings = GetCurrentSettings())
            settings->AssignSteelGrade(preset->barSize, SettingsKindOf(*preset), 0);
    }
    // Reads first and computes second, since the standard lengths depend on the kind, face and bar
    // just stored. Passing `structure` means that a typed cover survives a change of bar or face
    // and gives way only to a new structure.
    ReadControls(control);
    SetPresetStandardValues(*preset, structure);
    ShowPreset();
    // A new structure can change which controls are allowed, such as the face buttons on going
    // from a slab to a wall.
    SetEditMode(editing_);
}

void CShopDrawPresetDlg::OnLengthChosen(QComboBox* list)
{
    VyShopData* preset = Selected();
    if (filling_ || !preset)
        return;
    // An order length is also where the first bar starts.
    if (list == orderLength_) {
        // Choosing 8000 as the order length puts 8000 in the start list as well, and ReadControls
        // then stores both. A start length chosen on its own leaves the order length alone.
        if (const std::optional<int> value = GetListValue(orderLength_))
            SetListValue(startLength_, value);
    }
    ReadControls(list);
    SetPresetStandardValues(*preset, false);
    ShowPreset();
}

void CShopDrawPresetDlg::AddPreset()
{
    QStringList names;
    for (const VyShopData& preset : presets_.presets)
        names << preset.name;
    // Asks again until the name is new or the user cancels. The comparison is case-sensitive, so
    // "a1" and "A1" are two names.
    for (;;) {
        CSetDlg input(InputMode::Text, kNameLabel, {}, this);
        if (input.exec() != QDialog::Accepted)
            return;
        const QString name = input.value.trimmed();
        if (names.contains(name)) {
            ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
            continue;
        }
        // The selected preset serves as the template. It is copied by value, because push_back may
        // move the vector's elements and leave earlier pointers invalid.
        VyShopData preset = Selected() ? *Selected() : MakeDefaultPreset();
        preset.name = name;
        presets_.presets.push_back(std::move(preset));
        break;
    }
    FillRows();
    // SelectRow also puts the new preset in backup_, so Cancel in the edit mode that follows
    // returns to the copied values.
    SelectRow(static_cast<int>(presets_.presets.size()) - 1);
    SetEditMode(true);
}

void CShopDrawPresetDlg::EditOrSave()
{
    VyShopData* preset = Selected();
    if (!preset)
        return;
    if (!editing_) {
        backup_ = *preset;
        SetEditMode(true);
        return;
    }
    // A refused number ends the save before anything is written to the preset, and edit mode goes
    // on.
    if (!CheckNumberFields(this))
        return;
    // Without a focus control the grade is not assigned again and is stored as it stands in the
    // list.
    ReadControls(nullptr);
    const StdSettingsDB* settings = GetCurrentSettings();
    // A grade of 0 or less passes without a question, and so does every grade when there are no
    // settings to ask.
    const bool registered = preset->barSize.grade <= 0 || !settings ||
                            settings->IsGradeAllowed(preset->barSize, MemberKind::Any, 0);
    if (!registered) {
        if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::UnregisteredBarSize)))
            return;
    } else if (preset->name.isEmpty()) {
        ShowWarning(this, kProgramCaption, kInvalidName);
        return;
    }
    // The tree holds its own text of the name, which has to follow by hand. Saving here only ends
    // the edit; changed_ makes reject() ask about the file later.
    rows_->topLevelItem(SelectedRow())->setText(1, preset->name);
    changed_ = true;
    SetEditMode(false);
}

void CShopDrawPresetDlg::DeleteOrCancel()
{
    VyShopData* preset = Selected();
    if (!preset)
        return;
    // Cancel. The row's text does not change during an edit, so refreshing the fields is enough.
    if (editing_) {
        *preset = backup_;
        ShowPreset();
        SetEditMode(false);
        return;
    }
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Noted first because FillRows clears the selection. Deleting row 3 selects row 2, deleting
    // row 0 selects the new row 0, and an emptied list blanks the fields.
    const int row = SelectedRow();
    presets_.presets.erase(presets_.presets.begin() + row);
    FillRows();
    SelectRow(std::max(row - 1, 0));
    changed_ = true;
    SetEditMode(false);
}

void CShopDrawPresetDlg::MoveSelected(int step)
{
    const int row = SelectedRow();
    const int other = row + step;
    // Without a selection `row` is -1 and a step down would give 0, which is why `row` is tested
    // as well as `other`.
    if (row < 0 || other < 0 || other >= static_cast<int>(presets_.presets.size()))
        return;
    std::swap(presets_.presets[static_cast<std::size_t>(row)],
              presets_.presets[static_cast<std::size_t>(other)]);
    // Renumbers the rows; SelectRow then follows the moved preset, so repeated clicks carry it
    // further.
    FillRows();
    SelectRow(other);
}

void CShopDrawPresetDlg::ExportList()
{
    if (editing_)
        return;
    const std::optional<QString> path = CurrentPrompts().ChoosePath(
        {FilePrompt::Kind::Save, u".dat"_s, kShopPresetExchangeName, kExchangeFilter, this, {}});
    // Writes the list as it stands in the dialog, including changes the building's file does not
    // have yet.
    if (path && !presets_.SaveFile(*path))
        ShowWarning(this, kProgramCaption, kSaveFailed);
}

bool CShopDrawPresetDlg::TakeListFrom(const QString& path)
{
    // Loads into a list of its own, so a failed read leaves the present presets as they are. Only
    // the presets are taken over; presets_ keeps its path, and a later save still goes to the
    // current building.
    ShopPresetList read(path);
    if (!read.Load()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::FileReadFailed));
        return false;
    }
    presets_.presets = std::move(read.presets);
    FillRows();
    SelectRow(0);
    changed_ = true;
    return true;
}

void CShopDrawPresetDlg::ImportList()
{
    if (editing_)
        return;
    const std::optional<QString> path = CurrentPrompts().ChoosePath(
        {FilePrompt::Kind::Open, u".dat"_s, kShopPresetExchangeName, kExchangeFilter, this, {}});
    if (path)
        TakeListFrom(*path);
}

void CShopDrawPresetDlg::CopyFromBuilding()
{
    const BuildingObject* current = GetCurrentBuilding();
    if (editing_ || !current)
        return;
    // The whole list is replaced, so the user has to confirm. Without a building or a yes it stays
    // as it is.
    const BuildingObject* source = PickOtherBuilding(this, *current);
    if (source &&
        AskYesNo(this, kProgramCaption, FormatMessageText(Message::ReplaceAllDataFrom, source->GetName())))
        TakeListFrom(GetShopPresetPath(*source));
}

bool CShopDrawPresetDlg::SaveAndClose()
{
    // Holds the selected row at closing, or -1 for none.
    chosen_ = SelectedRow();
    // The edits stay in the dialog while the file cannot be written.
    if (!presets_.GetPath().isEmpty() && !presets_.Save()) {
        ShowWarning(this, kProgramCaption, kSaveFailed);
        return false;
    }
    // Calls the base class directly, because this class's accept() would lead straight back here.
    FormDialog::accept();
    return true;
}

void CShopDrawPresetDlg::accept()
{
    // An edit in progress has to be ended with Save or Cancel first; until then the call does
    // nothing.
    if (!editing_)
        SaveAndClose();
}

// Ignored during an edit, as accept() is. With changes pending, Yes saves and ends the dialog as
// accepted, or leaves it open if the file cannot be written. No closes it and drops what was held
// in memory, and any other answer returns to the dialog.
void CShopDrawPresetDlg::reject()
{
    if (editing_)
        return;
    if (!changed_) {
        QDialog::reject();
        return;
    }
    switch (AskYesNoCancel(this, kProgramCaption, GetMessageText(Message::AskSaveChanges))) {
    case Answer::Yes:
        SaveAndClose();
        return;
    case Answer::No:
        QDialog::reject();
        return;
    default:
        return;
    }
}

void ShowShopPresetList(QWidget* parent)
{
    CShopDrawPresetDlg dialog(CShopDrawPresetDlg::kManager, parent);
    // Beside a parent 300 wide the dialog goes 310 to the right of the parent's left edge and 150
    // below its top, converted to screen coordinates.
    if (parent)
        dialog.position = parent->mapToGlobal(QPoint(parent->width() + kBesidePalette, kBelowPaletteTop));
    dialog.exec();
}

} // namespace kestrane

/// The page on which the user keeps one member list of a building: a grid of its types, and beside it
/// the type being edited. Every kind's list page derives from it, mostly through `TypedListPage`.
#pragma once

#include "dialogs/member-settings/lists/member_list_rules.h"
#include "dialogs/member-settings/lists/schedule_list_page.h"
#include "schedule/type_heads.h"
#include "settings/settings_section.h"
#include "widgets/dialogs/option_page.h"
#include "widgets/grid/grid.h"

#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace kestrane {

class BuildingObject;
class StdSettingsDB;

/// What a host hands to `Load`: the building, and optionally a type to add to the edited list.
/// A plain `BuildingObject*` does as well.
struct MemberListLoad {
    BuildingObject* building = nullptr;
    const MbType* typeToAdd = nullptr;
};

/// The page edits a copy of one list and writes it back only on `Apply`.
///
/// Browsing, adding (New or Add) and editing (Edit) are its edit modes; OK and Cancel return to browsing.
/// Its state is the edit mode times 100 plus the modified flag, and any state but 0 counts as modified.
///
/// A kind's page supplies, through the hooks below:
/// - the list: how many types, the head of each, copying it from a building (replacing or appending),
///   writing it back, removing types, the type being edited and how a new one starts
///   (`TypedListPage` does all of these for an `MbTypeList`);
/// - its fields beside the mark and the floors (`SetFields`, `ShowFields`, `StoreFields`,
///   `SetFieldsEditable`), and its preview (`RedrawPreview`);
/// - optionally more grid columns, a floor set that cannot be edited, the two host buttons
///   (`PressExtraButton`) and the schedule commands (`ScanSchedule`, `OutputSchedule`).
class MemberListPage : public OptionPage, public ScheduleListPage {
    Q_OBJECT

public:
    enum class EditMode : int { Browse = 0, Adding = 1, Editing = 2 };
    static constexpr int kStateModeFactor = 100;
    /// An access level above this makes the page read-only whatever its host says.
    static constexpr int kReadOnlyAccess = 100;

    explicit MemberListPage(QWidget* parent = nullptr);
    ~MemberListPage() override;

    /// Set by the page's creator before the first load. 0 follows the host's editable flag; 1 to 100 is
    /// editable, more is read-only.
    int accessLevel = 0;
    /// The schedule scan wizard shows the page: no host buttons, no New, scan or Copy From.
    bool wizardMode = false;
    /// The edit mode that the page enters when it is first built.
    EditMode initialEditMode = EditMode::Browse;

    /// While the fields are being filled, their change signals store nothing.
    bool IsFilling() const { return filling_; }
    /// The types of the selected rows.
    std::vector<const MbType*> SelectedTypes() const;

    int GetState() const { return static_cast<int>(editMode_) * kStateModeFactor + (modified_ ? 1 : 0); }
    EditMode GetEditMode() const { return editMode_; }
    BuildingObject* GetSourceBuilding() const override { return source_; }
    /// Of the source building; before a load, the built-in settings.
    const StdSettingsDB& GetSourceSettings() const;
    KtGridCtrl& Grid() const { return *grid_; }
    /// The edited list, as the schedule commands draw it.
    int TypeCountOfList() const override { return TypeCount(); }

    // OptionPage
    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool IsModified() const override { return GetState() != 0; }
    bool Store() override;
    void Release() override;
    void Export() override;
    void Import(bool more) override;

    /// Rebuilds the grid from the list and shows its first type.
    void RefillGrid();
    /// After the scan wizard changed the list.
    void RefillAndMarkModified();
    // ScheduleListPage
    OptionPage& AsPage() override { return *this; }
    std::vector<const MbType*> SelectedListTypes() const override { return SelectedTypes(); }
    void EnterWizard(int) override { wizardMode = true; }
    void SetAccessLevel(int level) override { accessLevel = level; }
    /// Opens the type at `index` for editing, or with `kCommitEdit` ends the edit.
    void EditExternally(int index) override;
    void OnTypePicked(QObject* context, std::function<void(int)> picked) override;
    bool UseListIn(MemberTableMaker&) const override { return false; }

    // The commands of the page's buttons.
    void NewType();
    void AddType();
    void EditType();
    void AcceptEdit();
    void CancelEdit() override;
    void DeleteSelected();
    void ClearAll();
    void FindMark();
    void CopyFromBuilding();

signals:
    /// In the wizard: the user picked the type at `index` in the grid.
    void TypePicked(int index);

protected:
    // The list.
    virtual int TypeCount() const = 0;
    virtual const MbType& TypeAt(int index) const = 0;
    virtual const MbTypeHeads& Heads() const = 0;
    /// `append` adds copies of the building's types; else they replace the list.
    virtual void CopyList(const BuildingObject& from, bool append) = 0;
    /// A copy of the type, which a host hands over, goes to the end of the list.
    virtual void AppendType(const MbType& type) = 0;
    /// The building's list becomes copies of the types, in sorted order.
    virtual void WriteList(BuildingObject& to) const = 0;
    virtual void RemoveTypeAt(int index) = 0;
    virtual void RemoveAllTypes() = 0;
    /// The section of the building file that holds the list; Copy From reads the building again by it.
    virtual SettingsSection ListSection() const = 0;

    // The edit buffer.
    virtual MbType& Buffer() = 0;
    enum class BufferStart { Edit, New, Add };
    /// Edit and Add start from the type at `index`; New, and Add without one, from a fresh type.
    virtual void StartBuffer(std::optional<int> index, BufferStart how) = 0;
    /// The type at `index` takes the buffer; without an index a copy of it is appended.
    virtual void CommitBuffer(std::optional<int> index) = 0;

    // The kind's fields.
    /// Once, when the page is built: the fields' layout beside the grid.
    virtual QLayout* MakeFields() = 0;
    /// Null empties the fields.
    virtual void ShowFields(const MbType* type) = 0;
    /// Takes the kind's fields into the buffer; false, after telling the user, refuses a strict take.
    virtual bool StoreFields(bool strict) = 0;
    virtual void SetFieldsEditable(bool editable) = 0;
    virtual void RedrawPreview() {}
    /// After New, Add, OK, Delete and Clear, and when a new type is given up: the first tab of the
    /// kind's fields.
    virtual void ShowFirstTab() {}
    virtual bool IsFloorFixed(const MbType&) const { return false; }
    /// A kind whose types keep the default floors shows no floor column and no floor field.
    virtual bool HasFloors() const { return true; }
    virtual std::vector<KtGridCtrl::Column> ExtraColumns() const { return {}; }
    /// Whether Copy From may add another building's types to the list, or only replace it.
    virtual bool CanAddCopiedTypes() const { return true; }
    /// Before New: false, after asking the user, leaves the page browsing.
    virtual bool PrepareNewType() { return true; }
    virtual QStringList ExtraCells(const MbType&) const { return {}; }
    /// Whether the grid lists the type; a page filtered to one type lists only its likes.
    virtual bool ListsType(const MbType&) const { return true; }
    /// How the edited key clashes with the other types; `self` is the type being edited.
    virtual KeyClash FindClash(std::optional<int> self) const;

    // The host's two buttons and the schedule commands.
    /// Whether the host's first and second buttons are enabled when the page is shown.
    virtual std::pair<bool, bool> ExtraButtonsEnabled() const { return {true, true}; }
    virtual bool CanScanSchedule() const { return false; }
    virtual bool CanOutputSchedule() const { return false; }
    virtual void ScanSchedule() {}
    virtual void OutputSchedule() {}

    /// The type whose fields are shown: the buffer while editing, else the selected type.
    const MbType* ShownType();
    std::optional<int> SelectedIndex() const;
    /// Whether the host or the access level lets the user change the list.
    bool IsEditable() const;
    /// Every change of the list or of the buffer goes through here.
    void MarkModified();
    /// Takes all fields into the buffer.
    bool StoreControls(bool strict);
    /// Row -1 is the one selected row, else the heading row.
    void ShowRow(int row = -1);
    void RefreshShown();
    /// While the page is shown in a sheet: the captions of the sheet's two extra buttons.
    void CaptionExtraButtons(const QString& first, const QString& second);

private:
    void BuildPage();
    QWidget* ScrolledFields(QLayout* fields);
    QLayout* MakeButtons();
    void ConnectCommands();
    void FillRow(int row, const MbType& type);
    void MergeRuns();
    void SetEditMode(EditMode mode);
    void ShowKey(const MbType* type);
    bool StoreKey(bool strict);
    bool CheckEdit(bool strict);
    void BeginBuffer(std::optional<int> index, BufferStart how);
    void UpdateButtons();
    void TellHostOfEditMode();
    void TellHostModified();
    void OnFieldEdited();
    int RowOfBuffer() const;

    BuildingObject* source_ = nullptr;
    bool loaded_ = false;
    bool built_ = false;
    bool modified_ = false;
    bool filling_ = false;
    bool externalEdit_ = false;
    EditMode editMode_ = EditMode::Browse;

    KtGridCtrl* grid_;
    QLineEdit* markEdit_;
    QLineEdit* floorEdit_;
    QPushButton* new_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* find_;
    QPushButton* copyFrom_;
    QPushButton* scan_;
    QPushButton* output_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace kestrane

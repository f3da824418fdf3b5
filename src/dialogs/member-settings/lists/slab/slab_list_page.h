/// The page of the slab member list "슬라브 일람표": the types with their pattern letters, thicknesses and
/// bars, the building's letter table, and a picture of the chosen pattern. Sizes are millimetres.
#pragma once

#include "dialogs/member-settings/lists/typed_list_page.h"
#include "schedule/slab_list.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace kestrane {

class CSetMbSlabSub1Dlg;
class CSetMbSlabSub2Dlg;
class KtDrawRect;

class CSetMbSlabDlg : public TypedListPage<MbSlabList, MbSlabType> {
    Q_OBJECT

public:
    explicit CSetMbSlabDlg(QWidget* parent = nullptr);
    ~CSetMbSlabDlg() override;

    /// The letters that the edited list is read in.
    const SlabLetterTable& Letters() const { return letters_; }

    /// Which table the schedule output draws.
    enum class TableKind { RC = 0, Deck = 1 };
    TableKind GetTableKind() const { return tableKind_; }

    /// A load with a type to add binds the page to the building and lists only that type's likes; the
    /// edited list is still the building's whole list.
    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    void PressExtraButton(ExtraButton button) override;

protected:
    MbSlabList& ListOf(MemberSchedules& schedules) const override;
    MbSlabType MakeDefaultType() const override;
    SettingsSection ListSection() const override;
    void CopyList(const BuildingObject& from, bool append) override;
    void WriteList(BuildingObject& to) const override;
    bool PrepareNewType() override;
    /// The types of another building go by its letters, so they come only with them.
    bool CanAddCopiedTypes() const override { return false; }
    std::vector<KtGridCtrl::Column> ExtraColumns() const override;
    QStringList ExtraCells(const MbType& type) const override;
    bool ListsType(const MbType& type) const override;
    std::pair<bool, bool> ExtraButtonsEnabled() const override { return {true, false}; }

    QLayout* MakeFields() override;
    void ShowFields(const MbType* type) override;
    bool StoreFields(bool strict) override;
    void SetFieldsEditable(bool editable) override;
    void RedrawPreview() override;
    bool CanScanSchedule() const override;
    bool CanOutputSchedule() const override;
    void ScanSchedule() override;
    void OutputSchedule() override;

private:
    /// Whether the user confirmed a letter table, which the building then has at once.
    bool EditLetters();
    /// Asks for a letter table when there is none; false when the user declines.
    bool CheckLetters();
    void FillTypeBox();
    void ShowTypeName(char16_t letter);
    void TakeLetter(MbSlabType& type);
    void OnTypeChosen();
    void OnDetailChanged();

    /// Asks for RC or deck slabs when the list has both; nothing when the user closes the menu.
    std::optional<TableKind> ChooseTableKind();

    SlabLetterTable letters_;
    /// Of the type that the page was first loaded with: only types of its mark and floors are listed.
    std::optional<MbTypeKey> filter_;
    TableKind tableKind_ = TableKind::RC;
    QComboBox* typeBox_;
    QLineEdit* thickness_;
    QComboBox* grade_;
    QCheckBox* useCombos_;
    KtDrawRect* picture_;
    QStackedWidget* details_;
    CSetMbSlabSub1Dlg* rebarPage_;
    CSetMbSlabSub2Dlg* deckPage_;
};

} // namespace kestrane

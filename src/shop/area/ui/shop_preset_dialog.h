/// The preset list "배근정의 목록": the building's shop presets shown by name, each edited in place with its
/// structure, face, bar, Fck, cover and lengths, added, deleted, moved, exchanged through a file and copied
/// from another building; OK writes the list back to the building. Millimetres and MPa.
#pragma once

#include "shop/area/shop_presets.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QCheckBox;
class QTreeWidget;

namespace kestrane {

class CShopDrawPresetDlg : public FormDialog {
    Q_OBJECT

public:
    /// Opens as the list manager.
    static constexpr int kManager = -1;

    /// `index` from 0 opens the list for choosing with that preset selected.
    explicit CShopDrawPresetDlg(int index, QWidget* parent = nullptr);

    /// After OK: the preset chosen, or -1 for none.
    int GetChosenIndex() const { return chosen_; }
    const ShopPresetList& GetPresets() const { return presets_; }
    bool IsEditing() const { return editing_; }
    bool IsChanged() const { return changed_; }
    /// Where the dialog opens on the screen; the null point centres it.
    QPoint position;

    // What the buttons do, for the buttons and for tests.
    void AddPreset();
    void EditOrSave();
    void DeleteOrCancel();
    void MoveSelected(int step);
    void ExportList();
    void ImportList();
    void CopyFromBuilding();

    void accept() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    void FillRows();
    int SelectedRow() const;
    void SelectRow(int row);
    VyShopData* Selected();
    void SetEditMode(bool editing);
    void ShowPreset();
    void ReadControls(QWidget* focus);
    void OnControlChanged(QWidget* control);
    void OnLengthChosen(QComboBox* list);
    void FillFckList(const VyShopData& preset);
    /// Replaces the list with what a file holds; the list stays and the user is told when it does not read.
    bool TakeListFrom(const QString& path);
    bool SaveAndClose();

    ShopPresetList presets_;
    VyShopData backup_;
    bool manager_ = false;
    int chosen_ = 0;
    bool editing_ = false;
    bool changed_ = false;
    bool filling_ = false;

    QTreeWidget* rows_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* export_;
    QPushButton* import_;
    QPushButton* copyFrom_;
    QLineEdit* name_;
    QComboBox* kind_;
    QComboBox* fck_;
    QRadioButton* top_;
    QRadioButton* bottom_;
    QComboBox* grade_;
    QComboBox* diameter_;
    QLineEdit* cover_;
    QLineEdit* hookStart_;
    QLineEdit* hookEnd_;
    QLineEdit* projectStart_;
    QLineEdit* projectEnd_;
    QLineEdit* lap_;
    QCheckBox* topBar_;
    QComboBox* orderLength_;
    QComboBox* startLength_;
    QComboBox* shortModule_;
};

/// The preset list as its own command: the list manager beside the command palette.
void ShowShopPresetList(QWidget* parent);

/// The standard values of a preset: lap, development and hook lengths, and with `withCover` the building's
/// cover of its kind in all four covers.
void SetPresetStandardValues(VyShopData& preset, bool withCover);

} // namespace kestrane

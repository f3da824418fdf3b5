/// The boxes "철근규격" in which the user gives the grade, size, unit weight, floors and kinds of member
/// of rows of the steel table: one adds rows for several kinds at once, the other changes selected rows.
#pragma once

#include "dialogs/member-settings/tables/fck_entry_dialog.h"
#include "settings/steel_table.h"
#include "widgets/forms/form_dialog.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kestrane {

class BuildingObject;

struct SteelEntryChoice {
    /// 0: differs across the rows, and a change keeps each.
    int grade = 0;
    int diameter = 0;
    double unitWeight = 0;
    /// `kDifferingFloor` while not chosen yet, or when it differs across the rows being changed.
    int start = kDifferingFloor;
    int end = kDifferingFloor;
    /// What OK made of the floors: empty for every floor.
    FloorSet floors;
    QString note;
    /// The add box: the kinds to add, `Any` alone for all. The change box: the one kind, or none when
    /// it differs and a change keeps each.
    std::vector<MemberKind> kinds;
};

/// The grade and size lists, the unit weight and the floors that both boxes share.
class SteelEntryDialog : public FormDialog {
    Q_OBJECT

public:
    const SteelEntryChoice& Choice() const { return choice_; }

protected:
    SteelEntryDialog(const BuildingObject& building, SteelEntryChoice choice, QWidget* parent);

    /// The grade, size, weight and note rows, and the floor rows.
    LayoutItem BarPart();
    LayoutItem FloorPart();
    void ShowBar();
    void ReadBar();
    void ShowFloors();
    void ReadFloors();
    /// The range as a floor set, through its text; null after message 8.
    std::optional<FloorSet> ConvertRange();

    const BuildingObject& building_;
    SteelEntryChoice choice_;
    QComboBox* grade_;
    QComboBox* size_;
    QLineEdit* weight_;
    QLineEdit* note_;
    QComboBox* start_;
    QComboBox* end_;
    QComboBox* kind_;
    QPushButton* toggle_;
    QPushButton* standardWeight_;

private:
    void FillSizes();
    void ShowStandardWeight();
    void ShowFloor(QComboBox* list, int floor) const;
    int ReadFloor(const QComboBox* list) const;

    std::vector<int> sizeCodes_;
};

/// Adds rows: with the kind boxes, or, while the process-wide switch is off, one kind from a list.
class CSetSteelAddDlg final : public SteelEntryDialog {
    Q_OBJECT

public:
    /// `table`: the rows that a new one must not repeat.
    CSetSteelAddDlg(const BuildingObject& building, const SteelTableRow* entry, double unitWeight,
                    const SteelTable& table, QWidget* parent = nullptr);

    /// Whether the kind boxes show; off when the program starts.
    static bool UsesKindBoxes();

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ShowKinds();
    void ReadKinds();
    void ShowKindPart();

    const SteelTable& table_;
    std::array<QCheckBox*, 5> kindBoxes_{};
    QCheckBox* all_;
    QWidget* boxes_ = nullptr;
    QWidget* kindRow_ = nullptr;
};

/// Changes one row, or several at once where a value left unset keeps each row's own.
class CSetSteelDataDlg final : public SteelEntryDialog {
    Q_OBJECT

public:
    CSetSteelDataDlg(const BuildingObject& building, const SteelTableRow& merged, double unitWeight,
                     bool multiple, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ReadKind();
    bool CheckFloors() const;

    bool multiple_;
    QWidget* floors_ = nullptr;
};

} // namespace kestrane

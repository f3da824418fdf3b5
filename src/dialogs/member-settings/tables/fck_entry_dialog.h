/// The boxes "Fck" in which the user gives the floors, the kinds of member and the Fck (MPa) of rows of
/// the Fck table: one adds rows for several kinds, the other changes selected rows at once.
#pragma once

#include "settings/fck_table.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;

namespace kestrane {

class BuildingObject;

/// In the change box: a floor that differs across the rows, which the change keeps.
inline constexpr int kDifferingFloor = 900;
/// Marks in `merged` the codes and the range flag in which `row` differs: a code as `kDifferingFloor`,
/// all codes as one such when their number differs, the flag as -1.
void MergeDifferingFloors(FloorSet& merged, const FloorSet& row);

/// In the change box: a kind or Fck that differs across the rows.
inline constexpr int kDiffering = -1;

struct FckEntryChoice {
    int start = kAllFloors;
    int end = kAllFloors;
    int fck = kDiffering;
    /// The add box: the kinds chosen, `Any` alone for all. The change box: one kind, or none when it differs.
    std::vector<MemberKind> kinds;
};

/// The code name of a kind of the Fck and steel tables, "All" for any other: what names its box.
QString FckKindName(MemberKind kind);
/// The same name as the tables and their boxes show it, in the user's language.
QString FckKindLabel(MemberKind kind);

class FckEntryDialog final : public FormDialog {
    Q_OBJECT

public:
    enum class Mode { Add, Change };

    FckEntryDialog(Mode mode, const BuildingObject& building, FckEntryChoice choice,
                   QWidget* parent = nullptr);

    const FckEntryChoice& Choice() const { return choice_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void Show();
    void Read();
    void ShowFloor(QComboBox* list, int floor) const;
    int ReadFloor(const QComboBox* list, int shown) const;

    Mode mode_;
    const BuildingObject& building_;
    FckEntryChoice choice_;
    QComboBox* start_;
    QComboBox* end_;
    QComboBox* fck_;
    QComboBox* kind_ = nullptr;
    std::array<QCheckBox*, 5> kindChecks_{};
    QCheckBox* all_ = nullptr;
};

} // namespace kestrane

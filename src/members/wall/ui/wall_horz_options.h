/// The controls that the rebar-option page and the horizontal-bar option dialog share: the four covers of
/// a wall's horizontal bars around the picture of the wall in plan, and its order length, short bar at
/// splices and extra rows. Values that differ in a selection show empty. Millimetres.
#pragma once

#include "widgets/forms/layout.h"

#include <QObject>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kestrane {

class RbWall;

class WallHorzOptions : public QObject {
    Q_OBJECT

public:
    /// The edits in the order of `Covers`.
    enum Cover { Inner = 0, Outer = 1, Start = 2, End = 3 };

    explicit WallHorzOptions(QWidget* owner);

    LayoutItem CoverBlock() const;
    LayoutItem OptionBlock() const;

    /// The wall's covers as they are stored; -999 shows empty.
    void ShowCovers(RbWall& wall);
    /// For an edit left empty, nothing.
    std::array<std::optional<int>, 4> ReadCovers() const;
    void SetCoversEditable(bool editable);
    const std::array<QLineEdit*, 4>& Covers() const { return covers_; }

    void ShowOptions(const RbWall& wall);
    /// Each combo that shows a value; empty ones leave the wall's field.
    void ReadOptions(RbWall& wall) const;
    /// When the order-length combo shows "Other": asks for an order length until one from 2000 to 16000 is
    /// given, then selects it; Cancel selects `current` again. False when nothing was chosen.
    bool RunOrderLengthInput(int current);

    QComboBox* OrderLength() const { return orderLength_; }
    QComboBox* ShortLength() const { return shortLength_; }
    QComboBox* ExtraRows() const { return extraRows_; }

private:
    QWidget* owner_;
    std::array<QLineEdit*, 4> covers_{};
    QLabel* picture_;
    QComboBox* orderLength_;
    QComboBox* shortLength_;
    QComboBox* extraRows_;
};

} // namespace kestrane

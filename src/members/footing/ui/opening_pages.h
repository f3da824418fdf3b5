/// The pages of an opening: its mark, and the bars round it on the top and bottom faces, which a pit's
/// sheet edits for the mat round the pit as well.
#pragma once

#include "base/member_kind.h"
#include "members/footing/footing_records.h"
#include "widgets/dialogs/option_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class QoOPN;
class RbOPN;
class RbPIT;

/// "부재속성": the opening's mark, with the picture of the member that holds it.
class CRbOPNSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    /// `parentKind` is that of the mat or flat slab.
    CRbOPNSub0Dlg(QoOPN& opening, MemberKind parentKind, QWidget* parent = nullptr);

    /// An empty mark refuses, with the caret in the mark.
    bool Check() override;
    bool Store() override;

private:
    QoOPN& opening_;
    QLineEdit* mark_;
    QLabel* picture_;
};

/// "보강근": the corner and diagonal bars of the top and the bottom set. A set that is off keeps its values.
class CRbOPNSub1Dlg : public OptionPage {
    Q_OBJECT

public:
    CRbOPNSub1Dlg(ReinforcingBarSet& bottom, ReinforcingBarSet& top, QWidget* parent = nullptr);
    explicit CRbOPNSub1Dlg(RbOPN& rebar, QWidget* parent = nullptr);
    explicit CRbOPNSub1Dlg(RbPIT& rebar, QWidget* parent = nullptr);

    bool Store() override;

private:
    struct SetRows {
        ReinforcingBarSet& set;
        /// Of ① and ②.
        std::array<QComboBox*, 2> size;
        std::array<QComboBox*, 2> count;
        std::array<QComboBox*, 2> length;
        QCheckBox* on;
        int fallbackLength;
    };

    SetRows MakeRows(ReinforcingBarSet& set, bool top);
    void Connect(SetRows& rows);
    /// "Other" chosen for length `i` of the set: asks for the length then, and keeps it.
    void AskOtherLength(SetRows& rows, int i);
    void ShowValues();
    void ShowSet(const SetRows& rows);
    void ReadControls();
    void ReadSet(SetRows& rows);
    void Changed();

    SetRows top_;
    SetRows bottom_;
    QLabel* picture_;
    bool filling_ = false;
};

} // namespace kestrane

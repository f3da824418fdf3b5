/// "상부기둥 연결 설정": where the section of the floor above sits on this column's section, and two rules
/// of how the main bars pass into it. Millimetres.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kestrane {

class RbColumn;

/// Faces 1 to 4: below, right, above, left. Opposite offsets add up to the difference of the sections.
struct UpperConnection {
    /// For each pair, whether the first face (1, or 2) carries the entered offset; else the opposite one.
    bool depthFromFace1 = true;
    bool widthFromFace2 = true;
    std::array<double, 4> offsets{};
    double width = 0;
    double depth = 0;
    double upperWidth = 0;
    double upperDepth = 0;

    void Centre();
    /// The opposite face of a given one takes the rest of the difference.
    void SetOffset(int face, double value);
};

class CRbColumnCentDlg : public FormDialog {
    Q_OBJECT

public:
    CRbColumnCentDlg(RbColumn& column, QWidget* parent = nullptr);

    void SetValues(const UpperConnection& values);
    UpperConnection GetValues() const { return values_; }

protected:
    bool Validate() override;

private:
    /// With `keepWrong`, an offset edit that stays in use keeps a wrong text that was typed into it, unless
    /// it is that of `setFace` (1 to 4), which was just given its value.
    void ShowValues(bool keepWrong = false, int setFace = 0);
    void ReadValues();
    void Fix(int face);

    RbColumn& column_;
    UpperConnection values_;
    int barGapRule_ = 0;
    int sectionChangeRule_ = 0;
    QRadioButton* face1_;
    QRadioButton* face3_;
    QRadioButton* face2_;
    QRadioButton* face4_;
    std::array<QLineEdit*, 4> offsetEdits_{};
    QRadioButton* twoDiameters_;
    QRadioButton* threeDiameters_;
    QRadioButton* setSpacing_;
    QComboBox* spacing_;
    QRadioButton* ignoreSectionChange_;
    QRadioButton* considerSectionChange_;
};

} // namespace kestrane

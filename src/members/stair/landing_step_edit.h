/// "계단참 단차": the rules of the landing step dialog and its section sketch. The step's height "Ht",
/// the width "Sd1" of the thickened part below it and the further width "Sd2" are edited together; Sd2
/// exists only with Sd1.
#pragma once

#include "members/stair/qo_stair.h"

#include <QString>

namespace kestrane {

class KtDrawLib;

class LandingStepEdit {
public:
    /// What checking a box gives a width of 0; a locked Sd1 (a step across the flight leaving the landing)
    /// takes twice this.
    static constexpr int kDefaultWidth = 150;

    /// The value whose box has the focus, drawn highlighted.
    enum class Focus { None, Height, Sd1, Sd2 };

    /// `sd1Locked`: the Sd1 check box cannot be changed.
    LandingStepEdit(const StairLandingStep& step, bool sd1Locked);

    const StairLandingStep& GetStep() const { return step_; }

    // What the boxes show, and whether they take input.

    QString HeightText() const { return QString::number(step_.height); }
    QString Sd1Text() const { return QString::number(step_.sd1); }
    bool IsSd1Editable() const { return step_.sd1 != 0; }
    bool IsSd1Checked() const { return step_.sd1 != 0; }
    bool IsSd1CheckEnabled() const { return !sd1Locked_; }
    QString Sd2Text() const;
    bool IsSd2Editable() const { return step_.sd2 >= 1; }
    bool IsSd2Checked() const { return step_.sd2 > 0; }
    /// Both the box and its check box.
    bool IsSd2Enabled() const { return step_.sd1 != 0; }

    /// Takes the boxes as typed; a box that is empty, or read-only as the values were, leaves its value.
    void Read(const QString& heightText, const QString& sd1Text, bool sd1Checked, const QString& sd2Text,
              bool sd2Checked);

    /// The section through the step: the upper and lower slab, the thickened part and the dimensions.
    void DrawSketch(KtDrawLib& canvas, Focus focus) const;

private:
    StairLandingStep step_;
    bool sd1Locked_;
};

} // namespace kestrane

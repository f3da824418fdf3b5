/// An edit that holds one number between two limits, and the arrows that step it.
#pragma once

#include <QLineEdit>

#include <limits>

namespace kestrane {

/// A keystroke that would make the text anything else brings the former number back.
class KtNumEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class Check { Valid = 0, OutOfRange = 1, NotANumber = 2, SignOnly = 3 };

    using QLineEdit::QLineEdit;

    /// The minimum when the text is not valid.
    double GetNumber();
    /// False, and no change, outside the limits. The number of decimals shown only grows.
    bool PutNumber(double value);
    bool StepBy(int units);
    /// With `SetShowErrors`, a fault is also shown to the user.
    Check CheckText(const QString& text);

    void SetLimits(double min, double max);
    std::pair<double, double> GetLimits() const { return {min_, max_}; }
    void SetStep(double step) { step_ = step; }
    double GetStep() const { return step_; }
    void SetShowErrors(bool show) { showErrors_ = show; }
    bool GetShowErrors() const { return showErrors_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Check Judge(const QString& text) const;
    /// Brings `before` back, and drops what was typed after the refused key.
    void Refuse(const QString& before);
    void GrowDecimals(double value);

    double min_ = std::numeric_limits<float>::lowest();
    double max_ = std::numeric_limits<float>::max();
    double step_ = 1;
    int decimals_ = 0;
    bool showErrors_ = false;
    bool droppingTypedAhead_ = false;
};

/// Limits, step and number are those of the edit.
class KtNumSpinCtrl : public QWidget {
    Q_OBJECT

public:
    explicit KtNumSpinCtrl(QWidget* parent = nullptr);

    /// The edit then shows 0 and takes numbers from 0 up.
    void AttachEdit(KtNumEdit* edit);
    KtNumEdit* GetEdit() const { return edit_; }

    /// These act on the edit; without one they do nothing and answer 0.
    void SetStep(double step);
    double GetStep() const { return edit_ ? edit_->GetStep() : 0; }
    void SetLimits(double min, double max);
    std::pair<double, double> GetLimits() const { return edit_ ? edit_->GetLimits() : std::pair(0.0, 0.0); }
    double GetNumber() { return edit_ ? edit_->GetNumber() : 0; }
    bool PutNumber(double value) { return edit_ && edit_->PutNumber(value); }

private:
    KtNumEdit* edit_ = nullptr;
};

} // namespace kestrane

/// "축척": the drawing scales on offer, one "1/100" to a line.
#pragma once

#include "base/array.h"
#include "platform/strings.h"
#include "widgets/forms/form_dialog.h"

class QPlainTextEdit;

namespace kestrane {

/// The denominators of the lines that have a '/', each once and in ascending order.
UcArrayTemplate<int> ParseScaleLines(const QString& text);
QString FormatScaleLines(std::span<const int> scales);

class CSetSysScaleDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CSetSysScaleDlg(UcArrayTemplate<int> scales, QWidget* parent = nullptr);

    const UcArrayTemplate<int>& Scales() const { return scales_; }

protected:
    void OnInitDialog() override;
    /// A list without any scale keeps the dialog open.
    bool Validate() override;

private:
    UcArrayTemplate<int> scales_;
    QPlainTextEdit* lines_;
};

} // namespace kestrane

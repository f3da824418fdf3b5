/// The picker of CAD colour indexes: 1 to 255, and 0 for "by layer".
#pragma once

#include "widgets/forms/form_dialog.h"

class QLabel;
class QLineEdit;

namespace kestrane {

QColor ColorOfIndex(int index);

class CAutoColorDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CAutoColorDlg(int index, QWidget* parent = nullptr);

    int ColorIndex() const { return index_; }

private:
    QWidget* MakeSwatches(const char* name, int first, int last);
    QWidget* MakePalette(const char* name, bool oddShades);
    void Pick(int index, const QString& name = {});
    void ShowColor(int index);

    int index_;
    QLineEdit* edit_;
    QLabel* current_;
};

} // namespace kestrane

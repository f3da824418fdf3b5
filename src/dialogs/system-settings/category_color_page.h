/// "Color/Layer": the drawing categories with their layers and colours, of which the colours are edited.
#pragma once

#include "dialogs/system-settings/color_rows_page.h"

namespace kestrane {

class CSetSysLayColorDlg : public ColorRowsPage {
    Q_OBJECT

public:
    explicit CSetSysLayColorDlg(DrawingEnvironment& environment, QWidget* parent = nullptr);

    void Load(const std::any& data, qint64 extra) override;
    /// Writes the environment's file at once.
    bool Store() override;

    const QoEntDBList& Categories() const { return categories_; }

private:
    int* ColorAt(int index, int column) override;
    int GetRowCount() const override { return categories_.GetCount(); }
    QStringList RowTexts(int index) const override;
    std::vector<int> ColorColumns() const override;
    void ResetToDefaults() override;

    QoEntDBList categories_;
};

} // namespace kestrane

/// The colours of the bars, for each bar standard and size, of ordinary and of seismic grades.
#pragma once

#include "dialogs/system-settings/color_rows_page.h"

namespace kestrane {

class CSetSysBarColorDlg : public ColorRowsPage {
    Q_OBJECT

public:
    explicit CSetSysBarColorDlg(DrawingEnvironment& environment, QWidget* parent = nullptr);

    void Load(const std::any& data, qint64 extra) override;
    /// Writes the bar colours' file at once.
    bool Store() override;

    const BarColorTable& Colors() const { return colors_; }

private:
    struct Row {
        std::size_t normal;
        std::optional<std::size_t> seismic;
        BarStandard standard;
    };

    int* ColorAt(int index, int column) override;
    int GetRowCount() const override { return static_cast<int>(rows_.size()); }
    QStringList RowTexts(int index) const override;
    std::vector<int> ColorColumns() const override;
    void ResetToDefaults() override;
    void CollectRows();

    BarColorTable colors_;
    std::vector<Row> rows_;
};

} // namespace kestrane

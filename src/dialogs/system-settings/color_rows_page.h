/// The common frame of the pages whose rows each carry colours: a grid with swatches, "Set Color" for the
/// selected rows, a double click for one colour, and "초기화" back to the defaults.
#pragma once

#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/dialogs/option_page.h"
#include "widgets/grid/grid.h"

#include <optional>

class QPushButton;

namespace kestrane {

class ColorRowsPage : public OptionPage {
    Q_OBJECT

public:
    void Export() override;
    void Import(bool more) override;

    KtGridCtrl* Grid() const { return grid_; }

protected:
    ColorRowsPage(DrawingEnvironment& environment, std::initializer_list<KtGridCtrl::Column> columns,
                  QWidget* parent);

    /// The colours of a row, by the grid's column; nothing where the row has none.
    virtual int* ColorAt(int index, int column) = 0;
    virtual int GetRowCount() const = 0;
    virtual QStringList RowTexts(int index) const = 0;
    /// The columns whose cells are swatches, in order.
    virtual std::vector<int> ColorColumns() const = 0;
    virtual void ResetToDefaults() = 0;

    void Refill();
    DrawingEnvironment& environment_;

private:
    void ShowRow(int index);
    void OnDoubleClick(int row, int column);
    void OnSetColor();
    void OnReset();

    KtGridCtrl* grid_;
    QPushButton* setColor_;
    QPushButton* reset_;
};

/// The colour-index picker; nothing when it is cancelled.
std::optional<int> AskColorIndex(QWidget* owner, int current);

} // namespace kestrane

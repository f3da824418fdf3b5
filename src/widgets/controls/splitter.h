/// Two panes with a bar between them that the user drags within a range.
#pragma once

#include <QSplitter>

#include <optional>

namespace kestrane {

/// Add the panes with `addWidget`; the splitter resizes them itself.
class CSplitterControl : public QSplitter {
    Q_OBJECT

public:
    explicit CSplitterControl(Qt::Orientation orientation, QWidget* parent = nullptr);

    /// The bar stays from `below` pixels before to `above` pixels after `root`, by default its present place.
    void SetRange(int below, int above, std::optional<int> root = {});

private:
    std::optional<std::pair<int, int>> range_;
};

} // namespace kestrane

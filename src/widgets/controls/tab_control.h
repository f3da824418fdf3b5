/// Tabs on a band of the program's panel colour.
#pragma once

#include <QTabWidget>

namespace kestrane {

class CTabCtrlExt : public QTabWidget {
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kestrane

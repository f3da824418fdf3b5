/// The tab of an isolated footing's shear-add bars: whether it has them, their size, the zone that they
/// cover, their spacings and heights.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;

namespace kestrane {

struct MbFootType;

class CSetMbFootSub2Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbFootSub2Dlg(QWidget* parent = nullptr);

    void Bind(MbFootType* type) { type_ = type; }
    void SetEditable(bool editable);
    void Refresh();
    void WriteToType();

signals:
    void Changed();

private:
    void ToggleBars();

    MbFootType* type_ = nullptr;
    bool editable_ = false;
    bool refreshing_ = false;
    QCheckBox* on_;
    /// Diameter, Lx, Ly, Sx, Sy, hx, hy.
    std::array<QComboBox*, 7> values_;
};

} // namespace kestrane

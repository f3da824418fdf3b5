/// The tab of a footing type's top and bottom bars: grade, first and second diameter and spacing in
/// each direction, and whether the bars of a layer alternate.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;

namespace kestrane {

struct MbFootType;
struct FootingLayerControls;

class CSetMbFootSub1Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbFootSub1Dlg(QWidget* parent = nullptr);
    ~CSetMbFootSub1Dlg() override;

    /// The type that the page shows and writes into; null shows nothing.
    void Bind(MbFootType* type) { type_ = type; }
    void SetEditable(bool editable);
    void Refresh();
    /// `switched` is the layer box that the user just clicked, if any.
    void WriteToType(const QCheckBox* switched = nullptr);

signals:
    /// A value changed; a layer switched on or off needs the type shown again.
    void Changed(bool layerSwitched);

private:
    void ConnectEvents(const FootingLayerControls& layer);
    void RefreshLayer(const FootingLayerControls& layer, bool on);
    void WriteLayer(const FootingLayerControls& layer);

    MbFootType* type_ = nullptr;
    bool editable_ = false;
    bool refreshing_ = false;
    std::unique_ptr<FootingLayerControls> top_;
    std::unique_ptr<FootingLayerControls> bottom_;
};

} // namespace kestrane

/// The pour stages of a wall: into how many lifts, one to five, its height is poured, and the height of
/// each; the last lift takes what the others leave. Millimetres.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CRbWallSub21Dlg : public WallTabPage {
    Q_OBJECT

public:
    static constexpr int kMostStages = 5;

    explicit CRbWallSub21Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;

    QComboBox* StageCount() const { return count_; }
    QLineEdit* HeightEdit(int stage) const { return heights_.at(stage); }

private:
    void Fill();
    /// The count and heights of the controls into the wall; a new count asks first.
    void ApplyControls();
    void OnChanged();

    QComboBox* count_;
    std::array<QLineEdit*, kMostStages> heights_{};
    std::array<QLabel*, kMostStages> labels_{};
    bool loaded_ = false;
};

} // namespace kestrane

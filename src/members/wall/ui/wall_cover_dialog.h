/// "수평근 배근옵션": the covers, order length, short bar and extra rows of a wall's horizontal bars, for one
/// wall or for the buffer of a selection whose differing values stay as they are unless typed.
#pragma once

#include "widgets/forms/form_dialog.h"

#include <array>
#include <optional>

namespace kestrane {

class RbWall;
class WallHorzOptions;

class CRbWallSubHCoverDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CRbWallSubHCoverDlg(QWidget* parent = nullptr);

    /// Not owned; OK writes into it.
    RbWall* wall = nullptr;

    WallHorzOptions& Options() const { return *options_; }

protected:
    void OnInitDialog() override;
    /// Refused without a wall, and while a cover reads 0.
    bool Validate() override;

private:
    WallHorzOptions* options_;
};

/// Writes the four covers into the wall where they are given and not -999.
void StoreWallCovers(RbWall& wall, const std::array<std::optional<int>, 4>& covers);

} // namespace kestrane

/*
 * Edits the four concrete covers of a wall and its options for horizontal bars in a dialog of its
 * own. OnInitDialog fills the shared option controls from the wall, and Validate checks them and
 * writes them back. The wall has to be set before the dialog opens; without one, nothing is filled
 * and Validate refuses.
 */
#include "members/wall/ui/wall_cover_dialog.h"

#include "base/mixed_value.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_horz_options.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;


} // namespace

// An empty or mixed cover is skipped, so the wall keeps its own value there.
void StoreWallCovers(RbWall& wall, const std::array<std::optional<int>, 4>& covers)
{
    const auto store = [&](WallHorzOptions::Cover which, const std::function<void(int)>& set) {
        if (const std::optional<int> value = covers[which]; value && *value != kMixedValue)
            set(*value);
    };
    store(WallHorzOptions::Inner, [&](int v) { wall.SetFaceCover(1, v); });
    store(WallHorzOptions::Outer, [&](int v) { wall.SetFaceCover(0, v); });
    store(WallHorzOptions::Start, [&](int v) { wall.SetEndCover(-1, v); });
    store(WallHorzOptions::End, [&](int v) { wall.SetEndCover(1, v); });
}

CRbWallSubHCoverDlg::CRbWallSubHCoverDlg(QWidget* parent)
    : FormDialog(u"수평근 배근옵션"_s, parent), options_(new WallHorzOptions(this))
{
    SetContent(Column({Group(u"피복두께"_s, options_->CoverBlock()), options_->OptionBlock()}));
    connect(options_->OrderLength(), &QComboBox::activated, this, [this] {
        if (wall)
            options_->RunOrderLengthInput(wall->horzOrderLength);
    });
}

void CRbWallSubHCoverDlg::OnInitDialog()
{
    if (wall) {
        options_->ShowCovers(*wall);
        options_->ShowOptions(*wall);
    }
    options_->SetCoversEditable(true);
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        // The size is settled first, since centring depends on it.
        adjustSize();
        CentreWindow(WindowFrameAround(*owner), *this);
    }
}

bool CRbWallSubHCoverDlg::Validate()
{
    if (!wall || !CheckNumberFields(this))
        return false;
    // The order has to match the indices of WallHorzOptions::Cover: inner, outer, start, end.
    const std::array<int, 4> stored{wall->faceCover1, wall->faceCover0, wall->endCoverStart,
                                    wall->endCoverEnd};
    std::array<std::optional<int>, 4> covers = options_->ReadCovers();
    for (std::size_t i = 0; i < covers.size(); ++i) {
        if (!covers[i])
            covers[i] = stored[i];
        // A cover of 0 is refused, also one the wall already held. The whole loop runs before the
        // first write, so a refusal changes nothing.
        if (*covers[i] == 0)
            return false;
    }
    StoreWallCovers(*wall, covers);
    options_->ReadOptions(*wall);
    return true;
}

} // namespace kestrane

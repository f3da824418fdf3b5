/*
 * Binds two check boxes to flags of the rebar record through a FootingRebarView and draws the
 * bottom bars to match. The constructor binds, registers the picture as the refresh step and
 * loads; after that a click stores both flags.
 */
#include "members/footing/ui/footing_flags_page.h"

#include "members/footing/ui/footing_pictures.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QCheckBox>
#include <QLabel>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kPictureSize{220, 120};

} // namespace

FootingFlagsPage::FootingFlagsPage(std::unique_ptr<FootingRebarView> view, QWidget* parent)
    : OptionPage(parent), view_(std::move(view)),
      bottomStraight_(MakeCheck("bottomStraight", u"기초하부 배근 직선처리 "_s)),
      shortBarException_(MakeCheck("shortBarException", u"단척조정 예외"_s)), picture_(MakePicture("picture"))
{
    setLayout(
        Column({Group(u"기초배근"_s, Column({bottomStraight_, shortBarException_, picture_})), Stretch()}));
    Bind(bottomStraight_, OrMixed(view_->BottomStraight()));
    Bind(shortBarException_, OrMixed(view_->ShortBarException()));
    OnRefresh([this] { ShowPicture(); });
    LoadControls();
    // Each change goes to the rebar object at once.
    connect(bottomStraight_, &QCheckBox::clicked, this, [this] { StoreControls(); });
    connect(shortBarException_, &QCheckBox::clicked, this, [this] { StoreControls(); });
}

// A mixed box draws the same picture as a cleared one, since only a full tick counts as straight.
void FootingFlagsPage::ShowPicture()
{
    picture_->setPixmap(DrawBottomBarsPicture(bottomStraight_->checkState() == Qt::Checked, kPictureSize));
}

// No site is passed, as this page asks the view only for its two flags. The strip footing's page
// does the same.
CRbISOSub1Dlg::CRbISOSub1Dlg(RbISO& rebar, QWidget* parent)
    : FootingFlagsPage(std::make_unique<FootingRebarViewOf<RbISO>>(rebar, nullptr), parent)
{
}

CRbLNFSub1Dlg::CRbLNFSub1Dlg(RbLNF& rebar, QWidget* parent)
    : FootingFlagsPage(std::make_unique<FootingRebarViewOf<RbLNF>>(rebar, nullptr), parent)
{
}

} // namespace kestrane

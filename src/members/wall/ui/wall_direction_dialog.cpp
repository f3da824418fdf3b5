/*
 * Lets the user pick between two radio buttons, each under a drawing of its own case. The public
 * member horizontalFirst carries the choice both ways: OnInitDialog checks a button from it and
 * Validate writes the checked one back.
 */
#include "members/wall/ui/wall_direction_dialog.h"

#include "members/wall/ui/wall_option_pictures.h"
#include "widgets/forms/controls.h"

#include <QRadioButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kPictureSize(90, 90);

} // namespace

CRbWallSubHDirDlg::CRbWallSubHDirDlg(int horizontalFirst, QWidget* parent)
    : FormDialog(u"수평근 배근방향"_s, parent), horizontalFirst(horizontalFirst),
      horizontal_(MakeRadio("horizontalFirst", u"수평방향 우선"_s)),
      vertical_(MakeRadio("verticalFirst", u"수직방향 우선"_s))
{
    SetContent(Row({Column({MakePicture("horizontalPicture", DrawWallBarDirectionPicture(true, kPictureSize)),
                            horizontal_}),
                    Column({MakePicture("verticalPicture", DrawWallBarDirectionPicture(false, kPictureSize)),
                            vertical_})}));
}

// Any value but 1 checks the vertical button, so a 2 passed in comes back as 0 after OK.
void CRbWallSubHDirDlg::OnInitDialog()
{
    (horizontalFirst == 1 ? horizontal_ : vertical_)->setChecked(true);
    if (!position.isNull())
        move(position);
}

bool CRbWallSubHDirDlg::Validate()
{
    horizontalFirst = horizontal_->isChecked() ? 1 : 0;
    return true;
}

} // namespace kestrane

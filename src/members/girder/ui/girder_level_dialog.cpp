/*
 * Copies a pair of levels that the caller owns into two number fields when the dialog starts, and
 * reads the fields back into the same pair in Validate. A mixed level and an empty field stand for
 * each other in both directions.
 */
#include "members/girder/ui/girder_level_dialog.h"

#include "members/girder/ui/girder_level_rule.h"
#include "members/girder/ui/girder_picture.h"
#include "widgets/forms/controls.h"

#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QSize kPictureSize{160, 120};

QString Shown(int level)
{
    return level == kMixedValue ? QString() : QString::number(level);
}

/// An empty field keeps each chain's own level.
int Read(const QLineEdit* edit)
{
    const std::optional<double> level = ReadNumber(edit->text(), kGirderLevelRule);
    return level ? static_cast<int>(*level) : kMixedValue;
}

} // namespace

CRbGirderLevelDlg::CRbGirderLevelDlg(ChainLevels& levels, QWidget* parent)
    : FormDialog(u"레벨설정"_s, parent), levels_(levels), start_(MakeEdit("startLevel")),
      end_(MakeEdit("endLevel"))
{
    SetContent(Row({MakePicture("picture", DrawGirderPicture(false, kPictureSize)),
                    Form({{u"레벨 시점 :"_s, start_, u"mm"_s}, {u"종점 :"_s, end_, u"mm"_s}})}));
    for (QLineEdit* level : {start_, end_})
        CheckNumber(level, kGirderLevelRule);
}

void CRbGirderLevelDlg::OnInitDialog()
{
    start_->setText(Shown(levels_.start));
    end_->setText(Shown(levels_.end));
}

// Writes straight into the caller's levels, so these must outlive the dialog. A start of 150
// beside an empty end stores 150 and kMixedValue.
bool CRbGirderLevelDlg::Validate()
{
    levels_.start = Read(start_);
    levels_.end = Read(end_);
    return true;
}

} // namespace kestrane

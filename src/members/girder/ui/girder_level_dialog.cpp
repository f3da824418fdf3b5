#include "members/girder/ui/girder_level_dialog.h"

#include "base/number_parse.h"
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

int Read(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? kMixedValue : ParseInt(text);
}

} // namespace

CRbGirderLevelDlg::CRbGirderLevelDlg(ChainLevels& levels, QWidget* parent)
    : FormDialog(u"레벨설정"_s, parent), levels_(levels), start_(MakeEdit("startLevel")),
      end_(MakeEdit("endLevel"))
{
    SetContent(Row({MakePicture("picture", DrawGirderPicture(false, kPictureSize)),
                    Form({{u"레벨 시점 :"_s, start_, u"mm"_s}, {u"종점 :"_s, end_, u"mm"_s}})}));
}

void CRbGirderLevelDlg::OnInitDialog()
{
    start_->setText(Shown(levels_.start));
    end_->setText(Shown(levels_.end));
}

bool CRbGirderLevelDlg::Validate()
{
    levels_.start = Read(start_);
    levels_.end = Read(end_);
    return true;
}

} // namespace kestrane

#include "project/ui/site_dialog.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "project/ui/folder_names.h"
#include "server/site_server_data.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

using namespace Qt::StringLiterals;

namespace kestrane {

const QStringList& CSetSiteDlg::BarStandardNames()
{
    static const QStringList names = {u"KS"_s, u"BS"_s, u"ASTM"_s, u"JIS"_s, u"TCVN"_s};
    return names;
}

CSetSiteDlg::CSetSiteDlg(SiteRecord site, QStringList shapeCodeSets, QStringList takenNames, QWidget* parent)
    : FormDialog(u"현장 설정"_s, parent), site_(std::move(site)), takenNames_(std::move(takenNames)),
      name_(MakeEdit("name", 0)), classDepth_(MakeNumberList("classDepth", Steps(kMinClassDepth, kMaxClassDepth))),
      barStandard_(MakeList("barStandard", BarStandardNames())), shapeCodeSet_(MakeList("shapeCodeSet", shapeCodeSets))
{
    name_->setMinimumWidth(220);
    SetContent(Form({{u"현장명 :"_s, name_},
                     {u"분류 깊이 :"_s, classDepth_},
                     {u"철근 규격 :"_s, barStandard_},
                     {u"철근 형상코드 :"_s, shapeCodeSet_}}));
}

void CSetSiteDlg::OnInitDialog()
{
    name_->setText(site_.name);
    SetListValue(classDepth_, site_.classDepth);
    barStandard_->setCurrentIndex(site_.barStandard);
    shapeCodeSet_->setCurrentIndex(site_.shapeCodeSet);
}

bool CSetSiteDlg::Validate()
{
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::EmptyFolderName));
        return false;
    }
    if (!IsUsableFolderName(name)) {
        ShowWarning(this, kProgramCaption, DescribeForbiddenNameCharacters());
        return false;
    }
    if (takenNames_.contains(name, Qt::CaseInsensitive)) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::DuplicateItem));
        return false;
    }
    site_.name = name;
    site_.classDepth = GetListValue(classDepth_).value_or(kMinClassDepth);
    site_.barStandard = std::max(0, static_cast<int>(barStandard_->currentIndex()));
    site_.shapeCodeSet = std::max(0, static_cast<int>(shapeCodeSet_->currentIndex()));
    return true;
}

} // namespace kestrane

/*
 * Turns one Yes/No message box into the folder choice for a building's deletion, and skips the box
 * where there is nothing to choose.
 */
#include "app/forced_deletion.h"

#include "widgets/windows/message_boxes.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kForcedDeleteQuestion = u"강제삭제 모드 - 서버폴더와 로컬폴더를 수동으로 삭제하시오.\n\n"
                                      u"Yes=지금 폴더삭제함     No=나중에 일괄 삭제"_s;

} // namespace

FolderRemoval AskFolderRemoval(const SiteServerData& siteData, QWidget* owner)
{
    if (!siteData.IsServerMode() || !siteData.forcedDeleteUser)
        return FolderRemoval::Now;
    const Answer answer = ShowMessageBoxAt(owner, kProgramCaption, kForcedDeleteQuestion, MessageIcon::Error,
                                           MessageButtons::YesNo);
    // Only an explicit Yes removes the folders now; whatever else the box returns counts as later.
    return answer == Answer::Yes ? FolderRemoval::Now : FolderRemoval::Later;
}

} // namespace kestrane

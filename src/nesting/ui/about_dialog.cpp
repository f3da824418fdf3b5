/*
 * Shows the about box, whose release date is the time the program's module file was last modified,
 * so it follows the file on disk and is not kept in the code.
 */
#include "nesting/ui/about_dialog.h"

#include "nesting/language.h"
#include "platform/user_folders.h"
#include "widgets/windows/message_boxes.h"

#include <QDateTime>
#include <QFileInfo>

namespace kestrane {

void ShowAboutMollivar(QWidget* owner)
{
    const QString released = QFileInfo(GetModulePath()).lastModified().toString(u"yyyy.M.d");
    ShowMessageBoxAt(
        owner, Say("About Mollivar"),
        u"Mollivar ver 1.0\n%1\n\n"_s.arg(released) +
            Say("This program is protected by law against unauthorised copying and distribution."),
        MessageIcon::Information);
}

} // namespace kestrane

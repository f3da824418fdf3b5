/*
 * Composes the message for a load or save out of up to three blocks: the failure with the file
 * name, the dropped objects and the notices. Blank lines separate them only where an earlier block
 * has text.
 */
#include "model/file_result.h"

#include "base/messages.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

QString DescribeStatus(FileStatus status)
{
    switch (status) {
    case FileStatus::Ok:
        return {};
    case FileStatus::Missing:
    case FileStatus::Damaged:
        return GetMessageText(Message::FileReadFailed);
    case FileStatus::Newer:
        return GetMessageText(Message::DatabaseOfNewerVersion);
    case FileStatus::Foreign:
        return u"Kestrane의 파일이 아닙니다."_s;
    case FileStatus::WriteFailed:
        return GetMessageText(Message::DatabaseSaveFailed);
    }
    return {};
}

} // namespace

QString DescribeFileResult(const FileResult& result)
{
    QString text = DescribeStatus(result.status);
    if (!text.isEmpty() && !result.path.isEmpty())
        text += u"\n%1"_s.arg(QFileInfo(result.path).fileName());
    // Not tied to the status: a file that was read or saved can still have left objects out, and
    // then this block stands first.
    if (!result.dropped.isEmpty()) {
        if (!text.isEmpty())
            text += u"\n\n"_s;
        text += u"읽거나 저장할 수 없어 제외된 항목:\n"_s + result.dropped.join(u'\n');
    }
    if (!result.notices.isEmpty()) {
        if (!text.isEmpty())
            text += u"\n\n"_s;
        text += result.notices.join(u'\n');
    }
    return text;
}

} // namespace kestrane

#include "projectserver/write_failure.h"

#include <QFile>

#include <cerrno>
#include <filesystem>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

bool IsFull(const std::error_code& cause)
{
    return cause == std::errc::no_space_on_device ||
           cause == std::error_code(EDQUOT, std::generic_category());
}

Answer Logged(const QString& what, const QString& cause, bool full)
{
    qWarning("project server: %s failed: %s", qPrintable(what), qPrintable(cause));
    return Answer::Failure(full ? ServerError::NoSpace : ServerError::Internal);
}

} // namespace

void LogRefusedWrite(const QString& what, const Answer& answer)
{
    // The server's own failures are logged where they happen, with the system's cause.
    if (answer.error == ServerError::Internal || answer.error == ServerError::NoSpace)
        return;
    const QString cause = GetServerErrorText(answer.error);
    if (answer.message.isEmpty())
        qWarning("project server: refused %s: %s", qPrintable(what), qPrintable(cause));
    else
        qWarning("project server: refused %s: %s (%s)", qPrintable(what), qPrintable(cause),
                 qPrintable(answer.message));
}

Answer FailedWrite(const QString& what, const std::error_code& cause)
{
    return Logged(what, QString::fromStdString(cause.message()), IsFull(cause));
}

Answer FailedWrite(const QString& what, const QFileDevice& file)
{
    // Qt tells a write that met a full disk by its resource error.
    // A file opened by its descriptor has no name of its own: the caller's text names it.
    const QString named = file.fileName().isEmpty() ? what : u"%1 %2"_s.arg(what, file.fileName());
    return Logged(named, file.errorString(), file.error() == QFileDevice::ResourceError);
}

std::optional<Answer> MakeFolders(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (!error)
        return std::nullopt;
    return FailedWrite(u"making the folder %1"_s.arg(path), error);
}

} // namespace kestrane::projectserver

/*
 * Starts the write-out of each new piece at once and, on the next call, waits for the earlier
 * pages and drops them from the cache.
 */
#include "platform/write_behind.h"

#include <QFileDevice>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrane {
namespace {

qint64 PageStart(qint64 offset)
{
#if defined(__linux__)
    static const qint64 page = ::sysconf(_SC_PAGESIZE);
    // With pages of 4096 bytes, offset 10000 gives 8192.
    return offset / page * page;
#else
    return offset;
#endif
}

} // namespace

WriteBehind::WriteBehind(QIODevice& file, qint64 start) : written_(start), held_(PageStart(start))
{
    if (auto* const device = qobject_cast<QFileDevice*>(&file); device && device->handle() >= 0)
        file_ = device;
}

void WriteBehind::Written(qint64 bytes)
{
    const qint64 piece = written_;
    written_ += bytes;
#if defined(__linux__)
    // Qt's own buffer must reach the system first, or there would be no pages to send.
    if (!file_ || bytes <= 0 || !file_->flush())
        return;
    const int handle = file_->handle();
    ::sync_file_range(handle, piece, bytes, SYNC_FILE_RANGE_WRITE);
    // The pieces before were sent on as they were written, and have had this one's time to get there.
    const qint64 before = PageStart(piece);
    constexpr unsigned kOnTheDisk =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    // `held_` moves on only after both calls succeed, so a range that failed is tried again with
    // the next piece.
    if (before > held_ && ::sync_file_range(handle, held_, before - held_, kOnTheDisk) == 0 &&
        ::posix_fadvise(handle, held_, before - held_, POSIX_FADV_DONTNEED) == 0)
        held_ = before;
#endif
}

} // namespace kestrane

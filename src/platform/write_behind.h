/// A large file written from its start to its end, without filling the system's memory with its pages.
#pragma once

#include <QIODevice>

class QFileDevice;

namespace kestrane {

/// Follows a file written from one piece to the next: each piece is sent on to the disk as it is written,
/// and the pieces before it, once there, leave the system's memory. However large the file grows, it then
/// holds no more of that memory than about two pieces, and each piece is written into the pages that those
/// before it freed rather than into fresh ones, which the system must clear first. The file still needs its
/// sync to be safe. Does nothing for a device that is not a file, or where the system cannot.
class WriteBehind {
public:
    /// The pieces follow the `start` bytes already written; those are left as they are.
    WriteBehind(QIODevice& file, qint64 start);

    /// The next `bytes` have been written.
    void Written(qint64 bytes);

private:
    QFileDevice* file_ = nullptr;
    qint64 written_;
    /// Where the pages still held begin: a whole page, as the system lets go only those.
    qint64 held_;
};

} // namespace kestrane

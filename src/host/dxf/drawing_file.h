/// Reading and writing drawings as DXF text files, R12 to R2018.
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <functional>
#include <memory>

#include "host/database/database.h"

namespace drafter {

/// Messages are for the user; they name the file and, where there is one, the line.
struct LoadedDrawing {
    /// Null when nothing could be read; `error` then says why.
    std::unique_ptr<Database> database;
    QString error;
    /// What had to be left out or mended.
    QStringList warnings;
};

/// Told the share of a read or a write that is done, from 0 to 1, never falling; a few hundred times at
/// most, and 1 at the end of a read or write that succeeds.
using DrawingProgress = std::function<void(double share)>;

/// How the entities of a drawing are read: cut into pieces of at least `pieceBytes` of the file where an
/// entity begins, read on up to `threads` threads at once, and added in the file's order, so that every plan
/// reads the same drawing.
struct ReadingPlan {
    static constexpr std::int64_t kPieceBytes = std::int64_t{1} << 18;
    /// With 0, one for each processor, up to `kMostThreads`.
    int threads = 0;
    std::int64_t pieceBytes = kPieceBytes;

    /// The threads that it reads with.
    int Threads() const;
};

LoadedDrawing LoadDrawing(const QString& path, const DrawingProgress& progress = {},
                          const ReadingPlan& plan = {});
/// `name` is for the messages.
LoadedDrawing ParseDrawing(QByteArrayView content, const QString& name, const DrawingProgress& progress = {},
                           const ReadingPlan& plan = {});

/// Returns an error message, or an empty text on success; a failure leaves an existing file as it
/// was. The drawing keeps the version it was read in, but R13 and R14 become R2000, and R12 and
/// new drawings R2010. Does not mark it saved.
[[nodiscard]] QString SaveDrawing(const Database& database, const QString& path,
                                  const DrawingProgress& progress = {});
QByteArray FormatDrawing(const Database& database, const DrawingProgress& progress = {});

} // namespace drafter

/// The whole-file form of the model's files: one typed block, written safely with the old file kept as the
/// backup, and opened with a header text and a version that the reader checks first.
#pragma once

#include "model/file_result.h"
#include "records/typed_buffer.h"

#include <optional>

namespace kestrane {

class TypedReader;

/// Writes what `write` appends as a counted block, so that a reader can step over an object it cannot read.
template <class Write>
void WriteCountedBlock(UcTypedBuffer& out, Write&& write)
{
    UcTypedBuffer body;
    write(body);
    out.WriteInt(body.GetItemCount());
    out.AppendItems(body);
}

/// The items of the block ahead; nothing, and a failure in the reader, when the buffer cannot hold them.
std::optional<int> ReadCountedBlockSize(TypedReader& in);

/// Beside each model file, its content before the last save.
inline constexpr QStringView kBackupSuffix = u".bak";

/// Keeps the present file as the backup, then replaces it; on failure the file is as it was.
[[nodiscard]] bool WriteModelFile(const QString& path, const UcTypedBuffer& content);
/// The same for a file that another copied in: its bytes replace the file, whose old content is kept.
[[nodiscard]] bool ReplaceModelFile(const QString& path, QByteArrayView bytes);
/// `Missing` or `Damaged` when the file cannot be taken whole; the buffer is then empty.
FileResult ReadModelFile(const QString& path, UcTypedBuffer& content);
/// The file begins with `tag` and a version from 1 to `version`.
FileStatus CheckFileHeader(const UcTypedBuffer& content, QStringView tag, int version);

} // namespace kestrane

/// Bars in their two stored forms: the typed stream of extended data, bar lists and model files,
/// and the archive of settings files. After a failed read the reader's `IsOk` is false.
#pragma once

namespace kestrane {

class ArchiveReader;
class ArchiveWriter;
class TypedReader;
class UcTypedBuffer;
struct UcBarHead;
struct UcBarSize;

void WriteBarSize(UcTypedBuffer& buffer, const UcBarSize& size);
UcBarSize ReadBarSize(TypedReader& reader);
void StoreBarSize(ArchiveWriter& archive, const UcBarSize& size);
UcBarSize LoadBarSize(ArchiveReader& archive);

void WriteBarHead(UcTypedBuffer& buffer, const UcBarHead& head);
UcBarHead ReadBarHead(TypedReader& reader);
void StoreBarHead(ArchiveWriter& archive, const UcBarHead& head);
UcBarHead LoadBarHead(ArchiveReader& archive);

} // namespace kestrane

/// What the small records of footings and pits share: their ints, listed once as `StoredFields()` (const and
/// not) in the order in which they are stored, are merged into an edit buffer, applied from it, written and
/// read the same way.
#pragma once

#include "base/mixed_value.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <tuple>

namespace kestrane {

/// With `first` the buffer takes every field; later records mark with `kMixedValue` where they differ.
template <class Record>
void MergeIntRecord(Record& buffer, const Record& record, bool first)
{
    std::apply(
        [&](auto&... merged) {
            std::apply([&](const auto&... own) { (MergeMixed(merged, own, first), ...); },
                       record.StoredFields());
        },
        buffer.StoredFields());
}

/// Takes every field of the buffer that is not `kMixedValue`.
template <class Record>
void ApplyIntRecord(Record& record, const Record& buffer)
{
    std::apply(
        [&](auto&... own) {
            std::apply([&](const auto&... edited) { (TakeUnlessMixed(own, edited), ...); },
                       buffer.StoredFields());
        },
        record.StoredFields());
}

/// The fields alone, without a version.
template <class Record>
void WriteIntFields(UcTypedBuffer& out, const Record& record)
{
    std::apply([&](const auto&... fields) { (out.WriteInt(fields), ...); }, record.StoredFields());
}

template <class Record>
void ReadIntFields(TypedReader& in, Record& record)
{
    std::apply([&](auto&... fields) { in.Read(fields...); }, record.StoredFields());
}

/// The stored version of these records; readers take it and pass over its value.
inline constexpr int kIntRecordVersion = 1;

/// The version, then the fields.
template <class Record>
void WriteVersionedIntRecord(UcTypedBuffer& out, const Record& record)
{
    out.WriteInt(kIntRecordVersion);
    WriteIntFields(out, record);
}

template <class Record>
void ReadVersionedIntRecord(TypedReader& in, Record& record)
{
    in.ReadInt();
    ReadIntFields(in, record);
}

} // namespace kestrane

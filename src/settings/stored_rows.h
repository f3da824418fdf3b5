/// The stored form that all tables of the settings share: a count, then each row.
#pragma once

#include "records/typed_reader.h"

namespace kestrane {

template <class Row>
void WriteRows(UcTypedBuffer& out, const UcArrayTemplate<Row>& rows)
{
    out.WriteInt(rows.GetCount());
    for (const Row& row : rows)
        row.Write(out);
}

/// Replaces the rows by those that can be read whole. The stored count sizes nothing.
template <class Row>
bool ReadRows(TypedReader& in, UcArrayTemplate<Row>& rows)
{
    rows.RemoveAll();
    for (int left = in.ReadInt(); left > 0; --left) {
        Row row;
        row.Read(in);
        if (!in.IsOk())
            break;
        rows.Add(std::move(row));
    }
    return in.IsOk();
}

} // namespace kestrane

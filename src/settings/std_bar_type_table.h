/// The shapes that the hoops, stirrups and ties of columns and girders have unless a type says otherwise.
#pragma once

#include "base/array.h"
#include "base/member_kind.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

// The variants of a part. A row for `kAnySizeKey` serves all that have none of their own.
inline constexpr int kAnySizeKey = -1;
inline constexpr int kRoundColumnSizeKey = 2;
inline constexpr int kGirderVariantSizeKey = 4;
inline constexpr int kEndZoneSizeKey = 100;

struct StdBarTypeRow {
    MemberKind kind = MemberKind::Column;
    /// As `GetExtraBarName` names them: 'M' is the main hoop or stirrup.
    int letter = 0;
    int sizeKey = kAnySizeKey;
    int shapeCode = 0;

    bool operator==(const StdBarTypeRow&) const = default;
    /// The shapes that this part may have.
    UcArrayTemplate<int> ListAllowedTypes() const;

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

class StdBarTypeTable : public UcArrayTemplate<StdBarTypeRow> {
public:
    static StdBarTypeTable BuiltIn();

    std::optional<int> Find(MemberKind kind, int letter, int sizeKey) const;
    /// 0 for a part without a row.
    int GetValue(MemberKind kind, int letter, int sizeKey = kAnySizeKey) const;
    void SetRow(const StdBarTypeRow& row);
    void RemoveKind(MemberKind kind);
    void MergeKind(const StdBarTypeTable& source, MemberKind kind);

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane

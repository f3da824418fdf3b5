/// Reads the groups of one record after another, and keeps those that nobody asked for.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "host/dxf/field_io.h"
#include "host/dxf/scanner.h"
#include "host/dxf/text_codec.h"

namespace drafter::dxf {

class RecordReader : public FieldIo {
public:
    RecordReader(TextCodec codec, int version, std::vector<Problem>& warnings);

    /// Moves on to another record, with all its groups in view.
    void Open(const RecordText& record);
    /// The same for the source's next record, which stays in view until the source moves on.
    const RecordText& Open(RecordSource& source);
    void Warn(const QString& text);
    std::size_t WarningCount() const { return warnings_.size(); }

    /// The handle and the reactors; returns the owner.
    Handle ReadHead(FileData& file, int handleCode = kHandle);
    /// The handle of the extension dictionary.
    Handle ReadExtension();
    Tags ReadXData();
    /// The unread groups in view as typed values, with long ones joined.
    Tags ReadValues();
    /// The unread groups in the form of `FileData::tags`.
    Tags Leftovers();
    /// The unread groups in view as text.
    Tags Verbatim();

    /// The groups in view.
    std::span<GroupText> Groups();
    /// Brings everything up to the end of the record into view.
    void ViewToEnd() { last_ = groups_.size(); }
    /// The first unread group with this code, now marked as read; or null.
    const GroupText* Take(int code);
    void Drop(int code);
    double Real(const GroupText& group);
    QString Text(const GroupText& group);

    bool Reads() const override { return true; }
    int FileVersion() const override { return version_; }
    void Subclass(std::string_view name) override;
    void InSequenceFrom(int code) override;
    int CodeAhead(int distance) const override;
    int CountAhead(int code) const override;
    void Field(int code, QString& value) override;
    void Field(int code, double& value) override;
    void Field(int code, int& value) override;
    void Field(int code, Handle& value) override;
    void Field(int code, SymbolName& name) override;
    void Angle(int code, double& radians) override;
    void LongText(int code, int leadCode, QString& value) override;
    void Repeated(int code, std::vector<double>& values) override;
    void Glance(int code, QString& value) override;
    using FieldIo::Field;
    using FieldIo::Repeated;

private:
    /// Marks the bracket of this name as read, and returns what it encloses.
    std::span<GroupText> TakeBracket(std::string_view name);
    Tag Value(const GroupText& group);
    /// A text that records repeat, decoded once for all of them, and interned once where it names a table's
    /// entry.
    struct SharedText {
        QString text;
        std::optional<SymbolName> symbol;
    };
    /// The shared text, or one good until the next call once the table is full.
    SharedText& Name(std::string_view bytes);
    /// Null for a name not yet shared.
    SharedText* SharedName(std::string_view bytes);
    Tag JoinedValue(std::span<const GroupText> pieces);
    void ForgetCodes();
    /// Links each group to the next of the same code, for `Take`, and finds the parts of the record.
    void Begin(int line);

    TextCodec codec_;
    int version_;
    std::vector<Problem>& warnings_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using SharedNames = std::unordered_map<std::string, SharedText, NameHash, std::equal_to<>>;
    /// Lets all entities share the few names, and the short texts, that they repeat.
    SharedNames names_;
    static constexpr std::size_t kMostShared = 4096;
    /// A name read once the table is full.
    SharedText unshared_;
    /// The shared name last found in each slot, by a hash cheaper than the map's, since most records
    /// repeat the names of the records before them.
    std::array<SharedNames::value_type*, 256> recentNames_{};

    int line_ = 0;
    std::vector<GroupText> groups_;
    /// By code, the first group of the record with it, and by group, the next with the same code.
    std::array<std::uint32_t, kHighestCode + 1> firstOfCode_;
    std::vector<std::uint32_t> nextOfCode_;
    /// Where the first subclass starts, and where embedded objects or extended data do.
    std::size_t headEnd_ = 0;
    std::size_t bodyEnd_ = 0;
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    bool inSequence_ = false;
};

} // namespace drafter::dxf

/// Values under DXF group codes: the content of extended data, records and header variables.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "geometry/point.h"
#include "host/database/object_id.h"
#include "platform/strings.h"

namespace drafter {

using kestrane::UcPoint;
using kestrane::operator""_s;

/// The codes of extended data, which records use too.
enum XDataCode : int {
    kXString = 1000,
    kXApplication = 1001,
    kXBrace = 1002,
    kXBinary = 1004,
    kXHandle = 1005,
    kXPoint = 1010,
    kXReal = 1040,
    kXShort = 1070,
    kXLong = 1071,
};

/// One value. Its type must be the one that its code stands for; strings and binary blocks may
/// have any length and content.
struct Tag {
    int code = 0;
    std::variant<QString, std::int64_t, double, UcPoint, QByteArray> value;

    /// Empty for a value that is no string.
    QString Text() const;
    /// Either kind of number; 0 for other values.
    std::int64_t Integer() const;
    double Real() const;
    UcPoint Point() const;

    bool operator==(const Tag&) const = default;
};
using Tags = std::vector<Tag>;

/// The first tag with this code, or null.
const Tag* FindTag(const Tags& tags, int code);
/// Replaces the first tag of that code, or appends.
void SetTag(Tags& tags, Tag tag);

/// One application's share of extended data, without the leading name.
Tags ApplicationData(const Tags& xdata, const QString& application);
/// Empty data removes the application.
void SetApplicationData(Tags& xdata, const QString& application, const Tags& data);

/// What an object brought from its file that only the file format cares about. Most objects bring no more
/// than their handle, so the rest is held apart, and only by those that have it; copies share it until one
/// of them changes it, and so do objects of one file that brought the same.
class FileData {
public:
    FileData() = default;
    explicit FileData(Handle handle) : handle(handle) {}
    FileData(const FileData& other);
    FileData(FileData&& other) noexcept : handle(other.handle), rest_(std::exchange(other.rest_, nullptr)) {}
    FileData& operator=(const FileData& other);
    FileData& operator=(FileData&& other) noexcept;
    ~FileData() { Release(); }

    Handle handle = Handle::Null;

    /// Objects of other programs that watch this one.
    const std::vector<Handle>& Reactors() const;
    void AddReactor(Handle reactor);
    void ClearReactors();
    /// Groups that we do not interpret, as text, each run under its subclass marker.
    const Tags& Kept() const;
    void SetKept(Tags kept);
    /// Leaves out the kept groups for which `drop` holds.
    template <class Predicate>
    void DropKept(Predicate drop)
    {
        if (rest_)
            std::erase_if(OwnRest().kept, drop);
    }
    /// Shares the rest of `other` when it holds exactly the same reactors and kept groups.
    void ShareRest(const FileData& other);

    /// Takes no part in comparing objects.
    bool operator==(const FileData&) const { return true; }

private:
    struct Rest {
        std::atomic<int> users = 1;
        std::vector<Handle> reactors;
        Tags kept;
    };
    /// A rest of this object's own, to be changed: made, or copied from the one it shares.
    Rest& OwnRest();
    /// Lets the rest go once nothing is left in it.
    void TrimRest();
    void Release();

    Rest* rest_ = nullptr;
};

} // namespace drafter

/// One drawing entity as the main program and the plug-in exchange it, in millimetres and radians.
/// `ent_forms.h` reads and writes what its points, numbers and text mean for each kind.
#pragma once

#include "geometry/extents.h"
#include "records/ent_id.h"
#include "records/ent_kind.h"

#include <QByteArray>
#include <QStringList>

namespace kestrane {

class UcTypedBuffer;

/// One item of extended data: the block of a typed buffer under an application name and a key.
struct UcEntXData {
    QString application;
    QString key;
    QByteArray bytes;

    bool operator==(const UcEntXData&) const = default;
};

/// A record's own handle. It is used like any `UcEntId`, but a change after a list has indexed it
/// raises the revision, by which lists know to index again.
class UcEntHandle : public UcEntId {
public:
    UcEntHandle() = default;
    UcEntHandle(const UcEntHandle& other) : UcEntId(other) {}
    UcEntHandle& operator=(const UcEntHandle& other) { return *this = UcEntId(other); }
    UcEntHandle& operator=(UcEntId id);

    void MarkIndexed() const { indexed_ = true; }
    static std::uint64_t Revision();

private:
    mutable bool indexed_ = false;
};

struct UcEnt {
    /// Nothing stands for any key of the application.
    using KeyFilter = std::optional<QStringView>;

    std::vector<UcEntXData> xdata;
    UcEntHandle handle; ///< None until the entity exists in the drawing.
    PointList points;
    UcArrayTemplate<double> numbers;
    EntKind kind = EntKind::None;
    int color = 0;
    int layer = 0;           ///< An index into the layer names of the list that holds the record.
    Extents extents{{}, {}}; ///< As of the last `UpdateExtents`.
    QString text;
    QStringList attributeTags;
    QStringList attributeValues;
    UcEntId firstRelated; ///< With the next: the two ends of the list of groups that hold the entity.
    UcEntId secondRelated;

    /// Takes everything but the extended data.
    void CopyFields(const UcEnt& other);

    void UpdateExtents();
    void Move(const UcPoint& offset, Measure measure = Measure::InPlane);

    /// With `close`, an open outline of three points or more gets its first point again.
    void SetPoints(PointSpan newPoints, bool close = false);

    /// The first segment on which both points lie.
    std::optional<int> FindSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;

    /// The middle of the box that a record read from the drawing carries, else its first point.
    UcPoint GetCenter() const;

    /// For a record read from the drawing that looks like a bar's dot: its centre, with the diameter in z.
    std::optional<UcPoint> GetCenterSize() const;

    std::optional<int> FindXData(QStringView application, KeyFilter key = {}) const;
    bool HasXData(QStringView application, KeyFilter key = {}) const;
    QStringList GetXDataKeys(QStringView application) const;

    /// Nothing when there is no such item, or its block is damaged.
    std::optional<UcTypedBuffer> GetXData(QStringView application, KeyFilter key = {}) const;

    /// An item that begins with another type of value gives an empty text, or 0.
    std::optional<QString> GetXDataString(QStringView application, KeyFilter key = {}) const;
    std::optional<int> GetXDataInt(QStringView application, KeyFilter key = {}) const;

    /// These replace the item of the same application and key.
    void SetXData(const QString& application, const QString& key, const UcTypedBuffer& values);
    void SetXDataString(const QString& application, const QString& key, QStringView value);
    void SetXDataInt(const QString& application, const QString& key, int value);

    /// Removes the first match.
    bool RemoveXData(QStringView application, KeyFilter key = {});
};

/// Records that a list owns, picked out for some purpose.
using EntRefs = UcArrayTemplate<UcEnt*>;

} // namespace kestrane

/// The layer names of an entity list, which its records index.
#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

namespace kestrane {

/// Names are kept, and compared, in upper case, in the order in which they came. A short table, which
/// is what most lists have, is searched from the front and allocates nothing but its names.
class LayerTable {
public:
    const QStringList& GetNames() const { return names_; }
    int GetCount() const { return static_cast<int>(names_.size()); }

    std::optional<int> Find(const QString& name) const;
    /// The name's index, which a new name gets at the end.
    int Intern(const QString& name);
    /// "0" for an index outside the table.
    QString GetName(int index) const;

private:
    std::optional<int> FindUpper(const QString& upper) const;

    QStringList names_;
    /// Made only once the table is too long to search in order.
    QHash<QString, int> byName_;
};

} // namespace kestrane

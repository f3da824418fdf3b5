/// The "OptionPost" file: where option sheets stood today, one line "key:key:left:top" for each.
#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace kestrane {

/// Nothing when the file was not written today or lacks the keys.
std::optional<QPoint> ReadOptionPost(const QString& path, int key1, int key2);
bool WriteOptionPost(const QString& path, int key1, int key2, QPoint position);

} // namespace kestrane

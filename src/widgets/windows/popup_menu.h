/// A menu made from a list of texts, which answers with the number of the choice.
#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QStringList>

#include <optional>

class QWidget;

namespace kestrane {

/// An item without an id of its own has this one plus its index.
inline constexpr int kFirstMenuId = 1001;
inline constexpr int kNoMenuChoice = -1;

/// "#" is a separator, a leading "^" a check mark, a negative id a disabled item. Without ids, a first
/// item that begins with "--" or "==" is a title. The menu opens at `point` on the screen, or at the cursor.
int ShowPopupMenu(QWidget* owner, const QStringList& items, const QList<int>& ids = {},
                  std::optional<QPoint> point = {}, const QList<QPixmap>& pictures = {});

} // namespace kestrane

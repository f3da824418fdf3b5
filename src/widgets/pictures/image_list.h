/// Pictures by index that can also be found again by a key, so that each is made only once.
#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>

namespace kestrane {

class KtImageList {
public:
    static constexpr int kNoKey = -1;

    /// -1 when the key is not there.
    int IndexOfKey(int key) const { return indexOfKey_.value(key, -1); }
    /// Returns the picture's index; a key that is already there keeps its picture.
    int AddKeyed(const QPixmap& picture, int key = kNoKey);
    /// Null for an index that does not exist.
    QPixmap At(int index) const { return pictures_.value(index); }
    int Count() const { return static_cast<int>(pictures_.size()); }
    void Clear();

private:
    QList<QPixmap> pictures_;
    QHash<int, int> indexOfKey_;
};

} // namespace kestrane

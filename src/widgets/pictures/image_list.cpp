#include "widgets/pictures/image_list.h"

namespace kestrane {

int KtImageList::AddKeyed(const QPixmap& picture, int key)
{
    if (indexOfKey_.contains(key))
        return indexOfKey_[key];
    if (key != kNoKey)
        indexOfKey_[key] = Count();
    pictures_ << picture;
    return Count() - 1;
}

void KtImageList::Clear()
{
    pictures_.clear();
    indexOfKey_.clear();
}

} // namespace kestrane

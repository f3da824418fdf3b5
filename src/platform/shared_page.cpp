#include "platform/shared_page.h"

#include "platform/endpoint_directory.h"
#include "platform/strings.h"

#include <fcntl.h>

namespace kestrane {

std::unique_ptr<SharedPage> SharedPage::Open(EndpointToken owner)
{
    const QString folder = GetEndpointFolder(owner);
    if (folder.isEmpty() || !IsEndpointAlive(owner))
        return nullptr;
    std::unique_ptr<SharedPage> page(new SharedPage);
    QFile& file = page->file_;
    file.setFileName(folder + u"/TessipShareMap"_s);
    // The room is claimed now, since on a full disk a later write to the mapping would end the program.
    if (!file.open(QIODevice::ReadWrite) || posix_fallocate(file.handle(), 0, kSize) != 0)
        return nullptr;
    uchar* const memory = file.map(0, kSize);
    if (!memory)
        return nullptr;
    page->bytes_ = {reinterpret_cast<char*>(memory), kSize};
    return page;
}

} // namespace kestrane

// A saved login of any content, read as the program reads it at its start, its server chosen, and written
// again: what was read must come back the same, and the file must stay private to its user.
#include "server/login_file.h"
#include "server/site_server_data.h"
#include "support/fuzz_support.h"

#include <QFile>

#include <cstdlib>

namespace {

using namespace kestrane;

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool operator==(const SavedLogin& a, const SavedLogin& b)
{
    return a.serverIndex == b.serverIndex && a.loginId == b.loginId && a.token == b.token;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteInput(data, size, QStringLiteral(".dat"));
    QFile::setPermissions(path, kOwnerOnly);
    const std::optional<SavedLogin> saved = ReadLoginFile(path);
    if (!saved)
        return 0;
    SiteServerData server;
    (void)server.SelectServer(saved->serverIndex);

    const QString written = path + QStringLiteral(".again");
    Check(WriteLoginFile(written, *saved));
    Check((QFile::permissions(written) & ~kOwnerOnly & ~(QFileDevice::ReadUser | QFileDevice::WriteUser)) ==
          0);
    const std::optional<SavedLogin> again = ReadLoginFile(written);
    Check(again && *again == *saved);
    return 0;
}

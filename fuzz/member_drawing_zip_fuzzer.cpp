// A member-drawing archive of any content, imported into a building's drawings folder as the settings
// window imports it. Nothing may be written outside the building's "mbf" folder.
#include "schedule/member_drawings.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir& Site()
{
    static QTemporaryDir site;
    return site;
}

/// Aborts, which the fuzzer reports, when a file or folder lies outside `inside` but below the site.
void CheckNothingEscaped(const QString& inside)
{
    const QString prefix = inside + u'/';
    const auto kinds = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entries(Site().path(), kinds, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        const bool onTheWay = (inside + u'/').startsWith(path + u'/');
        if (!onTheWay && !path.startsWith(prefix)) {
            std::fprintf(stderr, "an archive entry escaped to %s\n", qPrintable(path));
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString zip = kestrane::fuzz::WriteInput(data, size, QStringLiteral(".zip"));
    const QString building = Site().filePath(QStringLiteral("building"));
    const kestrane::MemberDrawingFolder folder(kestrane::GetMemberDrawingFolder(building));
    (void)folder.Import(zip, kestrane::GetMemberDrawingImportFolder(building));
    (void)folder.Find();
    CheckNothingEscaped(building + QStringLiteral("/mbf"));
    QDir(building).removeRecursively();
    return 0;
}

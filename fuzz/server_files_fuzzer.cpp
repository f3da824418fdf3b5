// What the project server reads of files of its own, picked by the first byte: the path of a request below
// "/patch/", resolved in a patch folder that holds a package, a folder and links into and out of it, which
// must give a file of the patch folder or nothing; or a schema text, which divides into statements that
// hold no comment line, one for each line that ends with a semicolon.
#include "projectserver/schema_text.h"
#include "projectserver/store_paths.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace kestrane;
using namespace kestrane::projectserver;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void WriteFile(const QString& path, QByteArrayView bytes)
{
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          file.write(bytes.data(), bytes.size()) == bytes.size());
}

/// A patch folder with a package, a folder with a note, a link to the package and links that lead out of
/// it, to a file and to the folder beside it.
class PatchFolder {
public:
    PatchFolder()
    {
        Check(QDir().mkpath(Patch() + QStringLiteral("/notes")) && QDir().mkpath(Beside()));
        WriteFile(Patch() + QStringLiteral("/Kestrane_2.zip"), "PK package");
        WriteFile(Patch() + QStringLiteral("/notes/read me.txt"), "notes");
        WriteFile(Beside() + QStringLiteral("/secret.txt"), "secret");
        Check(QFile::link(Patch() + QStringLiteral("/Kestrane_2.zip"),
                          Patch() + QStringLiteral("/latest.zip")));
        Check(QFile::link(Beside() + QStringLiteral("/secret.txt"), Patch() + QStringLiteral("/out.zip")));
        Check(QFile::link(Beside(), Patch() + QStringLiteral("/outside")));
        Check(QFile::link(Patch() + QStringLiteral("/gone.zip"), Patch() + QStringLiteral("/dangling.zip")));
    }

    QString Patch() const { return folder_.filePath(QStringLiteral("patch")); }
    QString Beside() const { return folder_.filePath(QStringLiteral("files")); }

private:
    QTemporaryDir folder_;
};

PatchFolder* patch = nullptr;

bool IsInside(const QString& root, const QString& path)
{
    return path == root || path.startsWith(root + u'/');
}

void ResolvePatchPath(const QString& relative)
{
    const std::optional<QString> path = ResolveInFolder(patch->Patch(), relative);
    if (!path)
        return;
    const QString root = QFileInfo(patch->Patch()).canonicalFilePath();
    Check(IsInside(root, *path));
    if (QFileInfo::exists(*path))
        Check(IsInside(root, QFileInfo(*path).canonicalFilePath()));
}

void SplitSchema(const QString& text)
{
    // Our own texts end with a statement; so does this one, whatever it holds.
    const QString whole = text + QStringLiteral("\n;");
    qsizetype endings = 0;
    for (const QString& line : whole.split(u'\n')) {
        const QString trimmed = line.trimmed();
        endings += !trimmed.startsWith(u"--") && trimmed.endsWith(u';');
    }
    const QStringList statements = SplitStatements(whole);
    Check(statements.size() == endings);
    for (const QString& statement : statements) {
        for (const QString& line : statement.split(u'\n'))
            Check(!line.trimmed().startsWith(u"--"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    static PatchFolder folder;
    patch = &folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString rest =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0)
        ResolvePatchPath(rest);
    else
        SplitSchema(rest);
    return 0;
}

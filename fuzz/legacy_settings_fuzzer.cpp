// One file of a project kept by the older program, of any content, imported as the building dialog imports
// it: the first byte picks the file (the main file, a subject, or the column, girder or wall list) and the
// rest is its content. The other files are those of a small valid project.
#include "base/text_file.h"
#include "schedule/legacy_member_lists.h"
#include "settings/legacy_settings.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>

namespace {

using namespace kestrane;

const QString kProject = QStringLiteral("P");
constexpr int kSubjectNumber = 1;

/// The files the first byte chooses from, each in the project folder.
const std::array<QString, 5> kFiles{QStringLiteral("Fenwold.ini"), QStringLiteral("Subject.1"),
                                    QStringLiteral("FenwoldColumn1.xdb"), QStringLiteral("FenwoldGirder1.xdb"),
                                    QStringLiteral("FenwoldWall1.xdb")};

const QString kMainFile = QStringLiteral("#Purnex 3\n#Kestrane\n#Tower\\site\\0\n#0\n");
const QString kSubjectFile = QStringLiteral("#Purnex 3\n#Kestrane\n#Second\\site\\1\n#0\n");

QTemporaryDir& Root()
{
    static QTemporaryDir root;
    return root;
}

QString ProjectFile(const QString& name)
{
    return Root().filePath(QStringLiteral("Project/") + kProject + u'/' + name);
}

void WriteProject(std::size_t chosen, const std::uint8_t* data, std::size_t size)
{
    QDir(Root().filePath(QStringLiteral("Project"))).removeRecursively();
    QDir().mkpath(QFileInfo(ProjectFile(kFiles[0])).path());
    (void)WriteTextFile(ProjectFile(kFiles[0]), kMainFile);
    (void)WriteTextFile(ProjectFile(kFiles[1]), kSubjectFile);
    QFile input(ProjectFile(kFiles[chosen]));
    if (input.open(QIODevice::WriteOnly | QIODevice::Truncate))
        input.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

void Import()
{
    FenwoldImporter importer(Root().path());
    if (!importer.ListProjects() || importer.ListSubjects(kProject) == 0)
        return;
    StdSettingsDB settings = fuzz::GetDefaultSettings();
    for (const FenwoldSubject& subject : std::vector(importer.GetSubjects())) {
        (void)ImportLegacySettings(settings, importer, kProject, subject, LegacyImportKind::StandardTables);
        (void)ImportLegacySettings(settings, importer, kProject, subject, LegacyImportKind::DetailingOptions);
        (void)importer.ImportFloors(kProject, subject.fileName);
    }
    (void)ImportLegacyMemberLists(settings, importer, kProject, kSubjectNumber);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    (void)fuzz::GetDefaultSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    WriteProject(data[0] % kFiles.size(), data + 1, size - 1);
    Import();
    return 0;
}

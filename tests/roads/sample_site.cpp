#include "roads/sample_site.h"

#include "model/building_object.h"
#include "support/harness/paths.h"
#include "support/home/fresh_home.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

const QString kSampleSite = u"예제현장"_s;
const QString kDrawingFolder = u"도면"_s;

QString WorkFolder()
{
    return QDir::home().filePath(u"Kestrane"_s);
}

} // namespace

QString SampleSiteFolder()
{
    return WorkFolder() + u"/"_s + kSampleSite;
}

QString ShippedSampleFolder()
{
    return QFileInfo(ProgramPath(u"Drafter"_s)).path() + u"/../share/kestrane/examples"_s;
}

QString FindShippedSampleFile(const QString& name)
{
    QDirIterator files(ShippedSampleFolder() + u"/work"_s, {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

std::unique_ptr<BuildingObject> LoadFirstBuilding(const QString& folder)
{
    QDirIterator files(folder, {u"Building.dbf"_s}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return nullptr;
    auto building = std::make_unique<BuildingObject>(QFileInfo(files.next()).path());
    return building->Load().IsOk() ? std::move(building) : nullptr;
}

QString CopySampleSite()
{
    // A program started again in the same test finds what the first left.
    EmptyProgramFoldersForThisTest();
    const QString examples = ShippedSampleFolder();
    const QString work = WorkFolder();
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Kestrane"_s;
    QDir().mkpath(work);
    QDir().mkpath(config);
    for (const QString& folder : {kSampleSite, kDrawingFolder})
        if (!QFileInfo::exists(work + u"/"_s + folder))
            QProcess::execute(u"cp"_s, {u"-R"_s, examples + u"/work/"_s + folder, work});
    QFile::copy(examples + u"/Kestrane.cfg"_s, config + u"/Kestrane.cfg"_s);
    return work + u"/"_s + kDrawingFolder + u"/plan.dxf"_s;
}

} // namespace kestrane::test

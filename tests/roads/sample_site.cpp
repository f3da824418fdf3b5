/*
 * Locates the shipped sample files relative to the Drafter program and copies the site, its
 * drawings and its settings into the home of the test. The finders read the shipped folder
 * directly and need no copy. SetStartFloor edits the copied settings, so CopySampleSite has to run
 * first; without the file it returns false. Both take the settings path from one helper, so they
 * cannot disagree about it.
 */
#include "roads/sample_site.h"

#include "model/building_object.h"
#include "support/harness/paths.h"
#include "support/home/fresh_home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

const QString kSampleSite = u"예제현장"_s;
const QString kDrawingFolder = u"도면"_s;

QString ConfigFile()
{
    // XDG_CONFIG_HOME has to be set: there is no fall-back to a folder in the home.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Kestrane/Kestrane.cfg"_s;
}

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
    const QString config = QFileInfo(ConfigFile()).path();
    QDir().mkpath(work);
    QDir().mkpath(config);
    for (const QString& folder : {kSampleSite, kDrawingFolder})
        if (!QFileInfo::exists(work + u"/"_s + folder))
            QProcess::execute(u"cp"_s, {u"-R"_s, examples + u"/work/"_s + folder, work});
    // QFile::copy does not overwrite, so settings that an earlier start in the same test left here
    // stay as they are.
    QFile::copy(examples + u"/Kestrane.cfg"_s, config + u"/Kestrane.cfg"_s);
    return work + u"/"_s + kDrawingFolder + u"/plan.dxf"_s;
}

bool SetStartFloor(int floor)
{
    // The last floor follows the class path on the line of the last class; the site's name before it is in
    // the settings' own code page, so the file is changed as bytes.
    QFile file(ConfigFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = file.readAll();
    file.close();
    // With floor -1, a line ending in "LastClass=path,3" becomes "LastClass=path,-1". The path is
    // matched up to its first comma.
    static const QRegularExpression kLastClass(u"(LastClass=[^,\\r\\n]*),-?\\d+"_s);
    // Latin-1 turns each byte into exactly one character, so positions in `line` are also byte
    // positions in `text`.
    const QString line = QString::fromLatin1(text);
    const QRegularExpressionMatch match = kLastClass.match(line);
    if (!match.hasMatch())
        return false;
    text.replace(match.capturedStart(), match.capturedLength(),
                 (match.captured(1) + u","_s + QString::number(floor)).toLatin1());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace kestrane::test

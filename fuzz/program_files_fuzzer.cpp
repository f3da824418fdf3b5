// A file of any content that the main program reads from outside or from what it left before, picked by the
// first byte and read by a local site's core, with the real host and plug-in, as the user's command reads it:
// a building archive, a building file or a floor file chosen for import; the drawing's copy of the building
// or of a floor, which the plug-in takes from the file and the core takes back from the drawing; the site's
// info file; an upload marker and its note; the shape picker's state; the control bars' settings; an update
// package with its signature; and the record of verified update files. The user agrees to everything. An
// update package counts as signed only when the key signed it, and unpacks only inside its folder; a program
// outside the patch folder is never a verified one. After each input the building and floor are as before.
#include "cadlink/xdata_requests.h"
#include "core/local_site_core.h"
#include "dialogs/pickers/shape_code_picker.h"
#include "platform/archive/update_package.h"
#include "platform/safe_file.h"
#include "records/takeoff_table.h"
#include "server/upload_marker.h"
#include "support/cad/test_cad.h"
#include "support/fuzz_support.h"
#include "widgets/bars/control_bar.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sodium.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace kestrane;

constexpr int kBarId = 3;
constexpr int kFloor = 1;
const QString kProfile = u"Main"_s;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

/// Answers yes to every question and chooses the input for every file.
class AgreeingPrompts final : public Prompts {
public:
    QString chosen;

    Answer ShowMessage(const MessagePrompt& prompt) override
    {
        return prompt.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Yes;
    }
    std::optional<QString> ChoosePath(const FilePrompt&) override { return chosen; }
    std::unique_ptr<Progress> BeginProgress(const QString&, int) override { return nullptr; }
};

/// Every path below the folder with its size, but `except` and what lies in it.
QStringList Listing(const QString& folder, const QString& except)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (entry.filePath() != except && !entry.filePath().startsWith(except + u'/'))
            entries << u"%1 %2"_s.arg(entry.filePath()).arg(entry.isDir() ? -1 : entry.size());
    }
    entries.sort();
    return entries;
}

struct Keys {
    Keys() { Check(sodium_init() >= 0 && crypto_sign_keypair(publicKey.data(), secretKey.data()) == 0); }

    QString PublicHex() const
    {
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(publicKey.data()), crypto_sign_PUBLICKEYBYTES).toHex());
    }

    QByteArray Sign(QByteArrayView package) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(package.data()),
                             static_cast<unsigned long long>(package.size()), secretKey.data());
        return signature;
    }

    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
};

/// The host and plug-in, made before the core so that its link is bound to them.
struct WithHost {
    test::TestCad cad;
};

class Program : public WithHost, public test::LocalSiteCore {
public:
    Program() : LocalSiteCore(RunMode::FromPlugin, cad.link.GetCadFrame())
    {
        Check(building != nullptr && building->Save().IsOk() && building->GetCurrentFloor()->Save().IsOk());
        buildingBytes_ = *ReadWholeFile(building->GetDbfPath());
        floorPath_ = building->GetCurrentFloor()->GetDbfPath();
        floorBytes_ = *ReadWholeFile(floorPath_);
        Check(QDir().mkpath(PatchFolder()));
        WriteFile(PatchFolder() + u"/setup.sh"_s, "#!/bin/sh\n");
        WriteFile(scratch_.filePath(u"other.sh"_s), "#!/bin/sh\n");
        Check(QFile::link(scratch_.filePath(u"other.sh"_s), PatchFolder() + u"/linked.sh"_s));
    }

    QString PatchFolder() const { return scratch_.filePath(u"patch"_s); }
    QString Scratch(const QString& name) const { return scratch_.filePath(name); }
    QString ScratchFolder() const { return scratch_.path(); }
    const Keys& GetKeys() const { return keys_; }

    /// The building and the floor as they were made, whatever the input did to them.
    void Restore()
    {
        core.GetLink().inCadCommand = false;
        if (ReadWholeFile(building->GetDbfPath()) != buildingBytes_) {
            Check(WriteFileSafely(building->GetDbfPath(), buildingBytes_));
            Check(building->Load().IsOk());
        }
        if (ReadWholeFile(floorPath_) != floorBytes_) {
            Check(WriteFileSafely(floorPath_, floorBytes_));
            FloorObject* floor = building->FindFloor(kFloor);
            Check(!floor || floor->Load().IsOk());
        }
    }

    static void WriteFile(const QString& path, QByteArrayView bytes) { Check(WriteFileSafely(path, bytes)); }

private:
    QTemporaryDir scratch_;
    Keys keys_;
    QByteArray buildingBytes_;
    QString floorPath_;
    QByteArray floorBytes_;
};

Program* program = nullptr;
AgreeingPrompts* agreeing = nullptr;

void Import(bool (CAppCore::*command)(QWidget*), const QString& path)
{
    agreeing->chosen = path;
    (void)(program->core.*command)(nullptr);
}

void FromDrawing(const QString& path, bool building)
{
    const int floor = building ? 0 : kFloor;
    const QString dictionary = u"Kestrane%1"_s.arg(program->building->GetId(true));
    if (!ImportDictData(program->core.GetLink(), dictionary, QString::number(floor), path))
        return;
    program->core.GetLink().inCadCommand = true;
    (void)program->core.LoadDbFromDrawing(floor);
}

void ReadSiteInfo(QByteArrayView input)
{
    SiteRow* site = program->core.siteData.GetCurrentSite();
    Program::WriteFile(program->core.siteData.GetSiteFolder(*site) + u'/' + kSiteInfoFileName, input);
    (void)program->core.ReadSiteInfo(nullptr);
    (void)program->core.ReadProjectInfo();
    (void)program->core.UpdateSiteInfo(*site);
}

void ReadMarker(QByteArrayView input)
{
    const QString data = program->Scratch(u"Building.dbf"_s);
    Program::WriteFile(data, "data");
    const qsizetype split = input.indexOf('\0');
    Program::WriteFile(GetUploadMarkerPath(data), split < 0 ? input : input.first(split));
    Program::WriteFile(GetUploadNotePath(data), split < 0 ? QByteArrayView() : input.sliced(split + 1));
    if (const std::optional<UploadItem> item = ReadUploadMarker(GetUploadMarkerPath(data)))
        Check(item->siteId > 0 && !item->building.isEmpty() && item->dataPath == data);
    const QString note = ReadUploadNote(data);
    Check(WriteUploadNote(data, note) && ReadUploadNote(data) == note);
}

void ReadBarSettings(QByteArrayView input)
{
    Program::WriteFile(program->core.CfgFilePath(u"bars"_s), input);
    KtControlBar bar(u"bar"_s, kBarId);
    bar.LoadState(kProfile);
    for (const BarDocking docking : {BarDocking::Horizontal, BarDocking::Vertical, BarDocking::Floating}) {
        const QSize size = bar.GetSize(docking);
        const QSize minimum = bar.GetMinimum(docking);
        Check(size.width() >= minimum.width() && size.height() >= minimum.height());
    }
}

/// The input is the package; its first bit asks for the key's own signature, else its first bytes are one.
void CheckPackage(std::uint8_t choice, QByteArrayView input)
{
    const bool signedByKey = (choice & 1) != 0;
    const QByteArray signature =
        signedByKey ? program->GetKeys().Sign(input)
                    : input.first(std::min<qsizetype>(input.size(), crypto_sign_BYTES)).toByteArray();
    const QString package = program->Scratch(u"update.zip"_s);
    Program::WriteFile(package, input);
    Program::WriteFile(package + kSignatureSuffix.toString(), signature);
    const PackageCheck check =
        VerifyUpdatePackage(package, package + kSignatureSuffix.toString(), program->GetKeys().PublicHex());
    Check((check == PackageCheck::Verified) == (signature == program->GetKeys().Sign(input)));
    if (check != PackageCheck::Verified)
        return;
    const QString folder = program->Scratch(u"unpacked"_s);
    const QStringList before = Listing(program->ScratchFolder(), folder);
    (void)UnpackVerifiedPackage(package, folder);
    Check(Listing(program->ScratchFolder(), folder) == before);
    QDir(folder).removeRecursively();
}

void CheckVerifiedRecord(QByteArrayView input)
{
    Program::WriteFile(GetVerifiedUpdateRecordPath(), input);
    (void)IsVerifiedUpdateProgram(program->PatchFolder() + u"/setup.sh"_s, program->PatchFolder());
    Check(!IsVerifiedUpdateProgram(program->Scratch(u"other.sh"_s), program->PatchFolder()));
    Check(!IsVerifiedUpdateProgram(program->PatchFolder() + u"/linked.sh"_s, program->PatchFolder()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toLocal8Bit());
    fuzz::SetUp(fuzz::Application::WithWidgets);
    static Program world;
    program = &world;
    static AgreeingPrompts yes;
    agreeing = &yes;
    InstallPrompts(agreeing);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const auto input = [&](const QString& extension) {
        return fuzz::WriteInput(data + 1, size - 1, extension);
    };
    switch (data[0] % 12) {
    case 0:
        Import(&CAppCore::ImportBuildingZip, input(u".zip"_s));
        break;
    case 1:
        Import(&CAppCore::ImportBuildingDb, input(u".dbf"_s));
        break;
    case 2:
        Import(&CAppCore::ImportFloorDb, input(u".dbf"_s));
        break;
    case 3:
    case 4:
        FromDrawing(input(u".dbf"_s), data[0] % 12 == 3);
        break;
    case 5:
        ReadSiteInfo(rest);
        break;
    case 6:
        ReadMarker(rest);
        break;
    case 7:
        (void)ReadUsualMode(input(u".cfg"_s));
        break;
    case 8:
        ReadBarSettings(rest);
        break;
    case 9:
    case 10:
        CheckPackage(data[0] / 12, rest);
        break;
    default:
        CheckVerifiedRecord(rest);
        break;
    }
    program->Restore();
    return 0;
}

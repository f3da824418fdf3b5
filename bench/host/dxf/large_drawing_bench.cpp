// A drawing of 200,000 entities against an independent library, and against one of 2,000; and one of as
// many entities as the member families draw them: wide bent bars, hatched members, tags with their data.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <tuple>

#include "host/database/hatch.h"
#include "host/database/transform.h"
#include "host/dxf/drawing_file.h"
#include "platform/safe_file.h"
#include "support/harness/paths.h"
#include "support/harness/process_memory.h"

namespace drafter {
namespace {

constexpr int kLarge = 200'000;
constexpr int kSmall = 2'000;
constexpr double kPitch = 1000;
constexpr double kMegabyte = 1 << 20;

UcPoint CellOf(int index, int count)
{
    const int columns = static_cast<int>(std::sqrt(count));
    return UcPoint(index % columns, index / columns) * kPitch;
}

std::unique_ptr<Database> MakeDrawing(int count)
{
    auto db = std::make_unique<Database>();
    db->AddBlock(u"Mark"_s, {}, {{Circle{{}, 50}}, {Line{{-50, 0}, {50, 0}}}});
    const Shape shapes[] = {Line{{0, 0}, {600.25, 0}},
                            Line{{0, 0}, {0, 400.5}},
                            Circle{{}, 12.5},
                            Arc{{}, 200, 0, kHalfTurn},
                            Polyline{{{{0, 0}}, {{600, 0}}, {{600, 600}}, {{0, 600}}}, true},
                            Text{u"G1 4-D22"_s, {}, {}, 80},
                            Insert{u"Mark"_s}};
    for (int i = 0; i < count; ++i) {
        Entity entity{shapes[i % std::size(shapes)], {u"Layer%1"_s.arg(i % 20)}};
        Transform(entity, Translation(CellOf(i, count)));
        db->Append(std::move(entity));
    }
    return db;
}

/// A bar of two bends drawn wide, the hatch of a member's outline, a tag reference and its text, each with
/// the program's data, as the sheets and plans hold them.
std::unique_ptr<Database> MakeFamiliesDrawing(int count)
{
    auto db = std::make_unique<Database>();
    db->AddBlock(u"Tag"_s, {}, {{Circle{{}, 150}}, {Line{{-150, 0}, {150, 0}}}});
    Polyline bar{{{{0, 0}}, {{2000, 0}, 0.4142}, {{2200, 200}}, {{2200, 800}, 0.4142}, {{2000, 1000}}}};
    bar.constantWidth = 22;
    const Shape shapes[] = {bar, *MakeHatch({{{0, 0}}, {{600, 0}}, {{600, 600}}, {{0, 600}}}, u"SOLID"_s),
                            Insert{u"Tag"_s}, Text{u"4-HD22-6200"_s, {}, {}, 150}};
    for (int i = 0; i < count; ++i) {
        Entity entity{shapes[i % std::size(shapes)], {u"Layer%1"_s.arg(i % 20)}};
        entity.SetXData(u"Kestrane"_s, {{kXString, u"G1"_s}, {kXShort, std::int64_t{i % 7}}});
        Transform(entity, Translation(CellOf(i, count) * 3));
        db->Append(std::move(entity));
    }
    return db;
}

double Seconds(const auto& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() * 1e-9;
}

bool HoldsReal(int code)
{
    constexpr std::pair<int, int> kReals[] = {{10, 59}, {110, 149}, {210, 239}, {460, 469}, {1010, 1059}};
    return std::ranges::any_of(kReals,
                               [&](auto range) { return code >= range.first && code <= range.second; });
}

/// The least that any reader does: the file read and cut into its group codes and values, each number of a
/// real's group parsed. Returns the sum of the numbers, that the work is not left out.
double Tokenize(const QString& path)
{
    const auto content = kestrane::ReadWholeFile(path);
    std::string_view rest = content ? std::string_view(content->data(), content->size()) : std::string_view();
    const auto takeLine = [&] {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        while (line.starts_with(' '))
            line.remove_prefix(1);
        return line;
    };
    double sum = 0;
    while (!rest.empty()) {
        const std::string_view digits = takeLine();
        const std::string_view value = takeLine();
        int code = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), code);
        double real = 0;
        if (HoldsReal(code) &&
            std::from_chars(value.data(), value.data() + value.size(), real).ec == std::errc())
            sum += real;
    }
    return sum;
}

/// The opening as it is held to its floor, and on the caller's thread alone beside it.
constexpr ReadingPlan kOneThread{1};

QByteArray Digest(const Database& db)
{
    return QCryptographicHash::hash(FormatDrawing(db), QCryptographicHash::Sha256);
}

/// What the opening is held to: its time over the floor's, and its peak over the file's size.
constexpr double kMostOpenVsFloor = 2.5;
constexpr double kMostPeakVsFile = 3;
/// Opening, saving and their floors alternate, and each keeps its fastest round, that a moment's load
/// elsewhere tells less: threads that share a loaded machine lose their processors more often than one does.
constexpr int kTimedRounds = 5;
/// Processes that open the drawing alone, of which the highest peak counts.
constexpr int kProcessRounds = 3;

/// The least that any writer does: the bytes of the saved file, already made, written safely as a save
/// writes them. False when they could not be.
bool WriteSavedBytes(const QString& saved, const QString& path, double& seconds)
{
    const auto bytes = kestrane::ReadWholeFile(saved);
    bool written = false;
    seconds = Seconds([&] { written = bytes && kestrane::WriteFileSafely(path, *bytes); });
    return written;
}

/// What a process of its own holds when it has started, and at its highest once it has opened the drawing and
/// built its index; zeros where it could not open it.
std::pair<double, double> OpenedAlone(const QString& path)
{
    QProcess opener;
    opener.start(kestrane::test::ProgramPath(u"drawing_opener"_s), {path});
    opener.waitForFinished(-1);
    const QList<QByteArray> figures = opener.readAllStandardOutput().simplified().split(' ');
    if (opener.exitCode() != 0 || figures.size() != 2)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble()};
}

/// Opening includes building the index, which `read_s` leaves out. The peak covers making, opening and saving
/// the drawing. The opening's is measured in this process once the drawing made has been freed and handed
/// back: its highest resident memory then, and the opening's own, above what it held just before. That one
/// is less than the opening needs where it takes again the heap that the drawing made and earlier rounds
/// left, so the figure held to its bound is the peak of a process that starts and opens the drawing alone.
void OpenAndSave(benchmark::State& state, std::unique_ptr<Database> (*make)(int))
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"large.dxf"_s);
    QString error = SaveDrawing(*make(kLarge), path);
    double peak = kestrane::test::HighWaterMegabytes();
    double open = Extents::kFar;
    double read = Extents::kFar;
    double openPeak = 0;
    double ownPeak = 0;
    double held = 0;
    double save = Extents::kFar;
    double floor = Extents::kFar;
    double saveFloor = Extents::kFar;
    double serialOpen = Extents::kFar;
    double serialPeak = 0;
    for (auto _ : state) {
        for (int round = 0; round < kTimedRounds; ++round) {
            floor = std::min(floor, Seconds([&] { benchmark::DoNotOptimize(Tokenize(path)); }));
            LoadedDrawing loaded;
            kestrane::test::ResetHighWater();
            const double heldNow = kestrane::test::HighWaterMegabytes();
            double reading = 0;
            open = std::min(open, Seconds([&] {
                                reading = Seconds([&] { loaded = LoadDrawing(path); });
                                loaded.database->DrawingExtents();
                            }));
            read = std::min(read, reading);
            const double reached = kestrane::test::HighWaterMegabytes();
            openPeak = std::max(openPeak, reached);
            if (reached - heldNow > ownPeak)
                std::tie(ownPeak, held) = std::pair(reached - heldNow, heldNow);
            const QByteArray digest = Digest(*loaded.database);
            loaded = {};
            kestrane::test::ResetHighWater();
            const double serialHeld = kestrane::test::HighWaterMegabytes();
            serialOpen = std::min(serialOpen, Seconds([&] {
                                      loaded = LoadDrawing(path, {}, kOneThread);
                                      loaded.database->DrawingExtents();
                                  }));
            serialPeak = std::max(serialPeak, kestrane::test::HighWaterMegabytes() - serialHeld);
            if (Digest(*loaded.database) != digest)
                error += u"The drawing read on several threads is not the one read on one"_s;
            save = std::min(save, Seconds([&] { error += SaveDrawing(*loaded.database, path); }));
            peak = std::max(peak, kestrane::test::HighWaterMegabytes());
            loaded = {};
            double written = 0;
            if (!WriteSavedBytes(path, folder.filePath(u"floor.dxf"_s), written))
                error += u"The saved bytes could not be written"_s;
            saveFloor = std::min(saveFloor, written);
        }
    }
    double aloneStart = 0;
    double alonePeak = 0;
    for (int round = 0; round < kProcessRounds; ++round) {
        const auto [started, reached] = OpenedAlone(path);
        if (reached == 0)
            error += u"A process of its own could not open the drawing"_s;
        if (reached > alonePeak)
            std::tie(aloneStart, alonePeak) = std::pair(started, reached);
    }
    QProcess peer;
    peer.start(kestrane::test::PythonPath(),
               {u"-c"_s,
                u"import sys, time, ezdxf; a = time.time(); d = ezdxf.readfile(sys.argv[1]); b = time.time();"
                "d.saveas(sys.argv[1] + '.copy'); print(b - a, time.time() - b)"_s,
                path});
    peer.waitForFinished(-1);
    const QList<QByteArray> times = peer.readAllStandardOutput().simplified().split(' ');
    if (!error.isEmpty() || times.size() != 2)
        return state.SkipWithError(error.isEmpty() ? "ezdxf could not read the drawing" : qPrintable(error));
    const double fileMegabytes = QFile(path).size() / kMegabyte;
    const double openVsFloor = open / floor;
    const double peakVsFile = alonePeak / fileMegabytes;
    state.counters["file_MB"] = fileMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["open_held_MB"] = held;
    state.counters["open_reached_MB"] = openPeak;
    state.counters["open_own_peak_MB"] = ownPeak;
    state.counters["open_own_peak_vs_file"] = ownPeak / fileMegabytes;
    state.counters["open_process_start_MB"] = aloneStart;
    state.counters["open_process_peak_MB"] = alonePeak;
    state.counters["open_peak_vs_file"] = peakVsFile;
    state.counters["open_s"] = open;
    state.counters["open_vs_floor"] = openVsFloor;
    state.counters["read_s"] = read;
    state.counters["read_vs_floor"] = read / floor;
    state.counters["threads"] = ReadingPlan().Threads();
    state.counters["open_1_thread_s"] = serialOpen;
    state.counters["open_1_thread_vs_floor"] = serialOpen / floor;
    state.counters["open_1_thread_peak_vs_file"] = serialPeak / fileMegabytes;
    state.counters["open_vs_ezdxf"] = times[0].toDouble() / open;
    state.counters["save_s"] = save;
    state.counters["save_vs_floor"] = save / saveFloor;
    state.counters["save_vs_ezdxf"] = times[1].toDouble() / save;
    const auto verdict = [](double figure, double most) { return figure <= most ? "met" : "not met"; };
    state.SetLabel(
        QString::asprintf(
            "open %.1f times the floor on %d threads (at most %.1f: %s; %.1f on one), the "
            "process's peak %.1f times the file (at most %.1f: %s; its own %.1f), %.1f times as fast "
            "as ezdxf; save %.1f times its floor",
            openVsFloor, ReadingPlan().Threads(), kMostOpenVsFloor, verdict(openVsFloor, kMostOpenVsFloor),
            serialOpen / floor, peakVsFile, kMostPeakVsFile, verdict(peakVsFile, kMostPeakVsFile),
            ownPeak / fileMegabytes, times[0].toDouble() / open, save / saveFloor)
            .toStdString());
}
BENCHMARK_CAPTURE(OpenAndSave, shapes, MakeDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndSave, families, MakeFamiliesDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kRepeats = 1000;
constexpr int kRounds = 15;

/// Seconds for the best round of each operation, with results of the same size whatever the count.
std::map<std::string, double> Costs(int count)
{
    const auto db = MakeDrawing(count);
    const ObjectIds ids = db->Entities();
    db->DrawingExtents();
    const auto spread = [&](int i) { return i * (count / kRepeats); };
    const auto around = [&](int i, double reach) {
        return Extents::Between(CellOf(spread(i), count), CellOf(spread(i), count)).Grown(reach);
    };
    const auto repeated = [&](auto operation) {
        double best = Extents::kFar;
        for (int round = 0; round < kRounds; ++round) {
            const UndoStep step(*db);
            best = std::min(best, Seconds([&] {
                                for (int i = 0; i < kRepeats; ++i)
                                    benchmark::DoNotOptimize(operation(i));
                            }));
            if (db->EntityCount() < ids.size())
                db->Undo();
        }
        return best;
    };
    return {{"pick", repeated([&](int i) { return db->EntitiesIn(around(i, 10)); })},
            {"window", repeated([&](int i) { return db->EntitiesIn(around(i, 3 * kPitch)); })},
            {"after_marker", repeated([&](int) { return db->EntitiesAfter(ids[count - 100]); })},
            {"erase", repeated([&](int i) { return db->Erase(ids[spread(i)]); })}};
}

/// The cost in the large drawing over that in the small one.
void Growth(benchmark::State& state)
{
    for (auto _ : state) {
        const auto small = Costs(kSmall);
        for (const auto& [operation, seconds] : Costs(kLarge))
            state.counters[operation] = seconds / small.at(operation);
    }
}
BENCHMARK(Growth)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drafter

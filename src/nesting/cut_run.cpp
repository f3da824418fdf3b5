/*
 * Cuts the bars of one step class by class, with an optimizer of its own for each class, and
 * stores pieces and orders in the step's results. Bars longer than one of their order lengths
 * bypass the optimizer and are ordered at their own length. The constructor rebuilds the project's
 * data; FindOutOfRange and its question can then warn before RunStep cuts. All of them measure a
 * bar through PieceLength.
 */
#include "nesting/cut_run.h"

#include "nesting/cut_optimizer.h"
#include "nesting/language.h"
#include "platform/strings.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr std::size_t kBarsListedInQuestion = 10;

/// The steel that one piece takes. Checking, cutting and ordering all go by this one length.
int PieceLength(const WovBarRef& ref)
{
    const int cutLength = ref.bar->GetCutLength();
    return cutLength > 0 ? cutLength : ref.length;
}

bool FitsEvery(const WovJOHAPDATA& set, const WovBarRef& ref)
{
    // With order lengths 8000 and 12000 a piece of 9000 fails, though 12000 would hold it: the
    // optimizer asks for pieces that are not longer than any order length.
    return std::ranges::all_of(set.lengths, [&](int length) { return PieceLength(ref) <= length; });
}

WovCutOptimizer LoadClass(std::span<const WovBarRef> bars, const WovJOHAPDATA& set)
{
    WovCutOptimizer optimizer;
    for (int length : set.lengths)
        optimizer.AddOrderLength(length);
    for (const WovBarRef& ref : bars)
        optimizer.AddPiece(PieceLength(ref), ref.bar->quantity, ref.bar);
    return optimizer;
}

void AddPiece(WovDbResultSet& results, WovBarKey key, const WovDbBar& bar, int length, int quantity)
{
    results.AddPiece(key, u"_"_s, bar.text, bar.name, length, quantity);
}

void StoreClass(WovDbResultSet& results, WovBarKey key, WovCutOptimizer& optimizer)
{
    for (const WovCutPattern& pattern : optimizer.GetPatterns()) {
        for (const WovCutLine& line : optimizer.ExpandPattern(pattern)) {
            std::vector<WovNamedCount> pieces;
            for (const WovCutLineItem& item : line.items) {
                AddPiece(results, key, *item.bar, item.length, item.total);
                pieces.push_back({item.bar->name, item.total});
            }
            results.AddOrder(key, pattern.orderLength, line.count, pieces);
        }
    }
}

void AddSinglePieceOrder(WovDbResultSet& results, const WovBarRef& ref)
{
    // For 4 bars of 13000 this gives an order of 4 stock bars of 13000 with one piece each.
    AddPiece(results, ref.key, *ref.bar, PieceLength(ref), ref.bar->quantity);
    const WovNamedCount piece[] = {{ref.bar->name, 1}};
    results.AddOrder(ref.key, PieceLength(ref), ref.bar->quantity, piece);
}

int WorkOf(const WovDbBarClass& barClass)
{
    // CountWork and the progress calls share this measure, so for the first step the amounts add
    // up to the total.
    return static_cast<int>(barClass.lengths.size());
}

} // namespace

WovCutRun::WovCutRun(WovProjectData& project) : project_(project)
{
    project_.Rebuild();
}

std::vector<WovBarRef> WovCutRun::FindOutOfRange(const WovLengthSets& sets) const
{
    std::vector<WovBarRef> found;
    for (const auto& [stepNo, step] : project_.combined.GetSteps()) {
        std::ranges::copy_if(step.CollectBars(), std::back_inserter(found), [&](const WovBarRef& ref) {
            return !FitsEvery(sets.FindLengthSet(ref.key), ref);
        });
    }
    return found;
}

QString WovCutRun::FormatOutOfRangeQuestion(const std::vector<WovBarRef>& bars) const
{
    const QString unit = project_.settings.units == WovUnits::Imperial ? u"in"_s : u"mm"_s;
    QString question = Say("Out of range order Length. Continue?") + u"\n\n"_s;
    // Asking first() for more than the list holds is undefined, hence the min: 12 bars give 10
    // lines and the dots.
    for (const WovBarRef& ref : std::span(bars).first(std::min(bars.size(), kBarsListedInQuestion)))
        question += u"%1 (%2) : %3 %4\n"_s.arg(ref.bar->name, FormatClassText(ref.key),
                                               QString::number(PieceLength(ref)), unit);
    if (bars.size() > kBarsListedInQuestion)
        question += u"....\n"_s;
    return question;
}

int WovCutRun::CountWork() const
{
    int work = 0;
    if (const WovDbStep* step = project_.combined.FindStep(WovDB::kFirstStep)) {
        for (const auto& [key, barClass] : step->classes)
            work += WorkOf(barClass);
    }
    return work;
}

std::vector<WovBarKey> WovCutRun::RunStep(int stepNo, const ProgressCallback& progress)
{
    WovDbStep& step = project_.combined.GetStep(stepNo);
    step.results.ClearCutting();
    std::vector<WovBarKey> failed;
    for (const auto& [key, barClass] : step.classes) {
        // A failed class neither stops the run nor withholds its progress.
        if (!CutClass(step, key))
            failed.push_back(key);
        if (progress)
            progress(WorkOf(barClass));
    }
    project_.combined.BuildTotalStep();
    project_.modified = true;
    return failed;
}

bool WovCutRun::CutClass(WovDbStep& step, WovBarKey key)
{
    const WovJOHAPDATA& set = project_.settings.orderLengths.FindLengthSet(key);
    if (!set.IsValid())
        return false;
    std::vector<WovBarRef> bars = step.CollectBarsOf(key);
    // Being stable, the partition keeps the order of the bars that fit, and with it the order in
    // which they are served.
    const auto tooLong =
        std::ranges::stable_partition(bars, [&](const auto& ref) { return FitsEvery(set, ref); });

    WovCutOptimizer optimizer = LoadClass({bars.begin(), tooLong.begin()}, set);
    // When every piece is too long there are no groups; Optimize would answer false and the class
    // would count as failed.
    if (optimizer.GetGroupCount() > 0 && !optimizer.Optimize())
        return false;
    // Nothing is stored before this point, so a class that fails leaves no partial results.
    StoreClass(step.results, key, optimizer);
    for (const WovBarRef& ref : tooLong)
        AddSinglePieceOrder(step.results, ref);
    return true;
}

} // namespace kestrane

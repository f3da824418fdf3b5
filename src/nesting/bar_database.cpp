/*
 * Files bars by step, class and length, and sums them into totals. Both AddBar and AddBarRecord
 * get a free name from UniqueName before AddSorted files the bar, which keeps names unique within
 * a class whatever their case. WovDB::BuildLengthTotals has to run before BuildTotalStep, which
 * merges the length totals it finds in the steps and does not work them out.
 */
#include "nesting/bar_database.h"

#include "base/number_parse.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

constexpr int kTotalsRounding = 10;

/// a to z, then aa, ab and so on.
QString LetterSuffix(int index)
{
    constexpr int kLetters = 26;
    const QChar last(u'a' + index % kLetters);
    // The minus one is needed because no letter acts as zero: 26 gives LetterSuffix(0) and then a,
    // so aa, and 702 gives aaa.
    return index < kLetters ? QString(last) : LetterSuffix(index / kLetters - 1) + last;
}

// A mark without an underscore gets 0 as its first number, so 10 becomes {0, 10} and sorts before
// 1_1, which is {1, 1}.
std::pair<int, int> MarkNumbers(QStringView mark)
{
    const qsizetype divide = mark.indexOf(u'_');
    if (divide < 0)
        return {0, ParseInt(mark)};
    return {ParseInt(mark.first(divide)), ParseInt(mark.sliced(divide + 1))};
}

} // namespace

void WovDbBarClass::AddCount(int length, std::int64_t pieces)
{
    count += pieces;
    // The 64-bit `pieces` widens the product: a million pieces of 12000 mm make 12000000000, more
    // than a 32-bit int holds.
    totalLength += pieces * length;
    lengths[length].count += pieces;
}

void WovDbBarClass::AddSorted(int length, WovDbBar bar)
{
    AddCount(length, bar.quantity);
    const QString key = bar.name.toLower();
    names_.insert(key);
    lengths[length].bars.emplace(key, std::move(bar));
}

QString WovDbBarClass::UniqueName(const QString& mark)
{
    const QString key = mark.toLower();
    if (!names_.contains(key))
        return mark;
    // Remembers where the last search for this mark stopped, so that later ones need not start at
    // a again. Nothing is reserved here: until AddSorted files the name, a second call gives the
    // same one.
    int& tried = suffixesTried_[key];
    while (names_.contains(key + LetterSuffix(tried)))
        ++tried;
    return mark + LetterSuffix(tried);
}

std::vector<WovBarRef> WovDbStep::CollectBarsOf(WovBarKey key) const
{
    std::vector<WovBarRef> refs;
    // at() throws for a class that the step lacks. The pointers collected here hold only while the
    // bars stay in the step.
    for (const auto& [length, entry] : classes.at(key).lengths) {
        for (const auto& [name, bar] : entry.bars)
            refs.push_back({stepNo, key, length, &bar});
    }
    return refs;
}

std::vector<WovBarRef> WovDbStep::CollectBars() const
{
    std::vector<WovBarRef> refs;
    for (const auto& [key, barClass] : classes)
        std::ranges::copy(CollectBarsOf(key), std::back_inserter(refs));
    return refs;
}

std::vector<WovBarRef> WovDbStep::CollectBarsByMark() const
{
    std::vector<WovBarRef> refs = CollectBars();
    // The sort is stable, so marks with equal numbers keep their order of class, length and name.
    std::ranges::stable_sort(refs, {}, [](const WovBarRef& ref) { return MarkNumbers(ref.bar->name); });
    return refs;
}

void WovDbStep::BuildLengthTotals()
{
    for (const auto& [key, barClass] : classes) {
        for (const auto& [length, entry] : barClass.lengths) {
            if (entry.count <= 0)
                continue;
            // Halves round up: 1234 counts under 1230 and 1235 under 1240.
            const auto rounded = std::lround(length / static_cast<double>(kTotalsRounding)) * kTotalsRounding;
            AddTotal(results.designTotals, key, length, entry.count);
            AddTotal(results.roundedTotals, key, static_cast<int>(rounded), entry.count);
        }
    }
}

const WovDbStep* WovDB::FindStep(int stepNo) const
{
    const auto found = steps_.find(stepNo);
    return found == steps_.end() ? nullptr : &found->second;
}

WovDbStep& WovDB::GetStep(int stepNo)
{
    WovDbStep& step = steps_[stepNo];
    step.stepNo = stepNo;
    return step;
}

int WovDB::EnsureSteps()
{
    // The total step's -1 sorts first, so it is found here only when it stands alone, and then no
    // step is created.
    const int last = steps_.empty() ? 0 : steps_.rbegin()->first;
    for (int stepNo = kFirstStep; stepNo < last; ++stepNo)
        GetStep(stepNo);
    return last;
}

void WovDB::AddBar(const QString& mark, WovBarKey key, int length, int machiningLength, int quantity)
{
    WovDbBarClass& barClass = GetStep(kFirstStep).classes[key];
    barClass.AddSorted(
        length,
        {.name = barClass.UniqueName(mark), .quantity = quantity, .lengths = {length, machiningLength}});
}

void WovDB::AddBarRecord(int stepNo, WovBarKey key, int length, WovDbBar bar)
{
    WovDbBarClass& barClass = GetStep(stepNo).classes[key];
    // UniqueName sees the stored name before std::exchange replaces it, and the old name comes
    // back for the comparison.
    const QString storedName = std::exchange(bar.name, barClass.UniqueName(bar.name));
    if (storedName != bar.name)
        renames.append(storedName + u';' + bar.name);
    barClass.AddSorted(length, std::move(bar));
}

void WovDB::CopyBarsOf(const WovDB& sheet)
{
    if (const WovDbStep* step = sheet.FindStep(kFirstStep)) {
        for (const WovBarRef& ref : step->CollectBars())
            AddBar(ref.bar->name, ref.key, ref.length, ref.bar->GetCutLength(), ref.bar->quantity);
    }
}

void WovDB::ClearBars()
{
    for (auto& [stepNo, step] : steps_) {
        step.classes.clear();
        step.results.ClearTotals();
    }
}

void WovDB::BuildTotalStep()
{
    // Starting from an empty step keeps a second run from doubling the counts. The reference
    // survives the steps inserted below because std::map does not move its elements.
    WovDbStep& total = GetStep(kTotalStep) = WovDbStep{kTotalStep};
    const int lastStep = EnsureSteps();
    for (int stepNo = kFirstStep; stepNo <= lastStep; ++stepNo) {
        const WovDbStep& step = GetStep(stepNo);
        for (const auto& [key, barClass] : step.classes) {
            for (const auto& [length, entry] : barClass.lengths)
                total.classes[key].AddCount(length, entry.count);
        }
        MergeTotals(total.results.cutting, step.results.cutting);
        MergeTotals(total.results.designTotals, step.results.designTotals);
        MergeTotals(total.results.roundedTotals, step.results.roundedTotals);
    }
}

void WovDB::BuildLengthTotals()
{
    for (auto& [stepNo, step] : steps_)
        step.BuildLengthTotals();
}

bool WovDB::IsEmpty() const
{
    return std::ranges::all_of(
        steps_, [](const auto& entry) { return entry.first == kTotalStep || entry.second.classes.empty(); });
}

} // namespace kestrane

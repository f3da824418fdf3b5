/// The bars of a bar list by work step, bar class and design length. Lengths are millimetres.
#pragma once

#include "nesting/bar_key.h"
#include "nesting/result_set.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <map>
#include <vector>

namespace kestrane {

/// One line of a bar list.
struct WovDbBar {
    static constexpr int kImportedKind = 100;
    /// A thousand kilometres: what is longer is damage, and would overflow the totals.
    static constexpr int kLongestLength = 1000000000;

    QString text; ///< Travels with the bar into the results.
    int kind = kImportedKind;
    QString name; ///< The mark.
    int quantity = 0;
    std::vector<int> lengths; ///< The design length, then the cut length where it is known.
    std::vector<int> extraA;  ///< Stored in documents, and not used.
    std::vector<int> extraB;

    /// 0 when it is not known.
    int GetCutLength() const { return lengths.size() > 1 ? lengths[1] : 0; }
};

struct WovDbBarLength {
    std::int64_t count = 0;
    std::multimap<QString, WovDbBar> bars; ///< By name in lower case.
};

/// A bar with its place in the database.
struct WovBarRef {
    int step = 0;
    WovBarKey key;
    int length = 0;
    const WovDbBar* bar = nullptr;
};

class WovDbBarClass {
public:
    std::int64_t count = 0;
    std::int64_t totalLength = 0;
    std::map<int, WovDbBarLength> lengths;

    /// Counts pieces without filing a bar.
    void AddCount(int length, std::int64_t pieces);
    void AddSorted(int length, WovDbBar bar);
    /// `mark`, or when a bar has it in any case, the first free one of marka to markz, markaa and so on.
    QString UniqueName(const QString& mark);

private:
    QSet<QString> names_;
    QHash<QString, int> suffixesTried_;
};

struct WovDbStep {
    int stepNo = 0;
    std::map<WovBarKey, WovDbBarClass> classes;
    WovDbResultSet results;

    /// In the order of class, length and name.
    std::vector<WovBarRef> CollectBars() const;
    std::vector<WovBarRef> CollectBarsOf(WovBarKey key) const;
    /// In the order of the marks' numbers: 2, 10, 1_1, 1_2.
    std::vector<WovBarRef> CollectBarsByMark() const;
    /// Adds the pieces per design length, exact and rounded to 10 mm, to the results' totals.
    void BuildLengthTotals();
};

class WovDB {
public:
    static constexpr int kFirstStep = 1;
    /// Holds the counts of all steps together, and no bars.
    static constexpr int kTotalStep = -1;

    /// "old;new" for each mark that was changed on loading to make it unique.
    QStringList renames;

    const std::map<int, WovDbStep>& GetSteps() const { return steps_; }
    const WovDbStep* FindStep(int stepNo) const;
    WovDbStep& GetStep(int stepNo);
    /// Creates the steps that are missing before the last one, and answers its number; 0 without steps.
    int EnsureSteps();

    /// Files an imported line in the first step, under a mark that is unique in its class.
    void AddBar(const QString& mark, WovBarKey key, int length, int machiningLength, int quantity);
    /// Files a stored bar, and notes it in `renames` when its mark had to change.
    void AddBarRecord(int stepNo, WovBarKey key, int length, WovDbBar bar);
    void CopyBarsOf(const WovDB& sheet);

    /// Removes the bars and their totals. The cutting results stay.
    void ClearBars();
    void BuildTotalStep();
    void BuildLengthTotals();
    bool IsEmpty() const;

private:
    std::map<int, WovDbStep> steps_;
};

} // namespace kestrane

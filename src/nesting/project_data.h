/// A nesting project: the imported sheets, all their bars together with the cutting results, and settings.
#pragma once

#include "nesting/bar_database.h"
#include "nesting/length_set.h"

#include <array>
#include <deque>

namespace kestrane {

enum class WovStandard : int { KS = 0, ACI = 1, BS = 2, JIS = 3 };
enum class WovUnits : int { Metric = 0, Imperial = 1, SI = 2 };

/// What a document stores besides bars and results, and what the settings file gives a new project.
struct WovProjectSettings {
    WovStandard standard = WovStandard::KS;
    WovUnits units = WovUnits::Metric;
    int option3 = 0; ///< Stored in documents, and not used.
    WovLengthSets orderLengths;
};

struct WovProjectData {
    QString path; ///< Empty while untitled.
    bool modified = false;
    WovProjectSettings settings;
    WovDB combined;
    std::deque<WovDB> sheets;
    std::array<int, 10> reserved{}; ///< Stored in documents, and not used.

    /// 0 is `combined`, and the sheets count from 1.
    const WovDB* GetDB(int index) const;
    WovDB& AddSheet();
    bool DeleteSheet(int index);
    /// Fills `combined` and its totals from the sheets again. The cutting results stay.
    void Rebuild();
    QString GetStandardText() const;
};

} // namespace kestrane

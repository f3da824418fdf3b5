/// The total-quantity page: a tab of two views over the drawings of one site, the steel per bar size by
/// date (each drawing with its request and delivery dates, or its coupler pieces) and by member (one row
/// per floor and member class).
#pragma once

#include "barlist/quantity_summation.h"

#include <QTabWidget>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QToolButton;

namespace kestrane {

class CSubGridWnd2;
class KtLabel;
class XShapeCodeDB;

/// What the views need of the program around them.
struct SumViewServices {
    SiteServerData* data = nullptr;
    /// The site that the site tree's selection stands for, else the current one.
    std::function<SiteRow*()> site;
    std::function<QString(int floor)> floorName;
    const XShapeCodeDB* catalogue = nullptr;
    /// Disabled while the totals are counted.
    std::function<QWidget*()> mainWindow;
    /// The buildings or folders chosen in the site tree, which a refresh with reset takes as its class filter.
    std::function<std::vector<ClassFilter>()> classFilter;
};

/// The stage list's entries.
enum class SumStageEntry : int { All = 0, Lower = 1, Upper = 2, Range = 3 };

class CSubViewSum : public QWidget {
    Q_OBJECT

public:
    CSubViewSum(SumViewKind kind, SumViewServices services, QWidget* parent = nullptr);

    /// With `reset` the class filter, its own filters and the site's drawing list are forgotten first, and
    /// the site tree's choice is the class filter.
    void RefreshSummation(bool reset);
    void BuildSummation();
    void ShowStageFilterText();
    /// The buildings chosen in the site tree; the next refresh counts only their drawings.
    void SetClassFilter(std::vector<ClassFilter> filter);

    SumSettings& Settings() { return settings_; }
    CSubGridWnd2& Grid() { return *grid_; }
    QComboBox& StageList() { return *stageList_; }
    KtLabel& PeriodText() { return *periodText_; }
    /// The table of the last build.
    const SumTable& GetTable() const { return table_; }

protected:
    virtual void ResetSumFilters();
    QHBoxLayout* TopRow() { return top_; }

private:
    void OpenSettings();
    void ChooseStage(int index);
    bool AskStageRange();

    SumViewKind kind_;
    SumViewServices services_;
    SumSettings settings_;
    SumTable table_;
    int lastSiteId_ = 0;
    KtLabel* banner_;
    KtLabel* periodText_;
    QToolButton* settingsButton_;
    QComboBox* stageList_;
    CSubGridWnd2* grid_;
    QHBoxLayout* top_;
};

class CSubViewSumByDate : public CSubViewSum {
    Q_OBJECT

public:
    explicit CSubViewSumByDate(SumViewServices services, QWidget* parent = nullptr);
    QCheckBox& CouplerCheck() { return *couplers_; }

protected:
    void ResetSumFilters() override;

private:
    QCheckBox* couplers_;
};

class CSubViewSumByMember : public CSubViewSum {
    Q_OBJECT

public:
    explicit CSubViewSumByMember(SumViewServices services, QWidget* parent = nullptr);
};

class CTotalSumTab : public QTabWidget {
    Q_OBJECT

public:
    enum Page : int { DatePage = 0, MemberPage = 1 };
    /// The site tree's special node that asks for the date view; any other asks for the member view.
    static constexpr int kDateNode = 200;

    explicit CTotalSumTab(SumViewServices services, QWidget* parent = nullptr);

    void SelectPage(int page);
    /// Refreshes the view of the current page with reset.
    void OnPageChanged();
    /// With a special node of the site tree selected (its code), the page that it names; then refreshes.
    void SyncWithSiteTree(std::optional<int> specialNode);
    void ResetWorkerFilters();
    CSubGridWnd2& GetCurrentGrid();
    QString GetCurrentCaption() const;
    SiteRow* GetSummationSite() const;

    CSubViewSumByDate& DateView() { return *date_; }
    CSubViewSumByMember& MemberView() { return *member_; }

private:
    SumViewServices services_;
    CSubViewSumByDate* date_;
    CSubViewSumByMember* member_;
    bool changing_ = false;
};

} // namespace kestrane

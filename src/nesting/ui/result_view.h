/// The nesting program's document view: three result tabs, and the choice of sheets above the first.
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class KtGridCtrl;
class ResultGrid;
class WovAppData;

class CGridView : public QWidget {
public:
    enum class Tab { DesignLengths, OrderLengths, Layout };

    explicit CGridView(WovAppData& data);

    KtGridCtrl& GetCurrentGrid() const;
    QString GetCurrentTabText() const;
    /// Fills all grids from the project again, and shows `tab`.
    void RefreshAll(Tab tab = Tab::DesignLengths);

private:
    static constexpr int kMostSheets = 5;

    QWidget* MakeSheetControls();
    void ShowTabControls();
    void RefillBarList();
    void AddSheet();
    void RemoveSheet();

    WovAppData& data_;
    ResultGrid* barGrid_;
    ResultGrid* totalGrid_;
    ResultGrid* patternGrid_;
    QTabBar* tabs_;
    QStackedWidget* grids_;
    QButtonGroup* sheetButtons_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QCheckBox* sortByMark_;
    QLabel* codeLabel_;
    QWidget* sheetControls_;
};

} // namespace kestrane

/// The window that shows the bar details of a bar list in one of their two forms, the detail page filling
/// it but for a strip of 5 pixels at its foot.
#pragma once

#include "barlist/ui/rebar_detail_view.h"
#include "rebar/dwg_rebar_list.h"

#include <QDialog>
#include <QPointer>

#include <vector>

namespace kestrane {

class UcBarList;

class CViewManager : public QDialog {
    Q_OBJECT

public:
    /// Not set up: the window shows no page.
    static constexpr int kNotSetUp = -1;
    /// Height left free below the page.
    static constexpr int kFootStrip = 5;

    explicit CViewManager(QWidget* parent = nullptr);

    /// The list's rows in the first or the second form, under the caption when it is not empty.
    void SetupBarListView(const UcBarList& list, const QString& caption, bool secondForm);
    /// Form times 100 plus 99, or `kNotSetUp`.
    int GetMode() const { return mode_; }
    /// Null until the window was shown set up.
    CSubViewRebarDetail* GetPage() const { return page_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePage();
    void LayoutPage(int width, int height);

    QString title_;
    std::vector<DwgRebarRow> rows_;
    QPointer<CSubViewRebarDetail> page_;
    int mode_ = kNotSetUp;
};

} // namespace kestrane

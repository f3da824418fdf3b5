/*
 * Shows the rows of a bar list in a detail page embedded in a dialog. The setup stores mode,
 * caption and rows, the first show builds the page from them, and each resize fits the page again,
 * so the setup has to come before the window is shown.
 */
#include "barlist/ui/view_manager.h"

#include "barlist/bar_list.h"
#include "platform/program_language.h"

#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kFormStep = 100;
constexpr int kViewMark = 99;

} // namespace

CViewManager::CViewManager(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"viewManager"_s);
    setWindowTitle(LabelText(" View"));
    setSizeGripEnabled(true);
    resize(1000, 600);
}

void CViewManager::SetupBarListView(const UcBarList& list, const QString& caption, bool secondForm)
{
    // The first form gives 99 and the second 199; `CreatePage` gets the form back as 199 / 100 + 1
    // = 2.
    mode_ = (secondForm ? kFormStep : 0) + kViewMark;
    title_ = caption;
    rows_.clear();
    list.ToRebarListRows(rows_);
}

void CViewManager::showEvent(QShowEvent* event)
{
    // Without a setup the mode is -1, whose remainder is -1 and not 99, so no page is made.
    if (!page_ && mode_ % kFormStep == kViewMark)
        CreatePage();
    QDialog::showEvent(event);
}

void CViewManager::CreatePage()
{
    const int form = mode_ / kFormStep + 1;
    page_ = new CSubViewRebarDetail(form, title_, this);
    // The page is a part of this window, not a window of its own; its close button closes both.
    page_->setWindowFlags(Qt::Widget);
    connect(page_, &QDialog::finished, this, &QDialog::accept);
    page_->SetRows(rows_);
    page_->show();
    LayoutPage(0, 0);
    if (!title_.isEmpty())
        setWindowTitle(title_);
}

void CViewManager::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (page_)
        LayoutPage(event->size().width(), event->size().height());
}

void CViewManager::LayoutPage(int width, int height)
{
    // `CreatePage` passes zeros to ask for the window's present size; at 1000 by 600 the page
    // becomes 1000 by 595.
    if (width == 0 || height == 0) {
        width = this->width();
        height = this->height();
    }
    page_->setGeometry(0, 0, width, height - kFootStrip);
}

} // namespace kestrane

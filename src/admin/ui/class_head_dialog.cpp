/*
 * Shows one radio button for each classification depth and writes the chosen one into the caller's
 * site row. The row is held by reference and changed only in `accept()`, so Cancel leaves it as it
 * was; it must outlive the window.
 */
#include "admin/ui/class_head_dialog.h"

#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QDialogButtonBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// Entry i belongs to type i + 1.
constexpr std::array<QStringView, kMaxClassDepth> kTypeTexts = {
    u"TYPE 1  (A블럭 / 1공구 / APT / 101동 / 1F)",
    u"TYPE 2  (             1공구 / APT / 101동 / 1F)",
    u"TYPE 3  (                           APT / 101동 / 1F)",
    u"TYPE 4  (                                    101동 / 1F)",
    u"TYPE 5  (                                                 1F)",
};

} // namespace

CSetClassHeadDlg::CSetClassHeadDlg(SiteRow& site, bool mayChange, QWidget* parent)
    : QDialog(parent), site_(site)
{
    setWindowTitle(u"작업분류 단계"_s);
    LayoutItems rows;
    for (int type = 1; type <= kMaxClassDepth; ++type) {
        QRadioButton* button =
            MakeRadio(("type" + std::to_string(type)).c_str(), kTypeTexts[type - 1].toString());
        const bool current = type == site.classHead;
        button->setChecked(current);
        // The current type stays enabled even without the right to change: with `classHead` 3,
        // only button 3 can then be used, and OK writes 3 back.
        button->setEnabled(mayChange || current);
        types_[type - 1] = button;
        rows.push_back(button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetClassHeadDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows.push_back(buttons);
    setLayout(Column(rows));
}

void CSetClassHeadDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Both coordinates must differ from 0; (0, 40) leaves the window where Qt put it.
    if (position.x() != 0 && position.y() != 0)
        move(position);
}

void CSetClassHeadDlg::accept()
{
    // If no button is checked, as with a `classHead` outside 1 to `kMaxClassDepth` and no click
    // since, the loop runs out and the window stays open.
    for (int type = 1; type <= kMaxClassDepth; ++type) {
        if (types_[type - 1]->isChecked()) {
            site_.classHead = type;
            QDialog::accept();
            return;
        }
    }
}

} // namespace kestrane

/*
 * Gives a page its default behaviour: loading and storing go through the bound controls, and a
 * modified mark drives the sheet's buttons.
 */
#include "widgets/dialogs/option_page.h"

#include "widgets/forms/closing_fields.h"

namespace kestrane {

OptionPage::~OptionPage()
{
    QuietClosingFields(*this);
}

void OptionPage::Load(const std::any&, qint64)
{
    LoadControls();
}

void OptionPage::Shown(int)
{
    emit ButtonsRequested(true, IsModified());
}

bool OptionPage::Check()
{
    return RefuseWrongNumbers();
}

bool OptionPage::Store()
{
    StoreControls();
    SetModified(false);
    return true;
}

void OptionPage::SetModified(bool modified)
{
    modified_ = modified;
    // Clearing the mark emits nothing, so the sheet resets its Apply button itself.
    if (modified)
        emit ButtonsRequested(true, true);
}

} // namespace kestrane

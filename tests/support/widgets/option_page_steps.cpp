#include "support/widgets/option_page_steps.h"

#include <utility>

namespace kestrane::test {

// The returned step owns its strings but keeps `field` as a bare pointer, so that name must
// outlive the step, as a string literal does.
ModalScript::Step TypeOnPageAndOk(QString key, const char* field, QString text, QString looks)
{
    return [key = std::move(key), field, text = std::move(text), looks = std::move(looks)](QWidget& window) {
        ShowSheetPage(window, key);
        // The picture is compared before typing, so it shows the page without `text`.
        CheckLooks(window, looks);
        Type(window, field, text);
        Click(window, "ok");
    };
}

ModalScript::Step TypeOnPageApplyAndCancel(QString key, const char* field, QString text)
{
    return [key = std::move(key), field, text = std::move(text)](QWidget& window) {
        ShowSheetPage(window, key);
        Type(window, field, text);
        Click(window, "apply");
        Click(window, "cancel");
    };
}

} // namespace kestrane::test

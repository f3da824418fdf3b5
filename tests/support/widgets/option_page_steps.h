/// Steps of a modal script for a sheet of option pages: the user types one field of a page and closes the
/// sheet, keeping or dropping what was typed.
#pragma once

#include "support/widgets/driver.h"

#include <QString>

namespace kestrane::test {

/// Types `text` into `field` of the sheet's page `key`, checks the page against the picture `looks` and
/// closes the sheet with OK.
ModalScript::Step TypeOnPageAndOk(QString key, const char* field, QString text, QString looks);
/// Types `text` into `field` of the sheet's page `key`, applies it and closes the sheet with Cancel.
ModalScript::Step TypeOnPageApplyAndCancel(QString key, const char* field, QString text);

} // namespace kestrane::test

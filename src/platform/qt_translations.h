/// Qt's own texts (the buttons and labels of its file and colour dialogs) in Korean, as the rest of the
/// interface.
#pragma once

namespace kestrane {

/// Installs Qt's Korean catalogue into the running application, once; false when it is not installed.
bool InstallQtTranslations();

} // namespace kestrane

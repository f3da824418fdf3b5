#include "plugin/plugin_state.h"

namespace kestrane {

void ActiveCommands::Remove(const QString& name)
{
    for (qsizetype i = names_.size() - 1; i >= 0; --i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) {
            names_.removeAt(i);
            return;
        }
    }
}

} // namespace kestrane

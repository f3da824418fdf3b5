#include "app/features.h"

#include "barlist/ui/bar_list_commands.h"
#include "members/column/ui/column_editor.h"
#include "members/girder/rb_girder.h"
#include "tags/ui/tag_commands.h"

namespace kestrane {

void RegisterFeatures(CommandTable& table)
{
    RegisterGirderKind();
    RegisterColumnEditor();
    RegisterTagCommands(table);
    RegisterBarListCommands(table);
}

} // namespace kestrane

/// What the plug-in keeps from one request to the next.
#pragma once

#include "platform/endpoint_token.h"
#include "plugin/cad/ids.h"
#include "records/ent_list.h"
#include "records/grid_table.h"

#include <QSet>

#include <memory>
#include <optional>

namespace kestrane {

/// How the main program wants the mouse and the keyboard to behave.
struct PluginSettings {
    /// Units digit: a double click edits our entities. Tens digit: a right click opens our menu.
    int optionDigits = 0;
    /// Dynamic input is off while the main program has the command.
    bool suspendDynamicInput = false;
    /// What Escape sets SHORTCUTMENU to.
    int shortcutMenu = 11;
    bool resetInputMethod = false;
};

struct PluginState {
    PluginSettings settings;
    /// The application name by which the main program's entities are known.
    QString nameText;
    /// Hears of clicks and keys in place of the partner.
    EndpointToken callbackWindow = EndpointToken::None;
    /// The function keys that the main program has claimed: 112 for F1 to 135 for F24.
    QSet<int> functionKeys;

    /// What was last clicked, highlighted or coloured.
    ObjectIds keptIds;
    /// Records that wait for the main program to fetch them.
    std::optional<UcEntList> keptEntities;
    /// The table that was recognised last; may be null.
    std::unique_ptr<UcGridTable> drawnTable;
};

} // namespace kestrane

/// What the plug-in keeps from one request to the next.
#pragma once

#include "platform/endpoint_token.h"
#include "plugin/cad/ids.h"
#include "records/ent_list.h"
#include "records/grid_table.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace kestrane {

/// A host setting that the plug-in has changed and will put back.
inline constexpr int kNotSaved = -1;
/// DYNMODE has not been read yet.
inline constexpr int kNotRead = -999;

/// How the main program wants the mouse and the keyboard to behave.
struct PluginSettings {
    /// Units digit: a double click edits our entities. Tens digit: a right click opens our menu.
    int optionDigits = 0;
    /// Dynamic input is off while the main program has the command.
    bool suspendDynamicInput = false;
    /// What Escape sets SHORTCUTMENU to.
    int shortcutMenu = 11;
    bool resetInputMethod = false;
    /// A drawing load starts the main program when it is not running.
    bool autoStart = true;
    /// The tags of every loaded drawing are watched.
    bool watchTags = true;
};

/// The host settings that the plug-in switches while it handles clicks itself.
struct SavedHostSettings {
    int doubleClickEdit = kNotSaved;
    int shortcutMenu = kNotSaved;
    int cursorSize = kNotSaved;
    int pickBox = kNotSaved;
    int dynamicMode = kNotRead;
};

/// The names of the host commands that run, the innermost last.
class ActiveCommands {
public:
    void Push(const QString& name) { names_.append(name); }
    /// The innermost of that name in any letter case; nothing when none runs.
    void Remove(const QString& name);
    void Clear() { names_.clear(); }
    bool IsEmpty() const { return names_.isEmpty(); }
    /// Empty when none runs.
    QString Top() const { return names_.value(names_.size() - 1); }

private:
    QStringList names_;
};

struct PluginState {
    PluginSettings settings;
    SavedHostSettings saved;
    ActiveCommands commands;
    /// The application name by which the main program's entities are known.
    QString nameText;
    /// Hears of clicks and keys in place of the partner.
    EndpointToken callbackWindow = EndpointToken::None;
    /// The function keys that the main program has claimed: 112 for F1 to 135 for F24.
    QSet<int> functionKeys;
    /// The function key that waits to be passed on.
    int pressedFunctionKey = 0;
    /// The two digits after the first character of GCADVER.
    int hostMajorVersion = 0;

    /// What was last clicked, highlighted or coloured.
    ObjectIds keptIds;
    /// Records that wait for the main program to fetch them.
    std::optional<UcEntList> keptEntities;
    /// The table that was recognised last; may be null.
    std::unique_ptr<UcGridTable> drawnTable;
    /// Handles that wait to be handed over once the host is idle.
    std::vector<UcEntId> pendingHandles;

    /// A double or right click is being handled; the pick-first change that it caused is not news.
    bool clickPending = false;
    /// The main program has been told of the present pick-first selection.
    bool selectionNoticed = false;
};

} // namespace kestrane

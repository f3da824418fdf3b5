/// The numbered commands of the program: each feature registers its own with a name, a group of the
/// palette, what it needs before it can run, and its handler. The palette lists what is registered and
/// offered to the user logged in.
#pragma once

#include "base/member_kind.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace kestrane {

/// What must hold before a command runs; the bits combine.
enum class CommandNeed : unsigned {
    None = 0,
    Site = 1,
    Building = 2,
    Floor = 4,
    /// A drawing host that answers.
    CadLink = 8,
    /// The host's command context: the command runs when the host calls back.
    CadContext = 16,
};

constexpr CommandNeed operator|(CommandNeed a, CommandNeed b)
{
    return static_cast<CommandNeed>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Has(CommandNeed needs, CommandNeed need)
{
    return (static_cast<unsigned>(needs) & static_cast<unsigned>(need)) != 0;
}

/// A command as it is asked for: from the palette, an alias typed in the host, or another command.
/// The request that the core issues a little after a building has opened.
inline constexpr int kBuildingOpenedCommand = 516;
inline constexpr int kBuildingOpenedDelayMs = 200;

struct CommandCall {
    int number = 0;
    int param1 = 0;
    int param2 = 0;
    QWidget* parent = nullptr;
};

using CommandHandler = std::function<void(const CommandCall&)>;

struct Command {
    int number = 0;
    QString name;
    /// The palette group that lists it; 0 lists it nowhere.
    int group = 0;
    CommandNeed needs = CommandNeed::None;
    CommandHandler handler;
    /// Whether the palette lists it for the user logged in, asked when the palette is filled; none
    /// lists it always. A command that is not offered still runs when it is called by its number.
    std::function<bool()> offered;
};

bool IsOffered(const Command& command);

/// The commands of member kinds have no numbers of their own: an editor per kind.
constexpr int kMemberEditorCommandBase = 150;
constexpr int MemberEditorCommand(MemberKind kind)
{
    return kMemberEditorCommandBase + static_cast<int>(kind);
}
/// "Z값 삭제하기" asks before it sets z values to 0, unless its first parameter says that the user has
/// been asked already.
constexpr int kFlattenDrawingCommand = 729;
constexpr int kFlattenAsked = -1;
/// Kept for the edit commands of the shop drawings that have no numbers of their own (the wall drawings'
/// floor change, tag shape and the like); the features that take one name it in their own `ui/` folder.
constexpr int kFirstEditCommand = 361;
constexpr int kLastEditCommand = 374;

class CommandTable {
public:
    /// False, and nothing registered, when the number is taken or the handler is missing.
    bool Register(Command command);
    void Unregister(int number);
    /// A palette group: its number and title.
    void RegisterGroup(int group, const QString& title);

    const Command* Find(int number) const;
    /// Registered commands of a group, by number.
    std::vector<const Command*> GetGroup(int group) const;
    /// Groups that list at least one command, by number.
    std::vector<int> GetGroups() const;
    /// The name of a command or the title of a group; empty for an unknown number.
    QString GetName(int number) const;
    /// Groups and commands number apart: a group may have the number of a command.
    QString GetGroupTitle(int group) const;
    int GetCount() const { return static_cast<int>(commands_.size()); }

private:
    std::vector<Command> commands_;
    std::vector<std::pair<int, QString>> groups_;
};

CommandTable& GetCommandTable();
/// Of the program's table.
QString GetCommandName(int number);

/// Why a command cannot run now.
enum class CommandRefusal { None, Unknown, NoSite, NoBuilding, NoFloor, NoCad };

/// What the program offers the command's needs: set by the core.
struct CommandSituation {
    bool siteOpen = false;
    bool buildingOpen = false;
    bool floorChosen = false;
    std::function<bool()> cadAnswers;
};

CommandRefusal CheckCommandNeeds(const Command& command, const CommandSituation& situation);
/// The user's words for a refusal.
QString ExplainCommandRefusal(CommandRefusal refusal);

} // namespace kestrane

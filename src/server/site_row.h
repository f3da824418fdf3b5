/// A site: its name, bar standard, shape-code set and classification, the names that each level of the
/// classification uses, and the rows of its buildings and floors.
#pragma once

#include "base/member_kind.h"
#include "base/time_text.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestrane {

class PhpAgent;

/// The levels of a site's classification, from the block down.
enum class ClassLevel : int {
    Block = 1,
    WorkZone = 2,
    BuildingType = 3,
    Building = 4,
    Floor = 5,
    MemberPart = 6,
    Seventh = 7,
};

inline constexpr int kClassLevelCount = 7;
/// A site divides at most this many leading levels into folders; the rest are undivided.
inline constexpr int kMaxClassDepth = 5;
/// The characters of a building's classification key: the site and the four levels above the floor.
inline constexpr int kBuildingKeyLength = 5;

/// A building's or a floor's row of a site: where it stands in the classification, and its schedule.
struct FloorProgressRow {
    /// The classification key: the depth mask, then a position character for each divided level.
    QString classText;
    /// 0 for the building itself.
    int floor = 0;
    int order = 0;
    /// Seconds since 1970; 0 when not planned.
    std::int64_t startTime = 0;
    int buildingId = 0;
    /// Set on a building's row whose building is made.
    int buildingFlag = 0;
};

class SiteRow {
public:
    int id = 0;
    QString name;
    /// LIVE: 1 for a live site, 0 for one kept that is no longer (the active-only filter hides it),
    /// `kClosedSite` for one closed for good, which takes no more buildings.
    int live = 1;
    static constexpr int kClosedSite = -1;
    /// The company that holds the site on the server; 0 in local mode.
    int companyId = 0;
    /// The shape-code set of the catalogue.
    int shapeCode = 0;
    /// The name of a shape-code set 0 to 5; empty for another.
    static QString GetShapeCodeSetName(int set);
    /// The set that has the name; nothing for a name of none.
    static std::optional<int> FindShapeCodeSet(const QString& name);
    /// False, and the set unchanged, when no set has that name.
    bool SetShapeCodeSetByName(const QString& name);
    /// The bar standard: 0 KS, 1 BS, 2 ASTM, 3 JIS, 4 TCVN.
    int rebarCode = 0;
    /// How many leading levels the site leaves undivided, counting the site itself: 1 to 5.
    int classHead = 1;
    std::array<int, 3> workIds{};
    std::array<int, 3> checkIds{};
    /// The subcontractors of the site: the partner accounts of its three guest slots.
    std::array<int, 3> subconIds{};
    /// The customer company (a row of the customer-company list); 0 for none.
    int customerId = 0;
    /// Per level: entries "p=name" joined by commas, p the position character.
    std::array<QString, kClassLevelCount> levelTexts;
    /// What a level outside the seven gives.
    QStringList defaultList;
    std::vector<FloorProgressRow> floorRows;

    /// Reads the site's classification and floor-progress rows from the server when forced or when they
    /// were read more than `kRefreshSeconds` ago; false when a due read failed (the rows stay as they were).
    bool RefreshFromServer(const PhpAgent& agent, bool force, std::int64_t now = CurrentTime());
    static constexpr std::int64_t kRefreshSeconds = 30;

    /// Element p - 1 holds the entry of position p, empty where the text names none. Read on first use.
    const QStringList& GetLevelList(int level) const;
    /// Empty for a position outside the list.
    QString GetLevelName(int level, int position) const;
    /// Stores the entry in the form that is read back, "p=name". The floor level is kept elsewhere.
    void SetLevelName(int level, int position, const QString& name);
    /// 1-based; 0 when the level has no such name. The floor level gives the floor number of the text.
    int FindLevelPosition(int level, const QString& name) const;

    /// "1" for one undivided level up to "11111" for five.
    QString GetClassDepthMask() const;
    /// The key of a building from its level names: the mask, then the positions of the divided levels.
    /// Nothing when a divided level does not name it.
    std::optional<QString> ComposeClassText(const std::array<QString, 4>& levelNames) const;
    /// The names of levels 1 to 4 that a building key stands for; undivided levels keep their defaults.
    std::array<QString, 4> GetLevelNamesOfKey(const QString& key) const;
    /// Whether a key begins with the site's mask and names positions the levels have.
    bool AcceptsClassPath(const QString& path) const;
    bool HasFloorEntry(const QString& classText, int floor) const;

    /// 0 for a code of the classification, 1 for the other-files root and codes that go on from it with "0"
    /// or "z", 2 for the folders under the other-files root.
    int ClassifyCode(const QString& code) const;
    /// The rows one level below `code`, each once, in code order.
    std::vector<const FloorProgressRow*> GetClassFloors(const QString& code) const;
    /// The name that the tree shows for a row: the level's name at its position; a floor row has none.
    QString GetRowName(const FloorProgressRow& row) const;
    /// The site's own code, while the site has no classification rows yet.
    bool IsSiteRootWithoutRows(const QString& code) const;
    /// A building row with its flag set at or below the code.
    bool HasFlaggedBuildingBelow(const QString& code) const;

private:
    mutable std::array<QStringList, kClassLevelCount> lists_;
    /// When the rows were last read from the server; 0 for never.
    std::int64_t refreshedAt_ = 0;
};

/// A site's rows sorted by code, so that the rows below a code are one range: what the tree asks of every
/// row it shows stays a search, not a scan.
class ClassRowList {
public:
    explicit ClassRowList(const std::vector<FloorProgressRow>& rows);

    /// Appends, in code order and each code and floor once, the rows whose code begins with `code` and is
    /// one character longer (scope 0 or 1, where 1 stops at the first) or longer (scope 2); the count found.
    int CollectChildren(const QString& code, std::vector<const FloorProgressRow*>& out, int scope) const;
    bool HasChildren(const QString& code) const;

private:
    /// The rows whose code begins with `code`, the code's own first.
    std::pair<std::size_t, std::size_t> RangeOf(const QString& code) const;

    std::vector<const FloorProgressRow*> sorted_;
};

/// A floor of a building in a site's floor-progress list: the building's key with the floor's code
/// character, and the floor number where no character stands for it.
struct FloorKey {
    QString text;
    int number = 0;
};
/// The floors that a code character stands for: 0x30 + floor.
inline constexpr int kLowestCodedFloor = -8;
inline constexpr int kHighestCodedFloor = 70;
/// Appends the floor's code character, or "~" with the floor kept in the number.
void AppendFloorCode(FloorKey& key, int floor);

/// The fixed table of member parts that the sixth level uses: nine rows.
int GetMemberPartTable(QStringList& names, std::vector<MemberKind>& kinds, bool korean);
int GetMemberPartNames(QStringList& names, bool korean);
/// The member kind at a 1-based position of the member-part table; `MemberKind::None` for another.
MemberKind GetMemberKindOfCategory(int position);

/// The non-empty entries joined by commas; unless `asIs`, each written as "p=entry".
QString JoinLevelEntries(const QStringList& entries, bool asIs);
/// The text after the entry's first "=" (from its second character on), or the whole entry; trimmed.
QString GetLevelEntryName(const QStringList& entries, int position);

int CollectFloorProgressRows(const std::vector<FloorProgressRow>& rows, const QString& classText, int floor,
                             std::vector<const FloorProgressRow*>& out);
const FloorProgressRow* FindFloorProgressRow(const std::vector<FloorProgressRow>& rows,
                                             const QString& classText, int floor);

/// Rows that match any criterion; -1 and an empty name leave a criterion out.
std::vector<SiteRow*> FilterSiteRows(std::span<SiteRow* const> rows, int id, int memberId, int formerId,
                                     const QString& name);
std::vector<SiteRow*> FilterSiteRowsBySubcontractor(std::span<SiteRow* const> rows, int userId);
SiteRow* FindSiteRow(std::span<SiteRow* const> rows, int id, int memberId, int formerId, const QString& name);

/// The names of the shape-code sets, by set from 0.
const QStringList& GetShapeCodeSetNames();

/// The default names of levels 1 to 4 where a site leaves them undivided.
QString GetDefaultLevelName(int level);

} // namespace kestrane

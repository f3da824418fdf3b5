/// The shop drawing of the shear ties of a wall: one set of ties of shape 2306 (hook A, straight part B
/// across the wall, hook C) laid along the wall path in plan at listed positions or by spacing, and repeated
/// in tiers up the storey. The object keeps its record on the set's marker circle, its bar mark on each drawn
/// tie, its tag-group code on the tag, and its last settings in the building's cfg folder. Millimetres.
#pragma once

#include "cadlink/ent_make.h"
#include "geometry/curve.h"
#include "rebar/bar_size.h"
#include "records/ent_id.h"
#include "tags/tag_record.h"

#include <vector>

namespace kestrane {

class TypedReader;
class UcCadLink;
class UcTypedBuffer;
class VyShopWallVert;
struct UcRebar;

/// The key of the set record on the first marker circle, of the bar mark and of the settings file.
inline const QString kWallSAddKey = QStringLiteral("WallSAdd");
inline constexpr int kWallSAddRecordVersion = 2;
inline constexpr int kWallSAddSettingsVersion = 2;
/// The int that marks every drawn tie.
inline constexpr int kWallSAddBarMark = 100;
/// In any value of a multiple selection: the selected sets differ there.
inline constexpr int kSAddValueDiffers = -999;

class VyShopWallSAdd {
public:
    VyShopWallSAdd();
    VyShopWallSAdd(const VyShopWallSAdd&) = delete;
    VyShopWallSAdd& operator=(const VyShopWallSAdd&) = delete;

    QString mark; ///< The wall name; the mark text of the tag.
    UcBarSize barSize;
    int hookA = 80;
    int lengthB = 140; ///< Across the wall.
    int hookC = 80;
    int reserved = 20; ///< Stored, copied and merged; neither laid nor drawn.
    int scale = 100;
    int lineWidth = 10;            ///< Hundredths of a millimetre.
    int showTagSign = 0;           ///< "태그부호"
    int showTagMemberName = 0;     ///< "태그 부재명"
    int tagShape = 0;              ///< "태그형상": 0 off, any other value on.
    int shortTag = 0;              ///< "단축태그"
    int showHorizontalSpacing = 0; ///< "수평근 간격표시": the tag shows the tier spacing.
    int hookSymbolLength = 50;     ///< Drawing units: 0, 25, 50, 75 or 100.
    int barColor = 0;              ///< 0 by the bar size's colour, 1 to 9 that colour index.
    int tierCount = 1;             ///< "배근단수"
    int alongSpacing = 0;          ///< Along the wall, as the member schedule gives it.
    int tierSpacing = 0;           ///< Between the tiers.
    int bySpacing = 0;             ///< 0 at `positions`; else by spacing, gaps and count.
    int startGap = 0;              ///< "이격 L"
    int endGap = 0;                ///< "R"
    int spacing = 0;               ///< "배근간격"
    int barCount = 0;              ///< "배근개수": per tier, laid or fixed.
    int byCount = 0;               ///< "개수로 배근하기"
    UcCurve path;
    /// From the path start along the straight direction to the path end, ascending.
    UcArrayTemplate<double> positions;
    int tagLayoutMode = 1;
    int keepTagLayout = 1;
    int tagGroup = 1; ///< "태그그룹": a real drawing writes the set record and the tag-group code.
    QoEntMake maker;
    /// The markers of the drawn sets picked for an edit and the sets read back, parallel.
    UcEntPtrArray groupMarkers;
    std::vector<TagRecord> groups;
    /// The last entity of the drawing before the first preview.
    UcEntId lastEntHandle;
    /// What the previous preview drew after `lastEntHandle`, read back.
    UcEntList previousEnts;
    QString recordKey = kWallSAddKey;

    void SetDefaults();

    // Stored forms.
    void WriteRecord(UcTypedBuffer& buffer) const;
    bool ReadRecord(TypedReader& reader);
    void AttachRecord(UcEnt& ent) const;
    bool ReadFromEntity(const UcEnt& ent);
    static void MarkTagGroup(UcEnt* ent);
    static void MarkBarEntity(UcEnt* ent);
    static bool IsBarEntity(const UcEnt* ent);
    bool SaveSettings(const QString& path) const;
    bool LoadSettings(const QString& path);

    // A multiple selection.
    void MergeInto(VyShopWallSAdd& common, bool first) const;
    void ApplyFrom(const VyShopWallSAdd& edited, bool all);

    /// The building's hook lengths of the current diameter.
    void ResetHookLengths();

    // Drawn sets.
    bool ReadFromGroup(const UcEnt* marker, TagRecord* group);
    bool ReadSelection(UcCadLink& link, UcEntList& picked);

    // Drawing.
    /// The four points of one tie's plan symbol at `p`: a 90-degree leg at one face, 135 at the other.
    void BuildBarSymbol(PointList& out, const UcPoint& p, double angle, double size) const;
    /// The tag's bar item; keeps the flag digit of the item's multiplier code.
    void FillRebar(UcRebar& out) const;
    double GetSymbolSize() const;
    /// Where the ties stand; laid by spacing, `barCount` becomes the number laid.
    PointList GetBarPoints();
    /// The single-bar tag beside the path, at its first tie.
    void DrawTag(int mode);
    /// Adds the set's drawing to `maker`; modes 1 and 100 are real drawings, 0 a preview.
    void MakeDrawing(int mode);
    bool ReadPreviousPreview(UcCadLink& link);
    /// Draws the set anew into `maker`, keeping the tag where the previous preview or the drawn set had it.
    void Rebuild(UcCadLink& link, int mode, bool sendEnv);
    void HideSelectedSet(UcCadLink& link);
    /// Mode 0 cancels the edit, 1 draws the picked sets again with the edited values. `handles` gets each set
    /// that was drawn again, for the caller to erase once the new drawing stands.
    void RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles);

    // For the dialog.
    /// -999 when there are none.
    int GetPositionCount() const;
    bool IsSpacingMode() const { return bySpacing > 0; }
    bool CanLayBySpacing() const;

    // Positions.
    void SetPath(const UcPoint& start, const UcPoint& end);
    /// The point at a distance from the path start, along the straight direction to the path end.
    UcPoint GetPositionPoint(double position) const;
    /// Nothing while laid by spacing; else the distances of the points whose z is 0, plus `offset`,
    /// ascending.
    void SetPositionsFromPoints(const PointList& points, double offset);
    /// The path's closest point, a picked point off the path projected onto it.
    UcPoint GetClosestOnPath(const UcPoint& p) const;
    /// Off keeps the listed positions; on starts the layout by spacing from them.
    void SetSpacingMode(bool on);
    /// The first position whose point agrees with the path's closest point to `p` in x and y; -1 for none.
    int FindPosition(const UcPoint& p, double tolerance, UcPoint* matched = nullptr) const;
    /// Inserts the distance of the path's closest point to `p`, keeping the positions ascending.
    void AddPosition(const UcPoint& p);
    bool SetPositionAt(int index, const UcPoint& p);
    /// Moves one position, or all with -1, by `offset` in the plan.
    void MovePosition(int index, const UcPoint& offset);
    /// Whether vertical bar `i` of a wall laid by spacing gets a tie, marking the feet as it decides:
    /// `bounds` are the first and last bars of the crossing groups on the wall.
    bool KeepsShearBarAt(int i, PointList& feet, const PointList& bounds, const UcCurve& centre,
                         int endOption) const;
    /// Ties at chosen vertical bars of a drawn vertical-bar set, then drawn for real into `maker`, keeping
    /// the tag layout through `link` when given. False when the set has fewer than two bars.
    bool LayFromVerticalBars(VyShopWallVert& vert, const UcEntList& ents, UcCadLink* link);
};

/// Whether the entity carries a shear-bar set record.
bool HasShearBarRecord(const UcEnt& ent);
/// Whether the entity's "TAGGROUP" code is that of shear-bar sets.
bool IsShearBarTagGroup(const UcEnt* ent);
/// Turns the tag shape of the picked shear-bar sets on or off, drawing them again into `out`; `handles` gets
/// the sets drawn again, for the caller to erase. False when no set reads.
bool ChangeShearBarTagShape(UcCadLink& link, UcEntList& out, UcEntList& picked, bool on,
                            UcArrayTemplate<UcEntId>* handles);

} // namespace kestrane

/// The commands on drawn tag groups reach the shop drawing that owns a group through one table by its
/// tag-group code: each shop kind registers what it can do with its own groups (the value change of the
/// tag utility, the edit, the extensions, the redraw and the mirror), and a code without a handler is
/// refused. Millimetres.
#pragma once

#include "tags/tag_xdata.h"

#include <functional>
#include <memory>

class QWidget;

namespace kestrane {

class UcCadLink;

/// The value that the tag utility changes, by the number of its menu item.
enum class TagUtilityChoice : int {
    Grade = 1,
    Size = 2,
    Spacing = 3,
    Count = 4,
    Places = 5,
    AddCount = 6,
    AddPlaces = 7,
    Color = 8,
};

/// A shop drawing that edits the tags of its own group in place of the tag editor. It takes the tags
/// of its code out of the selection; what it cannot edit it gives back.
class TagGroupEditor {
public:
    virtual ~TagGroupEditor() = default;
    virtual bool Load(UcEntPtrArray& tags, int utilityChoice) = 0;
    virtual void Highlight(bool on) = 0;
    /// Applies the value asked for the utility's choice, and redraws. `added` is the count or the places
    /// that the two additions add to each group's own.
    virtual bool Apply(int utilityChoice, const UcRebar& change, int added) = 0;
};
using TagGroupEditorFactory = std::function<std::unique_ptr<TagGroupEditor>(UcCadLink&)>;

/// How an extension treats the tags and bar ends of the groups.
struct TagGroupExtension {
    /// The tags stay where they are, rather than being lined up again.
    bool keepLayout = false;
    /// The end bends and anchors stay as drawn.
    bool keepEnds = true;
    /// Only the bars of this diameter; 0 for all.
    int diameter = 0;
};

/// What one shop kind does with its groups. A missing function is an operation the kind does not offer.
/// Each takes the picked tags of its code; a true answer means the groups were drawn anew.
struct TagGroupHandlers {
    using Edit = std::function<bool(UcCadLink&, UcEntPtrArray& tags, QWidget* parent)>;
    /// The bars are extended to the boundary curves, or cut at them, with the points picked beside them.
    using ExtendToBoundaries =
        std::function<bool(UcCadLink&, UcEntPtrArray& tags, const UcEntPtrArray& boundaries, PointSpan picks,
                           const TagGroupExtension& how)>;
    using ExtendToPoint = std::function<bool(UcCadLink&, UcEntPtrArray& tags, const UcPoint& point,
                                             const TagGroupExtension& how)>;
    /// Draws the groups again with their stored values and `value` as their tag shape; the new entities go to
    /// `out` and the handles of the old markers to `handles`.
    using Redraw = std::function<bool(UcCadLink&, UcEntPtrArray& tags, int value, UcEntList& out,
                                      UcArrayTemplate<UcEntId>& handles)>;
    /// Copies the groups mirrored across the line `a`-`b`.
    using Mirror = std::function<bool(UcCadLink&, UcEntPtrArray& tags, const UcPoint& a, const UcPoint& b)>;
    /// A value change of the groups: a shape type, a tag shape, a floor.
    using Change = std::function<bool(UcCadLink&, UcEntPtrArray& tags, int value)>;

    /// The value changes of the tag utility.
    TagGroupEditorFactory utilityEditor;
    Edit edit;
    Edit editBySize;
    ExtendToBoundaries extendToBoundaries;
    ExtendToPoint extendToPoint;
    Redraw redraw;
    Mirror mirror;
    Change changeShapeType;
    Change changeTagShape;
    Change changeFloor;
};

/// A keyword answer to the tag-group selection comes back as this plus the keyword's index.
inline constexpr int kTagGroupKeywordBase = 100;

/// How the commands on tag groups ask for them.
struct TagGroupPick {
    /// Without one, "태그그룹을 선택하십시오.".
    QString prompt;
    /// Appended to the prompt, as " |1. 2.".
    QString keywords;
    /// Several tags at once, rather than one.
    bool several = false;
    /// A picked bar polyline stands for the tags of its group.
    bool barPolylines = false;
};

struct TagGroupSelection {
    /// Tags of shop groups, each once.
    UcEntList tags;
    /// 0, or `kTagGroupKeywordBase` plus the index of the keyword answered.
    int keyword = 0;

    explicit operator bool() const { return !tags.IsEmpty(); }
};

/// The tags of shop groups that the user picks; nothing for a cancel.
TagGroupSelection SelectTagGroups(UcCadLink& link, const TagGroupPick& pick);

/// Replaces what `code` had registered.
void RegisterTagGroupHandlers(TagGroup code, TagGroupHandlers handlers);
/// Null for a code that registered nothing.
const TagGroupHandlers* FindTagGroupHandlers(TagGroup code);
/// In ascending order of code.
void ForEachTagGroupHandlers(const std::function<void(TagGroup, const TagGroupHandlers&)>& visit);

/// The handlers of the first picked tag's code, when they offer what `offers` asks. Otherwise the tags are
/// unhighlighted, the user is told that the tag group is not supported, and the answer is null.
const TagGroupHandlers* FindTagGroupOperation(UcCadLink& link, const UcEntPtrArray& tags,
                                              const std::function<bool(const TagGroupHandlers&)>& offers);

} // namespace kestrane

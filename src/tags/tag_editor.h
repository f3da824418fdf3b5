/// The state behind the tag dialog, and the tag commands that run without it: the tags picked in the
/// drawing, the edit bar and options merged from them, where and how they are placed, and the steps
/// that preview the edited tag and rebuild the picked ones in the drawing. Lengths are drawing units.
#pragma once

#include "tags/tag_edit_bar.h"
#include "tags/tag_record.h"
#include "tags/tag_text.h"

#include <array>

namespace kestrane {

class UcCadLink;

/// What the loading takes.
namespace tag_load {
inline constexpr int kAll = -1;
/// Every tag, always edited as several.
inline constexpr int kAllAsSeveral = -999;
/// Below this, every tag with the bar (this - mode) selected when the dialog opens.
inline constexpr int kRowBase = -9000;
} // namespace tag_load

/// How a rebuild keeps a tag's arrangement.
enum class TagLayoutState : int { Keep = 1, Renew = 0, NewScale = -999 };

enum class TagApplyMode : int { Cancel = 0, Apply = 1, ApplyEach = 2 };

/// Where `tagFactor` came from, which decides how the rebuilt tags take it.
enum class TagScaleSource {
    /// The loaded tags' common scale, only shown: each tag keeps its own.
    Loaded,
    /// Typed at the scale prompt: below 25 a factor on each tag's own scale, else the scale.
    Typed,
    /// Chosen in the scale dialog: always the scale.
    Chosen,
};

/// Drawing scales of 25 and more are scales; a typed value below is a factor on each tag's own scale.
inline constexpr double kSmallestTagScale = 25;
/// A direction that was not given.
inline constexpr double kNoTagAngle = -999;

class TagEditor {
public:
    explicit TagEditor(UcCadLink& link);
    /// Erases a preview that is still drawn.
    ~TagEditor();
    TagEditor(const TagEditor&) = delete;
    TagEditor& operator=(const TagEditor&) = delete;

    UcCadLink& link;

    TagEditOptions options;
    UcRebar editBar;
    UcSRebarTag singleTag;
    UcMRebarTag multiTag;
    /// The group being edited: the multi-bar tag's.
    bool groupMode = false;
    std::array<UcPoint, 3> tagPoints{};
    double tagAngle = kNoTagAngle;
    int tagScale = 100;
    /// The tags' common scale as loaded, 0 when they differ; or the value the user gave.
    double tagFactor = 0;
    TagScaleSource scaleSource = TagScaleSource::Loaded;
    TagLayoutState layoutState = TagLayoutState::Keep;
    bool restoreLayout = true;
    bool alignedText = false;
    bool allMulti = false;
    bool allMode = false;
    int shapeFilter = -1;
    UcEntId previewMarker;
    /// The source of a shape match; its first entity is a tag.
    UcEntPtrArray shapeMatchSource;

    UcEntPtrArray tagEnts;
    UcEntPtrArray layoutEnts;
    std::vector<TagRecord> tagRecords;
    std::vector<std::unique_ptr<UcTagText>> tagTexts;

    /// Tags that could not be read and were left as they stand.
    int skippedTags = 0;

    // Loading.
    /// Moves the tags of `ents` into the editor; the rest is deleted. True when a tag was loaded.
    bool LoadTags(UcEntPtrArray& ents, int mode);
    void SetSingleBar(const UcRebar& bar, const TagEditOptions* record);
    void SetBarGroup(const TagEditOptions* record);

    // Building and drawing.
    /// The built tag: the multi-bar tag's maker in group mode, else the single-bar tag's.
    QoEntMake& BuildTagObjects(bool final);
    bool ReadPreviewEntities();
    /// Draws the tag in place of the preview; `final` draws it for good.
    bool PreviewTags(bool final);
    /// Rebuilds the picked tags. The old ones are erased only once the new ones are drawn; false, and the
    /// drawing as it was, when the drawing refused them.
    bool ApplyToTags(TagApplyMode mode, UcEntPtrArray* out = nullptr);
    /// A tag found in a drawing, as a new tag of this editor into `out`.
    bool ConvertDrawnTag(UcEntList& list, UcEntList& out);
    bool CopyTagBarShape(const UcEnt& tag, UcRebar& bar) const;

    // Merging.
    /// Merges the tags of `refs` into one group tag in place of the first and draws it. True when it stands
    /// in the drawing; the merged tags then go to `handles`, or their groups to `groups`, for erasing.
    bool MergeTags(UcEntPtrArray& refs, const UcTagText& text, const TagRecord& record, EntIdList& handles,
                   EntIdList& groups);
    void MergeLoadedTags(bool intoFirst);

    // Steps on the command line.
    bool AskTagScale();
    /// Kind 1 grade, 2 size, 3 spacing, 4 count, 5 places, 6 count to add, 7 places to add.
    bool AskTagValue(int kind, UcRebar* change = nullptr);
    void ChangeTagColor();
    bool EditShapeLengths();
    void HidePickedTag();

    /// The editor's scale for a tag of scale `own`.
    int GetScaleFor(double own) const;

private:
    struct PlacedTag {
        bool plus = false;
    };
    PlacedTag PlaceFromText(const UcTagText& text, bool multi);
    bool RebuildPicked(std::size_t index, UcEntList& output, EntIdList& erase, EntIdList& eraseGroups,
                       EntIdList& ungroup);
    bool ApplyToOneTag(TagApplyMode mode, UcEntPtrArray* out);
    /// Drops the loaded tags, which stay as drawn, and tells the user how many.
    void LeaveUnreadableTags(int count);
    /// The new tags could not be drawn; the old ones still stand.
    void ReportNotDrawn();
    void Unhighlight();
    UcEntList DrawnTagEnts(const TagRecord& record) const;
};

/// Draws mirrored tags again so that they read.
bool RestoreMirroredTags(UcCadLink& link, UcEntPtrArray& ents);
/// "태그병합": merges the selected tags into the first.
void TagMergeCommand(UcCadLink& link);

} // namespace kestrane

// The extended data of a drawn rebar tag, of any content, read as the bending schedule reads the tags of a
// damaged drawing or of one that an older program wrote. The first byte picks the key (a single-bar tag, a
// multi-bar tag, or one counted from its drawn bars) and whether the tag also says which member and placement
// it was drawn for, whose text the next byte's count of bytes gives; the rest is the typed block. A tag that
// reads is written again and must read again. Three copies of it, the second at the place of the first and
// the third moved, are searched for tags drawn twice and for a sheet drawn again, and collected into a
// bending schedule.
#include "barlist/bar_list.h"
#include "barlist/tag_source.h"
#include "records/typed_buffer.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"
#include "tags/rebar_tag.h"
#include "tags/tag_origin.h"
#include "tags/tag_xdata.h"

#include <array>
#include <cstdlib>

namespace {

using namespace kestrane;

const std::array<const QString*, 3> kKeys{&tag_key::kSingleBar, &tag_key::kMultiBar,
                                          &tag_key::kMultiBarFromBars};
constexpr std::uint8_t kHasOrigin = 4;
constexpr int kCopies = 3;
/// Apart enough that the moved copy is neither at the place of the first nor in its cell.
constexpr double kMoved = 60000;

UcEnt MakeTag(const QString& key, const UcTypedBuffer& record, const QString& origin, int index)
{
    UcEnt tag;
    tag.kind = EntKind::Insert;
    tag.handle = UcEntId(1000 + index);
    tag.SetXData(kTagApplication, key, record);
    if (!origin.isNull())
        tag.SetXDataString(kTagApplication, tag_key::kDrawnFor, origin);
    const double x = index == kCopies - 1 ? kMoved : 0;
    tag.points = {{0, 0, 0}, {x, 0, 0}, {x + 1000, 100, 0}, {0, 0, 0}};
    return tag;
}

/// Aborts unless a tag that read is written again into a tag that reads.
void CheckWrittenAgain(const UcEnt& tag)
{
    UcEnt again;
    again.kind = EntKind::Insert;
    if (GetRebarTagKind(tag) == TagKind::Multi) {
        UcMRebarTag multi;
        if (!multi.ReadXDataRaw(tag))
            return;
        multi.WriteXData(again);
    } else {
        UcSRebarTag single;
        if (!single.ReadXData(tag))
            return;
        single.WriteXData(again);
    }
    if (!ReadTagBars(again))
        std::abort();
}

void Schedule(UcEntList& tags)
{
    std::vector<UcEntId> found;
    (void)FindDuplicateTags(tags, found, 0);
    (void)FindDuplicateTags(tags, found, 1);
    (void)FindRedrawnTags(tags, found);
    (void)MatchTagMemberName(tags[0], QStringLiteral("G*"));
    UcBarList list;
    list.selection = tags;
    if (list.CollectSelection(MergeMode::Like, 1)) {
        (void)list.Distribute(true);
        (void)list.GetExactWeight();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    static fuzz::FuzzSite site;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(data);
    std::size_t at = 1;
    QString origin;
    if ((data[0] & kHasOrigin) && size > 1) {
        const std::size_t length = std::min<std::size_t>(data[1], size - 2);
        origin = QString::fromLatin1(bytes + 2, static_cast<qsizetype>(length));
        at = 2 + length;
    }
    UcTypedBuffer record;
    if (!record.Parse(QByteArrayView(bytes + at, static_cast<qsizetype>(size - at))))
        return 0;
    const QString& key = *kKeys[data[0] % kKeys.size()];
    UcEntList tags;
    for (int i = 0; i < kCopies; ++i)
        tags.Add(MakeTag(key, record, origin, i));
    (void)GetTagOrigin(tags[0]);
    if (ReadTagBars(tags[0]))
        CheckWrittenAgain(tags[0]);
    Schedule(tags);
    return 0;
}

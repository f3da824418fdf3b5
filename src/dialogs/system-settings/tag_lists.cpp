/*
 * Keeps one table with the name, label, whole-number values and scale of each tag list, and makes
 * the combo boxes from it. A `TagList` value is the index of its row, so the enum and the table
 * must keep the same order.
 */
#include "dialogs/system-settings/tag_lists.h"

#include "widgets/forms/scaled_lists.h"
#include "widgets/forms/controls.h"

namespace kestrane {
namespace {

constexpr int kTenths = 10;
constexpr int kHundredths = 100;

std::vector<int> Join(std::vector<int> first, const std::vector<int>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Built on the first call and then kept, so the references that `GetTagListSpec` hands out stay
// valid.
const std::array<TagListSpec, kTagListCount>& Specs()
{
    // Text size 25 in tenths stands for 2.5 mm, and width 85 in hundredths for a ratio of 0.85.
    static const std::array<TagListSpec, kTagListCount> specs = {{
        {"tagTextSize", u"태그 문자크기 :", Steps(20, 30, 1), kTenths, 1},
        {"tagTextWidth", u"태그 문자폭 비율 :", Steps(30, 100, 5), kHundredths, 2},
        {"tagShapeSize", u"태그형상 크기비율 :", Join(Steps(20, 60, 5), Steps(70, 150, 10)), kHundredths, 2},
        {"tagShapeTextSize", u"태그형상 문자크기 비율 :", Join(Steps(20, 100, 5), Steps(110, 150, 10)),
         kHundredths, 2},
        {"tagShapeTextWidth", u"태그형상 문자폭 비율 :", Steps(30, 100, 5), kHundredths, 2},
        {"tagOffset", u"태그위치 Offset 비율 :", Steps(70, 125, 5), kHundredths, 2},
        {"tagArcSize", u"태그부호 원호크기 비율 :", Steps(50, 120, 5), kHundredths, 2},
    }};
    return specs;
}

} // namespace

const TagListSpec& GetTagListSpec(TagList list)
{
    return Specs()[static_cast<std::size_t>(list)];
}

QComboBox* MakeTagList(TagList list)
{
    const TagListSpec& spec = GetTagListSpec(list);
    return MakeScaledList(spec.name, spec.values, spec.scale, spec.decimals);
}

} // namespace kestrane

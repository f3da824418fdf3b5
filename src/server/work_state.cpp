#include "server/work_state.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct WorkStateNames {
    WorkState state;
    QStringView korean;
    QStringView english;
};

constexpr std::array<WorkStateNames, 13> kWorkStateNames = {{
    {WorkState::Rejected, u"반려", u"Rejected"},
    {WorkState::Requested, u"작업요청", u"Request"},
    {WorkState::Working, u"작업 중", u"Working"},
    {WorkState::Reworking, u"재작업 중", u"Reworking"},
    {WorkState::Finished, u"작업완료", u"Finished"},
    {WorkState::Checking, u"검토 중", u"Checking"},
    {WorkState::Checked, u"검토완료", u"Checked"},
    {WorkState::Confirmed, u"검수확인", u"Confirmed"},
    {WorkState::Ordered, u"가공요청", u"Ordered"},
    {WorkState::Delivered, u"입고완료", u"Imported"},
    {WorkState::Reference, u"Reference", u"Reference"},
    {WorkState::Processing, u"가공접수", u"Processing"},
    {WorkState::Processed, u"가공완료", u"ProcessEnd"},
}};

constexpr std::array<QStringView, kWorkStateFilterCount> kFilterNames = {
    u"작업완료 이상", u"검수확인 이상", u"가공요청 이상", u"작업완료", u"검수확인", u"가공요청", u"입고완료",
};

} // namespace

QString GetWorkStateName(int state, bool longForm)
{
    for (const WorkStateNames& names : kWorkStateNames)
        if (static_cast<int>(names.state) == state)
            return (longForm ? names.korean : names.english).toString();
    return {};
}

QString GetWorkStateFilterName(int type)
{
    return type >= 0 && type < kWorkStateFilterCount ? kFilterNames[type].toString() : QString();
}

} // namespace kestrane

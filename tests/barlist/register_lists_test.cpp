// The register's lists of site S1 on the server: the drawings filed under a floor of 101동, and those of one
// work state, which a reduced user's status item lists.
#include "barlist/summation_site.h"
#include "server/work_state.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kestrane::test::SummationOnServer;

namespace kestrane {
namespace {

/// The file names of a list with the long names of their work states.
QStringList NamesAndStates(const std::vector<DwgItem>& drawings)
{
    QStringList shown;
    for (const DwgItem& drawing : drawings)
        shown << drawing.fileName + u':' + GetWorkStateName(drawing.state, true);
    shown.sort();
    return shown;
}

TEST_F(SummationOnServer, TheFloorsListHoldsItsDrawingsAndAStagesListOnlyThoseInThatState)
{
    // 101동 is the first building of every level; its 2F holds D1-D3, 3F D4.
    ASSERT_TRUE(data_->LoadDrawingsOfSelection({u"11111"_s, 2}));
    EXPECT_EQ(NamesAndStates(data_->drawings), (QStringList{u"D1:가공요청"_s, u"D2:입고완료"_s, u"D3:검토 중"_s}));
    ASSERT_TRUE(data_->LoadDrawingsOfSelection({u"11111"_s, 3}));
    EXPECT_EQ(NamesAndStates(data_->drawings), QStringList{u"D4:작업완료"_s});
    // "[가공요청] 리스트": the drawings ordered for processing.
    ASSERT_TRUE(data_->LoadStageDrawings(static_cast<int>(WorkState::Ordered)));
    EXPECT_EQ(NamesAndStates(data_->stageDrawings), QStringList{u"D1:가공요청"_s});
}

} // namespace
} // namespace kestrane

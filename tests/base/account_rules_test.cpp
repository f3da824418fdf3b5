/*
 * Checks IsValidAccountText with a table of texts, each with the length bounds it is tried against
 * and the answer expected.
 */
#include "base/account_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

struct AccountTextCase {
    QString text;
    int minLength;
    int maxLength;
    bool valid;
};

TEST(AccountRules, LoginTextsHoldTheirLengthAndOnlyLettersDigitsAndTheSigns)
{
    // The upper bound is inclusive: 10 characters pass and 11 fail. A sign outside the set, a
    // space or a Korean letter fails at a length where letters and digits would pass. The 13 signs
    // are all allowed, so they fail only where the length counts.
    const AccountTextCase cases[] = {
        {u"abc123"_s, kMinLoginIdLength, kMaxAccountTextLength, true},
        {u"ab"_s, kMinLoginIdLength, kMaxAccountTextLength, false},
        {u"abcdefghijk"_s, kMinLoginIdLength, kMaxAccountTextLength, false},
        {u"abcdefghij"_s, kMinLoginIdLength, kMaxAccountTextLength, true},
        {u"ab-cd"_s, kMinLoginIdLength, kMaxAccountTextLength, false},
        {u"kim 01"_s, kMinLoginIdLength, kMaxAccountTextLength, false},
        {u"홍길동아"_s, kMinLoginIdLength, kMaxAccountTextLength, false},
        {u"~!@#$%^&*()+_"_s, 0, 0, true},
        {u"~!@#$%^&*()+_"_s, kMinLoginIdLength, kMaxAccountTextLength, false},
        // Equal bounds check the characters only.
        {u"ab"_s, 0, 0, true},
        {u"a-b"_s, 0, 0, false},
    };
    for (const AccountTextCase& c : cases)
        EXPECT_EQ(IsValidAccountText(c.text, c.minLength, c.maxLength), c.valid)
            << c.text.toStdString() << " " << c.minLength << "-" << c.maxLength;
}

} // namespace
} // namespace kestrane

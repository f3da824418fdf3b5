/*
 * Looks up how a bundle shape is made up of simpler shapes, in a constant table sorted by bundle
 * code. Each row gives the bundle's code, a number that is 1 or 2, and one to three parts, each
 * with a shape code and in many rows a string of letters. B0025, for example, consists of G3003
 * with "ABC0" and G2001 with "CDC", while B0026 has the single part C3005 without letters. Four
 * rows also name a rule for angles. The order is checked at compile time, so a row added out of
 * place stops the build.
 */
#include "rebar/bundle_rules.h"

#include "rebar/shape_codes.h"

#include <algorithm>

namespace kestrane {
namespace {

// clang-format off
constexpr BundleRule kBundleRules[] = {
    {u"B0001"_shape, 2, {{{u"G2011"_shape}}}},
    {u"B0002"_shape, 2, {{{u"G7001"_shape}}}},
    {u"B0003"_shape, 2, {{{u"G7003"_shape}}}},
    {u"B0004"_shape, 2, {{{u"G0019"_shape}}}},
    {u"B0005"_shape, 2, {{{u"A1001"_shape}}}},
    {u"B0006"_shape, 2, {{{u"A1007"_shape}}}},
    {u"B0007"_shape, 2, {{{u"G2002"_shape}}}},
    {u"B0008"_shape, 2, {{{u"G2006"_shape}}}, BundleAngles::First45},
    {u"B0009"_shape, 2, {{{u"G9137"_shape}}}},
    {u"B0010"_shape, 2, {{{u"G0036"_shape}}}},
    {u"B0011"_shape, 2, {{{u"G9101"_shape}}}},
    {u"B0012"_shape, 2, {{{u"G0037"_shape}}}},
    {u"B0013"_shape, 2, {{{u"A2006"_shape}}}},
    {u"B0014"_shape, 2, {{{u"A2017"_shape}}}},
    {u"B0015"_shape, 2, {{{u"G2001"_shape}}}},
    {u"B0016"_shape, 2, {{{u"G2002"_shape, "CBA"}}}},
    {u"B0017"_shape, 2, {{{u"G1009"_shape}}}},
    {u"B0018"_shape, 2, {{{u"G6001"_shape}}}},
    {u"B0019"_shape, 2, {{{u"G6009"_shape}}}},
    {u"B0020"_shape, 2, {{{u"G3007"_shape}}}, BundleAngles::Second135},
    {u"B0021"_shape, 2, {{{u"G3006"_shape}}}},
    {u"B0022"_shape, 1, {{{u"G6001"_shape, "ACBCA"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0023"_shape, 1, {{{u"G6009"_shape, "ACBCA"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0024"_shape, 1, {{{u"G6021"_shape, "ACBCA"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0025"_shape, 2, {{{u"G3003"_shape, "ABC0"}, {u"G2001"_shape, "CDC"}}}},
    {u"B0026"_shape, 2, {{{u"C3005"_shape}}}},
    {u"B0027"_shape, 2, {{{u"C0002"_shape}}}},
    {u"B0028"_shape, 2, {{{u"A1009"_shape}}}},
    {u"B0029"_shape, 2, {{{u"A1010"_shape}}}},
    {u"B0030"_shape, 2, {{{u"A2018"_shape}}}},
    {u"B0031"_shape, 2, {{{u"G2001"_shape, "DCA0E"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0032"_shape, 2, {{{u"G2002"_shape, "DCA0E"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0033"_shape, 1, {{{u"G6001"_shape, "ACBCA"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0034"_shape, 1, {{{u"G6009"_shape, "ACBCA"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0035"_shape, 2, {{{u"G2001"_shape, "DCA0E"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0036"_shape, 2, {{{u"G2002"_shape, "DCA0E"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0037"_shape, 1, {{{u"G6202"_shape, "ACDEA"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0038"_shape, 1, {{{u"G6009"_shape, "ACDEA"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0039"_shape, 1, {{{u"G2004"_shape, "DCA"}, {u"G2004"_shape, "DEA"}, {u"G2001"_shape, "ABA"}}}, BundleAngles::OfTrapezoid},
    {u"B0040"_shape, 1, {{{u"G2002"_shape, "DCA"}, {u"G2002"_shape, "DEA"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0041"_shape, 1, {{{u"G6202"_shape, "ACDEA"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0042"_shape, 1, {{{u"G6009"_shape, "ACDEA"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0043"_shape, 1, {{{u"G2004"_shape, "DCA"}, {u"G2004"_shape, "DEA"}, {u"G2002"_shape, "ABA"}}}, BundleAngles::OfTrapezoid},
    {u"B0044"_shape, 1, {{{u"G2002"_shape, "DCA"}, {u"G2002"_shape, "DEA"}, {u"G2002"_shape, "ABA"}}}},
    {u"B0045"_shape, 1, {{{u"G2002"_shape, "CBA"}, {u"G2001"_shape, "CDE"}}}},
    {u"B0046"_shape, 2, {{{u"G7003"_shape}}}},
    {u"B0047"_shape, 1, {{{u"G1005"_shape, "AB00"}, {u"G1005"_shape, "CD"}}}},
    {u"B0048"_shape, 1, {{{u"R1008"_shape, "ABC0"}, {u"G1001"_shape, "D"}}}},
    {u"B0049"_shape, 1, {{{u"R1008"_shape, "ABC00"}, {u"G1005"_shape, "DE"}}}},
    {u"B0050"_shape, 1, {{{u"G2001"_shape, "ABC00"}, {u"G2001"_shape, "AED"}}}},
    {u"B0051"_shape, 2, {{{u"A2019"_shape}}}},
    {u"B0052"_shape, 2, {{{u"G2001"_shape, "ABA"}}}},
    {u"B0106"_shape, 2, {{{u"A1109"_shape}}}},
    {u"B0122"_shape, 1, {{{u"G6001"_shape, "CDBDC"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0123"_shape, 1, {{{u"G6009"_shape, "CDBDC"}, {u"G2001"_shape, "ABA"}}}},
    {u"B0124"_shape, 1, {{{u"G6021"_shape, "CDBDC"}, {u"G2001"_shape, "ABA"}}}},
};
// clang-format on
static_assert(std::ranges::is_sorted(kBundleRules, {}, &BundleRule::bundleCode));

} // namespace

// Returns null for a code that has no row, which includes the codes of the parts themselves, such
// as G2001. The result points into the constant table, so it stays valid for the whole run and the
// caller must not free it.
const BundleRule* FindBundleRule(int bundleCode)
{
    // The binary search relies on the ascending order asserted above. The codes have gaps, as from
    // B0052 to B0106, so a row's position cannot be worked out from its code.
    const auto rule = std::ranges::lower_bound(kBundleRules, bundleCode, {}, &BundleRule::bundleCode);
    // `lower_bound` gives the first row whose code is not less than the one sought: a code between
    // those of B0052 and B0106 lands on B0106, and the comparison rejects it. A code above that of
    // B0124 gives the end of the table, which must be ruled out before the row is read.
    return rule != std::end(kBundleRules) && rule->bundleCode == bundleCode ? rule : nullptr;
}

} // namespace kestrane

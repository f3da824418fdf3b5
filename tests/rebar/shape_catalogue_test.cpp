/*
 * Checks that the catalogue's shapes measure as they are drawn, that bars are fitted to the right
 * shape, and that damaged files are refused, then tests the formulas, bundles, spirals and bends
 * that build on the shapes. Fit lets the catalogue rewrite a bar's shape and dimensions; Prepare
 * goes on to load the fitted bar into a copy of its shape record, which the text and bend
 * functions need. The formula tests use unfitted bars merely as a source of values for the
 * letters. The file test loads into a catalogue of its own, in a temporary folder, while the
 * shared one supplies the good files.
 */
#include "platform/safe_file.h"
#include "rebar/bundle_rules.h"
#include "rebar/shape_bends.h"
#include "rebar/shape_bundles.h"
#include "rebar/shape_formula.h"
#include "sample_bars.h"

namespace kestrane::test {
namespace {

/// The record of the fitted bar's shape, with that bar as its work bar.
XShapeCode Prepare(UcRebar bar)
{
    // Fitting can change the shape code, so the record is looked up only afterwards. It is copied,
    // because PrepareWorkBar would otherwise alter the record in the shared catalogue. The lookup
    // is not checked: the fitted code must exist.
    bar = Fit(bar);
    XShapeCode shape = *GetShapeCatalogue().FindByCode(bar.shapeCode);
    shape.PrepareWorkBar(bar);
    return shape;
}

std::vector<int> Range(int first, int last)
{
    // Both ends are included: 2301 to 2310 gives ten codes.
    std::vector<int> codes(last - first + 1);
    std::iota(codes.begin(), codes.end(), first);
    return codes;
}

TEST(ShapeCatalogue, EveryBuiltInShapeWeighsAsItIsDrawn)
{
    struct Case {
        std::vector<int> codes;
        /// How often the drawn bar has each length that the engines store.
        std::vector<double> times;
    };
    // A ring stores its diameter, which counts pi times in the length: 600 gives 1885.
    constexpr double kRound = std::numbers::pi;
    // The number of factors is also the number of lengths given to the bar. A code may therefore
    // stand in two rows: 2301 with three lengths counts each once, but with two it counts the
    // first twice, as for equal legs.
    const Case cases[] = {
        {{2101, 6103}, {1}},
        {Range(1101, 1116), {1}},
        {{2102, 2103, 2201, 2202, 2204, 2205, 2332, 6105, 6107, 6108, 6113}, {1, 1}},
        {Range(1117, 1130), {1, 1}},
        {Range(1201, 1216), {1, 1}},
        {Range(2301, 2310), {1, 1, 1}},
        {Range(1301, 1316), {1, 1, 1}},
        {{2203, 2206, 2313, 2317, 2318, 2330, 2331, 2333, 2334, 6106, 6109, 6110, 6111, 6112, 6118},
         {1, 1, 1}},
        {{2410, 6114, 6115, 6116, 6117}, {1, 1, 1, 1}},
        {{2301}, {2, 1}},
        // Cranks.
        {{2513, 2516, 2517}, {1, 2, 1, 1}},
        {{2514}, {1, 1, 2, 1, 1}},
        {{2515}, {1, 1, 2, 1, 1, 1}},
        {{2901}, {1, 3, 1, 1, 1}},
        {{2902}, {1, 1, 3, 1, 1, 1}},
        {{2903}, {1, 4, 1, 1, 1, 1}},
        {{2904}, {1, 1, 4, 1, 1, 1, 1}},
        {{2905}, {1, 1, 4, 1, 1, 1, 1, 1}},
        {{2906}, {1, 5, 1, 1, 1, 1, 1}},
        {{2907}, {1, 1, 5, 1, 1, 1, 1, 1}},
        {{2908}, {1, 6, 1, 1, 1, 1, 1, 1}},
        {{2909}, {1, 1, 6, 1, 1, 1, 1, 1, 1}},
        {{2910}, {1, 1, 6, 1, 1, 1, 1, 1, 1, 1}},
        // Stirrups and chairs.
        {{3401}, {4, 2}},
        {{3403}, {2, 2, 2}},
        {{3402, 3406, 3409, 3415}, {1, 2, 1, 1}},
        {{3402, 3406, 3409, 3502, 3503, 3504}, {2, 2, 1}},
        {Range(3410, 3413), {2, 2, 2, 2}},
        {{3414}, {1, 2, 2}},
        {{3505}, {1, 1, 1, 1, 1}},
        // Hoops and rings.
        {{4401, 4402, 4403, 4404, 4405}, {2, 2, 2}},
        {{4404, 4413}, {1, 2, 2, 1}},
        {{4406}, {2, 2}},
        {{4407, 4408, 4409, 4410, 4411, 4412, 4418, 4419, 4420}, {1, 1, 1, 1, 1, 1, 1}},
        {Range(4421, 4423), {1, 1, 1, 1, 1, 1, 1, 1}},
        {Range(4424, 4426), {1, 2, 1, 1, 0, 1}},
        {Range(4427, 4432), {1, 1, 1, 1, 1, 1}},
        {{6101}, {kRound, 2}},
        {{6104}, {kRound, 1}},
    };
    // The values are all different and far from round, so a length counted too often, left out or
    // swapped with one of another factor shows in the sum. There must be as many as the longest
    // row has factors, which is ten for 2910.
    constexpr int kLengths[] = {101, 523, 1319, 227, 3001, 709, 4099, 9001, 1801, 6007};
    std::set<int> covered;
    for (const Case& c : cases) {
        const Ints stored(std::span(kLengths, c.times.size()));
        // The sum starts from 0.0 and not 0, as an int start would cut off the fraction of pi
        // times a diameter at each step. For 2301 with two lengths it is 2 * 101 + 523 = 725.
        const double drawn = std::inner_product(c.times.begin(), c.times.end(), kLengths, 0.0);
        for (const int code : c.codes) {
            covered.insert(code);
            const UcRebar bar = Fit(MakeBar(code, stored));
            EXPECT_TRUE(GetShapeCatalogue().FindByCode(bar.shapeCode)) << code;
            EXPECT_EQ(bar.GetLength(), std::lround(drawn)) << code;
            // Fitting a bar that is already fitted must not count its lengths again.
            EXPECT_EQ(Fit(bar).GetLength(), bar.GetLength()) << code;
        }
    }
    // A base shape in the table that no row above covers fails here, so a new table entry needs a
    // row too.
    for (const BtlShapeEntry& entry : GetShapeCatalogue().GetBtlTable()->GetEntries())
        EXPECT_TRUE(covered.contains(entry.baseShapeCode)) << entry.baseShapeCode;
}

TEST(ShapeCatalogue, FitsBarsToTheShapeThatTheirDimensionsDescribe)
{
    struct Case {
        int code;
        Ints segments;
        int angle;
        QString fitted;
    };
    // A zero second leg leaves a straight bar, and negative dimensions count by their size. Code
    // 2202 is stored from the other end, so 1200, 300 becomes A:300,B:1200. The hoop's three
    // values spread over six labels, with both sides and both hooks written out.
    const Case cases[] = {
        {2201, {300, 1200}, 0, u"G1005 A:300,B:1200"_s},
        {2201, {300, 0}, 0, u"G1001 A:300"_s},
        {2202, {1200, 300}, 0, u"G1005 A:300,B:1200"_s},
        {2202, {1200, 300}, 60, u"G1007 A:300,B:1200,a1:60˚"_s},
        {2333, {400, 150, 400}, 0, u"G2111 A:400,B:150,C:400"_s},
        {2308, {400, 150, 500}, 120, u"G2012 A:500,B:150,C:400,a1:60˚,a2:120˚"_s},
        {4402, {-120, -520, -320}, 0, u"H1002 A:120,B:520,C:320,D:520,E:320,F:120"_s},
        {4402, {0, 520, 320}, 0, u"H1002 A:0,B:520,C:320,D:520,E:320,F:0"_s},
        {6104, {600, 500}, 0, u"R1001 A:1885,B:500,R1:300"_s},
        {u"G0035"_shape, {300, 50, 100, 50, 200}, 0, u"G0029 A:300,B:50,C:100,D:50,E:200,a1:90˚"_s},
    };
    for (const Case& c : cases) {
        UcRebar bar = MakeBar(c.code, c.segments);
        // Zero means that the case sets no angle and the bar keeps what it has.
        if (c.angle != 0)
            bar.SetAngle(1, c.angle);
        const XShapeCode shape = Prepare(bar);
        EXPECT_EQ((shape.GetCodeText() + u' ' + shape.GetDimensionText()).toStdString(),
                  c.fitted.toStdString());
    }
    EXPECT_EQ(Fit(MakeBar(kShapeL, {300, 1200})).GetLength(), 1500);
    // Hooks and sides each occur twice: 2 * (120 + 520 + 320).
    EXPECT_EQ(Fit(MakeBar(kShapeHoop135, {120, 520, 320})).GetLength(), 1920);
    EXPECT_TRUE(CanBeUBar(u"G2111"_shape));
    EXPECT_EQ(GetShapeCatalogue().GetBaseShapeCode(u"C2030"_shape), kShapeAngledL);
}

TEST(ShapeCatalogue, EveryShapeHasALabelAndASegmentForEachLength)
{
    // Each shape is a copy, since its work bar is filled in below.
    for (XShapeCode shape : GetShapeCatalogue().GetShapes()) {
        SCOPED_TRACE(shape.GetCodeText().toStdString());
        const int lengths = shape.GetMaxLabelIndex(DimensionKind::Length);
        const QStringList names = shape.GetLabelLists({}, DerivedLabels::Listed, AngleSign::None).names;
        for (int n = 1; n <= lengths; ++n) {
            EXPECT_TRUE(names.contains(GetLabelName(n)));
            // Every length gets a value, so the bars built from this work bar further down have
            // something to measure.
            shape.workBar.SetSegment(n, 1000);
        }
        // With as many labels as the highest index, the numbering has no gaps.
        for (const DimensionKind kind :
             {DimensionKind::Angle, DimensionKind::Radius, DimensionKind::H, DimensionKind::N})
            EXPECT_EQ(shape.CountLabelsOfKind(kind), shape.GetMaxLabelIndex(kind));
        // A schematic picture is not measured, nor is G5149; for the others, the picture must
        // yield one measure per length.
        if (!shape.IsSchematic() && !shape.IsCode(u"G5149")) {
            EXPECT_EQ(std::ssize(MeasurePicture(shape).value()), lengths);
        }
        const UcPoint size = GetShapeCatalogue().GetShapePictureSize(shape.GetCodeNumber());
        EXPECT_TRUE(size.x > 0 && size.x < kShapePictureWidth && size.y < kShapePictureHeight);

        // A rule's result is a shape too, and keeps the weight.
        for (const int angle : {45, 90, 135}) {
            UcRebar bar = shape.workBar;
            bar.shapeCode = shape.GetCodeNumber();
            bar.angles = {angle, angle, angle, angle};
            // Measured before the rules rewrite the bar, with the same angles, as the value that
            // they must keep.
            const int length = Fit(bar).GetLength();
            GetShapeCatalogue().ApplyCodeRulesByCode(bar);
            EXPECT_TRUE(GetShapeCatalogue().FindByCode(bar.shapeCode));
            EXPECT_EQ(Fit(bar).GetLength(), length);
        }
        // This holds both ways: a bundle other than B0053 must have a rule, and a shape that is no
        // bundle must have none.
        EXPECT_EQ(shape.GetFamily() == ShapeFamily::Bundle && !shape.IsCode(u"B0053"),
                  FindBundleRule(shape.GetCodeNumber()) != nullptr);
    }
}

TEST(ShapeCatalogue, SurvivesWrongAndDamagedFiles)
{
    const QTemporaryDir folder;
    const XShapeCodeDB& shipped = GetShapeCatalogue();
    XShapeCodeDB catalogue(folder.path());
    // The folder is still empty, so there is no file to load.
    EXPECT_FALSE(catalogue.Load());
    ASSERT_TRUE(
        WriteFileSafely(catalogue.GetBtlFilePath(), ReadWholeFile(shipped.GetBtlFilePath())->left(500)));
    EXPECT_FALSE(catalogue.LoadBtlTable());

    ASSERT_TRUE(WriteFileSafely(catalogue.GetCatalogueFilePath(),
                                ReadWholeFile(shipped.GetCatalogueFilePath())->chopped(1)));
    // One missing byte at the end is enough for the load to report failure.
    EXPECT_FALSE(catalogue.Load());
    catalogue.SetSetCode(5);
    EXPECT_TRUE(catalogue.GetCatalogueFilePath().endsWith(u"LkShapeQn.rsu"));
    EXPECT_FALSE(catalogue.Load(shipped.GetCatalogueFilePath()));
    // A failed load need not leave the catalogue empty: it holds all but one of the shipped number
    // of shapes here.
    EXPECT_EQ(catalogue.GetShapes().size(), shipped.GetShapes().size() - 1);

    const std::vector<int> usual = ReadUsualList(shipped.GetShippedUsualListPath()).value();
    EXPECT_THAT(usual, testing::Contains(u"G1005"_shape));
    ASSERT_TRUE(WriteUsualList(folder.filePath(u"a.usr"_s), usual));
    EXPECT_EQ(ReadUsualList(folder.filePath(u"a.usr"_s)), usual);
}

TEST(ShapeRecord, ReadsCodesAndDimensionTexts)
{
    XShapeCode shape;
    EXPECT_FALSE(shape.SetCodeText(u"G500"));
    EXPECT_TRUE(shape.SetCodeText(u"G5107"));
    EXPECT_EQ(shape.number, 107);
    EXPECT_TRUE(shape.SetCode(35107));
    EXPECT_TRUE(shape.MatchesCode(u'G', XShapeCode::kAny, 7, XShapeCode::kAnyLowSubDigit));
    EXPECT_FALSE(shape.SetCode(-2101));

    // D is worked out from C, which itself depends on the text: C = 1000 - 300 = 700, then D =
    // 1400. Setting the text must update both, in that order.
    shape.dependentLengths = u"C=A-B; D=C*2"_s;
    shape.SetDimensionText(u"A:1000,B:300,a1:90˚,S1:2.5,x:1"_s);
    EXPECT_EQ(shape.workBar.segments, (Ints{1000, 300, 700, 1400}));
    EXPECT_EQ(shape.workBar.GetAngle(1), 90);
    // S values are kept in ten-thousandths, so 2.5 is stored as 25000. The unknown label x adds no
    // segment.
    EXPECT_EQ(shape.workBar.GetSValue(1), 25000);
}

TEST(ShapeFormula, RoundsAndKnowsTheShapeFunctions)
{
    const UcRebar bar = MakeBar(0, {1000, 250});
    // Halves round up, so 500.5 gives 501. An unfinished formula gives 0, and so does A/C, because
    // the bar has no third segment to divide by.
    const std::pair<QString, int> cases[] = {{u"A/3"_s, 333},
                                             {u"(A+1)/2"_s, 501},
                                             {u"A+"_s, 0},
                                             {u"A/C"_s, 0},
                                             {u"BGR(A,B)"_s, 625},
                                             {u"BGR(A,500)+10"_s, 510},
                                             {u"BLG(A,B)+10"_s, 1159},
                                             {u"SUB2(B,0,A,90,B)"_s, 90},
                                             {u"SUB3(A,90,B,90,B,90,B)"_s, 90}};
    for (const auto& [formula, expected] : cases)
        EXPECT_EQ(EvaluateForWorkBar(formula, bar), expected) << formula.toStdString();
    // The last argument is a tolerance: 1199.96 lies within 0.05 of 1200 and is taken as 1200,
    // while 1199.94 does not and is cut to 1199.
    EXPECT_EQ(EvaluateLength(u"A+199.96"_s, bar, 0.05), 1200);
    EXPECT_EQ(EvaluateLength(u"A+199.94"_s, bar, 0.05), 1199);
    // The value is 216.5, yet the result is 217, so this formula is not cut down as the sum above
    // is.
    EXPECT_EQ(EvaluateLength(u"B*sin(PI/3)"_s, bar, 0.05), 217);
    // The first argument is worked out before the function uses it: (1000 + 250) / 2 = 625, then
    // doubled.
    EXPECT_EQ(EvaluateLength(u"BGR((A+A)/2,B)*2"_s, bar, 0.05), 1250);
}

TEST(ShapeFormula, GivesEachBarItsOwnValueOfAFormulaMetBefore)
{
    // The same formulas over bars whose dimensions differ, in turn, as a schedule passes its bars.
    const UcRebar first = MakeBar(0, {1000, 250});
    const UcRebar second = MakeBar(0, {1000, 300});
    // In the second round every formula has been met before, with both bars. A result remembered
    // by its text alone would give the second bar the first one's 1250. Letter case must make no
    // difference either.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(EvaluateLength(u"A+B"_s, first, 0.05), 1250);
        EXPECT_EQ(EvaluateLength(u"A+B"_s, second, 0.05), 1300);
        EXPECT_EQ(EvaluateLength(u"a+b"_s, second, 0.05), 1300);
        EXPECT_EQ(EvaluateForWorkBar(u"(A+1)/2"_s, first), 501);
        EXPECT_EQ(EvaluateLength(u"B/0"_s, first, 0.05), 0);
    }
}

TEST(ShapeBundle, SplitsIntoItsBars)
{
    UcRebar bar = MakeBar(u"B0039"_shape, {100, 400, 900, 120, 500}, 3);
    bar.mark = u"7"_s;
    // Measured before the split, which rewrites the bar itself. The bundle is as long as its three
    // bars together.
    EXPECT_EQ(bar.GetLength(), 1120 + 720 + 600);
    // The bar becomes the first of the three and the other two are returned, so two parts are
    // expected, not three.
    const std::vector<UcRebar> parts = SplitBundle(bar);
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(bar.segments, (Ints{120, 900, 100}));
    EXPECT_EQ(bar.GetAngle(1), 45);
    EXPECT_EQ(parts[0].GetAngle(1), 135);
    // The returned parts add their own number, from 1, to the bundle's mark, and keep its count.
    EXPECT_EQ(parts[1].mark, u"7-2"_s);
    EXPECT_EQ(parts[1].count, 3);
}

TEST(Spiral, IsAsLongAsItsHelixAndHooks)
{
    // Ten turns round 400 by 600 that climb 3000: the root of 20000² + 3000².
    EXPECT_EQ(Fit(MakeBar(u"S0016"_shape, {400, 600, 3000, 300})).GetLength(), 20224);
    // The same helix with a hook of 120 at each end.
    EXPECT_EQ(Fit(MakeBar(u"S0015"_shape, {400, 600, 3000, 300, 120})).GetLength(), 20224 + 240);

    UcRebar zoned = MakeBar(u"S0021"_shape, {400, 600, 3000, 150, 300, 120});
    // The zones climb 600, 1800 and 600 with 4, 6 and 4 turns of 2000, the first zone's 5 giving
    // four turns. The root of 8000² + 600² is 8022.5, that of 12000² + 1800² is 12134.2, and two
    // hooks add 240. The tolerance covers rounding to whole lengths.
    zoned.nValues = {5, 6, 4, 15};
    zoned.hooks = {600, 1800, 600};
    EXPECT_NEAR(Fit(zoned).GetLength(), 8022.5 + 12134.2 + 8022.5 + 240, 1);
}

TEST(ShapeBends, ShortenTheCutAndRebuildTheBar)
{
    EXPECT_NEAR(GetBendCorrection(13, 90), -19.96, 0.01);
    EXPECT_EQ(GetBendRadius(29), 120);
    // One right-angle bend takes about 20 from 1500.
    EXPECT_EQ(GetCutLength(Prepare(MakeBar(kShapeL, {1200, 300}))), 1480);
    // The sides add up to 4 * 500 + 2 * 300 = 2600, less 20 for each of four bends.
    EXPECT_EQ(GetCutLength(Prepare(MakeBar(kShapeUPair, {500, 300}))), 2600 - 80);

    UcRebar crank = MakeBar(kShapeCrank, {1000, 200, 2000});
    crank.SetHValue(1, 100);
    const QString chain = GetBendChain(Prepare(crank));
    // Each link gives its length and then the turn before it. A rise of 100 over a slope of 200 is
    // 30 degrees, written as the inner angle of 150, with the sign for the side. The end lies at
    // 1000 + 173.2 + 2000 = 3173.2, and 100 to the side.
    EXPECT_EQ(chain, u"1000,0,0:200,-150,0:2000,150,0"_s);
    EXPECT_TRUE(BuildBendPolyline(chain).GetLast().IsWithin({3173.2, 100}, 0.1));

    UcRebar curved = MakeBar(6111, {500, 1571, 700});
    // An arc of 1571 at radius 1000 is a quarter circle. It moves the bar by 1000 both ways, so
    // the end lies at 500 + 1000 and 1000 + 700.
    curved.SetRValue(1, 1000);
    EXPECT_TRUE(BuildBendPolyline(GetBendChain(Prepare(curved))).GetLast().IsWithin({1500, 1700}, 1));
}

} // namespace
} // namespace kestrane::test

/// Site S1 of company C1 on a real server with the register's four drawings D1-D4 and their size totals,
/// and mgr01's site data with S1 current.
#pragma once

#include "barlist/quantity_summation.h"
#include "support/server_program/server_program.h"

#include <QDateTime>

namespace kestrane::test {

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

// The time of day is taken in the machine's local zone, so the seconds differ between zones, while
// a local reading gives the same calendar day.
inline UnixTime Day(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(10, 30)).toSecsSinceEpoch();
}

constexpr UcBarSize kD13{kGradeSD400, 13};
constexpr UcBarSize kD22{kGradeSD400, 22};

/// Site S1 of C1 with the register's four drawings, each with its size totals.
class SummationOnServer : public ServerProgram {
protected:
    void SetUp() override
    {
        ServerProgram::SetUp();
        // A fatal failure or skip in the base SetUp leaves only that function, so it is asked for
        // here before anything is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The site comes first because each drawing and size row below carries its id.
        site_ = InsertSite(u"S1"_s);
        d1_ = Drawing(u"D1"_s, u"2"_s, u"4"_s, 7, Day(2013, 12, 30), Day(2013, 12, 25), {{kD22, 1234}});
        d2_ = Drawing(u"D2"_s, u"2"_s, u"2"_s, 8, Day(2013, 12, 1), Day(2013, 12, 20),
                      {{kD13, 500}, {kD22, 2000}});
        // D3 and D4 pass 0 for both times, so their CDATE and FDATE hold 0 instead of a day.
        d3_ = Drawing(u"D3"_s, u"2"_s, u"4"_s, 4, 0, 0, {{kD22, 999}});
        d4_ = Drawing(u"D4"_s, u"3"_s, u"2"_s, 3, 0, 0, {{kD13, 250}});
        data_ = LogInManagerAt(site_);
        // A fatal failure here also keeps the test body from running, so no test works with a null
        // data_.
        ASSERT_NE(data_, nullptr);
        site_row_ = data_->GetCurrentSite();
    }

    // Inserts the drawing, then one row for each size in kilograms, and returns the drawing's id.
    // The floor goes to CLASS_5, the part to STRUCT_ID, the request to CDATE and the delivery to
    // FDATE.
    qint64 Drawing(const QString& name, const QString& floor, const QString& part, int state,
                   UnixTime request, UnixTime delivery, std::vector<std::pair<UcBarSize, int>> sizes)
    {
        const PhpAgent& agent = admin_->Agent();
        const qint64 id = Insert(agent, Table::Dwg,
                                 {{u"SITE_ID"_s, site_},
                                  {u"CLASS_1"_s, u"11"_s},
                                  {u"CLASS_2"_s, u"1"_s},
                                  {u"CLASS_3"_s, u"1"_s},
                                  {u"CLASS_4"_s, u"1"_s},
                                  {u"CLASS_5"_s, floor},
                                  {u"STRUCT_ID"_s, part},
                                  {u"FILE_NAME"_s, name},
                                  {u"STATE"_s, state},
                                  {u"CDATE"_s, static_cast<qint64>(request)},
                                  {u"FDATE"_s, static_cast<qint64>(delivery)}});
        // The size rows need the id of the drawing just inserted; D2 gets two of them, 500 kg of
        // D13 and 2000 kg of D22.
        for (const auto& [size, kilograms] : sizes)
            Insert(agent, Table::DwgSize,
                   {{u"DWG_ID"_s, id},
                    {u"SITE_ID"_s, site_},
                    {u"BAR_SIZE"_s, PackBarSize(size).value()},
                    {u"KG"_s, static_cast<double>(kilograms)}});
        return id;
    }

    SumTable Summation(SumViewKind kind, const SumSettings& settings)
    {
        SumInput input;
        // A function that returns a value cannot use ASSERT_TRUE, so a failed load is recorded and
        // the table is still built.
        EXPECT_TRUE(LoadSummationInput(*data_, site_row_, kind, settings, input));
        // Floor 2 is named "2F".
        input.floorName = [](int floor) { return u"%1F"_s.arg(floor); };
        QuantitySummation summation(kind, settings);
        return summation.Build(input);
    }

    qint64 site_ = 0, d1_ = 0, d2_ = 0, d3_ = 0, d4_ = 0;
    std::unique_ptr<SiteServerData> data_;
    SiteRow* site_row_ = nullptr;
};

} // namespace kestrane::test

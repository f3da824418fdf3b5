/// cutting_bench LIST ORDER_LENGTH_MM: imports and cuts a bar list, and prints one line for each pattern.
#include "nesting/cut_run.h"
#include "nesting/import_source.h"

#include <QCoreApplication>

#include <iostream>

using namespace kestrane;

namespace {

void PrintOrder(const WovDbBarClassResult& result, const WovDbBarOrder& order)
{
    std::cout << order.count << " x " << order.stockLength << ':';
    for (const auto& [pieceId, count] : order.pieces) {
        for (int i = 0; i < count; ++i)
            std::cout << ' ' << result.FindPiece(pieceId)->length;
    }
    std::cout << '\n';
}

int Fail(const char* why)
{
    std::cerr << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return Fail("usage: cutting_bench LIST ORDER_LENGTH_MM");
    bool readable = false;
    const int orderLength = arguments[2].toInt(&readable);
    if (!readable || orderLength <= 0)
        return Fail("The order length must be a whole number of millimetres.");
    std::optional<WovImportSource> source = ReadBarList(arguments[1]);
    if (!source)
        return Fail("The file is no bar list.");

    WovProjectData project;
    source->ParseRows(source->map);
    AddSheets(project, {&*source, 1});
    project.settings.orderLengths.defaultLengths.lengths = {orderLength};
    if (!WovCutRun(project).RunStep().empty())
        return Fail("The bars cannot be cut from that order length.");

    for (const auto& [key, result] : project.combined.GetStep(WovDB::kFirstStep).results.cutting) {
        for (const WovDbPattern& pattern : result.GetPatterns()) {
            for (const WovDbBarOrder* order : result.CollectOrdersOfPattern(pattern.id))
                PrintOrder(result, *order);
        }
    }
    return 0;
}

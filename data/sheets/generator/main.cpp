// Draws the shipped drawings of the support folder: the title sheet, the review box and the stair sample.
//
//     sheet_generator NAME FILE
#include "review_box_template.h"
#include "stair_sample_template.h"
#include "title_sheet_template.h"

#include "host/dxf/drawing_file.h"
#include "plugin/cad/entity_list_writer.h"
#include "records/ent_list.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <array>
#include <cstdio>

namespace {

struct Template {
    const char* name;
    void (*draw)(kestrane::UcEntList&);
};

constexpr std::array kTemplates{
    Template{"LKSHEET2", kestrane::DrawTitleSheetTemplate},
    Template{"LKCHECK", kestrane::DrawReviewBoxTemplate},
    Template{"LkStair", kestrane::DrawStairSampleTemplate},
};

const Template* FindTemplate(const QString& name)
{
    for (const Template& candidate : kTemplates)
        if (name == QLatin1String(candidate.name))
            return &candidate;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const Template* drawing = arguments.size() >= 3 ? FindTemplate(arguments[arguments.size() - 2]) : nullptr;
    if (!drawing) {
        std::fprintf(stderr, "usage: sheet_generator NAME FILE\n");
        return 2;
    }
    const QString path = arguments.last();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return 1;
    kestrane::UcEntList list;
    drawing->draw(list);
    drafter::Database db;
    kestrane::EntityListWriter(db).DrawList(list);
    const QString error = drafter::SaveDrawing(db, path);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}

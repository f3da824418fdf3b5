// Draws the title sheet template of the support folder.
//
//     sheet_generator FILE
#include "title_sheet_template.h"

#include "host/dxf/drawing_file.h"
#include "plugin/cad/entity_list_writer.h"
#include "records/ent_list.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: sheet_generator FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return 1;
    kestrane::UcEntList list;
    kestrane::DrawTitleSheetTemplate(list);
    drafter::Database db;
    kestrane::EntityListWriter(db).DrawList(list);
    const QString error = drafter::SaveDrawing(db, path);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}

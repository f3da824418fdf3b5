// Draws the shipped drawings of the support folder: the cover and title sheets, the review box and the
// stair sample, and for a sheet the picture that its dialog page shows.
//
//     sheet_generator NAME FILE [PICTURE]
#include "cover_sheet_template.h"
#include "review_box_template.h"
#include "sheet_preview.h"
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

// Pairs a name from the command line with the function that fills the list; a new drawing needs an
// entry in kTemplates.
struct Template {
    const char* name;
    void (*draw)(kestrane::UcEntList&);
};

constexpr std::array kTemplates{
    Template{"LKSHEET1", kestrane::DrawCoverSheetTemplate},
    Template{"LKSHEET2", kestrane::DrawTitleSheetTemplate},
    Template{"LKCHECK", kestrane::DrawReviewBoxTemplate},
    Template{"LkStair", kestrane::DrawStairSampleTemplate},
};

// The match heeds case, so LKSTAIR does not find LkStair. The pointer stays valid, as the table
// lives as long as the program.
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
    // Has to exist before the preview is painted, since Qt's fonts depend on it.
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // Words after "--" count, if it is there. Otherwise indexOf gives -1, first is 0 and the words
    // begin at 1, past the program's name.
    const qsizetype first = arguments.indexOf(QStringLiteral("--")) + 1;
    const QStringList words = arguments.mid(first > 0 ? first : 1);
    const Template* drawing = words.size() >= 2 ? FindTemplate(words[0]) : nullptr;
    // Exit code 2 stands for a wrong call, 1 for a folder or file that could not be written.
    if (!drawing || words.size() > 3) {
        std::fprintf(stderr, "usage: sheet_generator NAME FILE [PICTURE]\n");
        return 2;
    }
    const QString path = words[1];
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return 1;
    kestrane::UcEntList list;
    drawing->draw(list);
    drafter::Database db;
    kestrane::EntityListWriter(db).DrawList(list);
    const QString error = drafter::SaveDrawing(db, path);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The drawing is saved by now and stays even when the picture fails.
    if (words.size() == 3 && !kestrane::WriteSheetPreview(db, words[2])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(words[2]));
        return 1;
    }
    return 0;
}

// Generates the shape catalogue: shape_generator shapes.txt CATALOGUE.rsu TABLE.rst USUAL.lst
#include "catalogue_files.h"

#include <QFile>
#include <QSaveFile>

#include <iostream>

namespace {

using namespace kestrane::shapes;

QString ReadFile(const char* path)
{
    QFile file(QFile::decodeName(path));
    // Text mode turns Windows line ends into single line feeds before the text is parsed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(std::string("cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

void WriteFile(const char* path, const QByteArray& bytes)
{
    QSaveFile file(QFile::decodeName(path));
    // QSaveFile replaces the old file only at commit, which is reached only after a full write, so
    // a failure leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(std::string("cannot write ") + path);
}

/// As the picker shows them: family by family, and group 0, the odd ones, last in each.
auto GetPickerOrder(const Shape& shape)
{
    // False sorts before true, so G21 comes before G01, and both before H11, whose family is later
    // in the string.
    return std::tuple(QStringView(u"GHCDARBSM").indexOf(shape.code[0]), shape.code[1] == u'0', shape.code);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 5)
            throw std::runtime_error("usage: shape_generator shapes.txt CATALOGUE.rsu TABLE.rst USUAL.lst");
        std::vector<Shape> shapes = ParseShapes(ReadFile(argv[1]));
        // Sorted before anything is written, so that the three files share one order.
        std::ranges::sort(shapes, {}, GetPickerOrder);
        WriteFile(argv[2], WriteCatalogue(shapes));
        WriteFile(argv[3], WriteBtlTable(shapes));
        WriteFile(argv[4], WriteUsualList(shapes));
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}

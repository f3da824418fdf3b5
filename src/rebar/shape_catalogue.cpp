/*
 * Holds the shapes of one catalogue file and answers questions about their codes. The set code has
 * to be chosen first: it decides the file names, the header that Load accepts and whether records
 * carry a sub digit. Load keeps the shapes in file order beside an index from code to position,
 * which the lookups by code use. The table from LoadBtlTable links built-in and catalogue codes;
 * until it is loaded, lookups fall back on the code itself or on the coupler rules.
 */
#include "rebar/shape_catalogue.h"

#include "base/text_file.h"
#include "geometry/polyline.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "rebar/shape_archive.h"
#include "records/archive.h"

namespace kestrane {
namespace {

// Indexed by the set code. Sets 2 and 5 have the same text and so share their files.
constexpr QStringView kSetTexts[] = {u"Pu", u"Lk", u"Qn", u"Wm", u"Zt", u"Qn"};

/// Of a coupler shape that no built-in shape leads to.
int GetCouplerBaseShape(int code)
{
    constexpr int kLastSquareL = 16;
    constexpr int kLastCrank = 11;
    const int number = code % 100;
    // The second digit picks the rule and the last two are the number; the third is ignored. 52105
    // has the digit 2 and the number 5, which gives kShapeL, and 52017 gives kShapeAngledL.
    switch (code % kCodesPerFamily / 1000) {
    case 1:
        return kShapeStraight;
    case 2:
        return number <= kLastSquareL ? kShapeL : kShapeAngledL;
    case 4:
        return number <= kLastCrank ? kShapeAngledZ : kShapeNone;
    default:
        return kShapeNone;
    }
}

} // namespace

XShapeCodeDB::XShapeCodeDB() : XShapeCodeDB(GetDataFolder() + u"/support"_s) {}

QString XShapeCodeDB::GetSetText() const
{
    return setCode_ >= 0 && setCode_ < std::ssize(kSetTexts) ? kSetTexts[setCode_].toString() : QString();
}

QString XShapeCodeDB::GetCatalogueFilePath() const
{
    return u"%1/LkShape%2.rsu"_s.arg(supportFolder_, GetSetText());
}

QString XShapeCodeDB::GetBtlFilePath() const
{
    return u"%1/BTLShape%2.rst"_s.arg(supportFolder_, GetSetText());
}

QString XShapeCodeDB::GetShippedUsualListPath() const
{
    return u"%1/LkShape%2.lst"_s.arg(supportFolder_, GetSetText());
}

QString XShapeCodeDB::GetUserUsualListPath() const
{
    return u"%1/LkShape%2.usr"_s.arg(GetConfigFolder(), GetSetText());
}

bool XShapeCodeDB::Load(const QString& path)
{
    // A path replaces only the file name; the expected header and the record layout still follow
    // the current set.
    ArchiveReader archive = ArchiveReader::FromFile(path.isEmpty() ? GetCatalogueFilePath() : path);
    if (!archive.ReadHeader(HasSubDigits() ? QStringView(u"MbqRebarXCode") : QStringView(u"XShapeCode")))
        return false;
    Clear();
    for (int left = archive.ReadCount(); left > 0; --left) {
        std::optional<XShapeCode> shape = LoadShapeRecord(archive, HasSubDigits());
        if (!shape)
            break;
        // The first record of a code wins; later ones stay in the list but are not found by code.
        // The index holds positions because the vector moves its shapes as it grows.
        indexByCode_.try_emplace(shape->GetCodeNumber(), shapes_.size());
        shapes_.push_back(std::move(*shape));
    }
    // Records without a proper code share kShapeNone, which must not lead to one of them.
    indexByCode_.erase(kShapeNone);
    return archive.IsOk();
}

void XShapeCodeDB::Clear()
{
    shapes_.clear();
    indexByCode_.clear();
}

bool XShapeCodeDB::LoadBtlTable()
{
    // A failed load leaves the table empty, so the next call tries again.
    if (!btlTable_)
        btlTable_ = BtlShapeTable::Load(GetBtlFilePath());
    return btlTable_.has_value();
}

const XShapeCode* XShapeCodeDB::FindShape(char16_t letter, int group, int number, int subDigit) const
{
    const auto found = std::ranges::find_if(
        shapes_, [&](const XShapeCode& shape) { return shape.MatchesCode(letter, group, number, subDigit); });
    return found == shapes_.end() ? nullptr : &*found;
}

const XShapeCode* XShapeCodeDB::FindByCode(int code) const
{
    // The second search clears the hundreds digit: 52105 is looked up as 52005. The first record
    // speaks for the whole file on whether there are sub digits.
    auto found = indexByCode_.find(code);
    // A record without a sub digit answers to any.
    if (found == indexByCode_.end() && !shapes_.empty() && !shapes_.front().HasSubDigit())
        found = indexByCode_.find(code - code % 1000 + code % 100);
    return found == indexByCode_.end() ? nullptr : &shapes_[found->second];
}

const XShapeCode* XShapeCodeDB::FindPicturedShape(int code) const
{
    const BtlShapeEntry* entry = btlTable_ ? btlTable_->FindByBaseCode(code, 0) : nullptr;
    return FindByCode(entry ? entry->catalogueCode : code);
}

bool XShapeCodeDB::ReloadShape(XShapeCode& shape) const
{
    const XShapeCode* found = FindByCode(shape.GetCodeNumber());
    if (found)
        shape = *found;
    return found != nullptr;
}

UcPoint XShapeCodeDB::GetShapePictureSize(int code) const
{
    const XShapeCode* shape = FindByCode(code);
    if (!shape || shape->picture.outline.points.IsEmpty())
        return {};
    // The bulges are passed along because an arc can reach beyond its end points.
    const Extents box = GetPolylineExtents(shape->picture.outline.points, shape->picture.outline.bulges);
    return {box.Width(), box.Height()};
}

int XShapeCodeDB::GetBaseShapeCode(int code) const
{
    if (const BtlShapeEntry* entry = btlTable_ ? btlTable_->FindByCatalogueCode(code) : nullptr)
        return entry->baseShapeCode;
    return IsShapeFamilyC(code) ? GetCouplerBaseShape(code) : kShapeNone;
}

bool XShapeCodeDB::IsBentBaseShape(int code) const
{
    constexpr int kUShapes[] = {kShapeU, kShapeTwoLegs, kShapeAngledUBar, kShapeUBar, kShapeUnequalUBar};
    // A catalogue code is judged by its base, a built-in one by itself.
    return std::ranges::count(kUShapes, IsCatalogueShapeCode(code) ? GetBaseShapeCode(code) : code) > 0;
}

std::optional<std::vector<int>> ReadUsualList(const QString& path)
{
    UcTextFile file;
    if (!file.OpenRead(path))
        return std::nullopt;
    std::vector<int> codes;
    while (const TextToken token = file.ReadToken(';')) {
        // Text that is no catalogue code gives 0 and is skipped.
        if (const int code = ShapeCodeFromText(token.text.trimmed()))
            codes.push_back(code);
    }
    return codes;
}

bool WriteUsualList(const QString& path, std::span<const int> codes)
{
    QString text;
    // A code without a catalogue text leaves an empty line.
    for (const int code : codes)
        text += ShapeCodeToText(code) + u'\n';
    return WriteTextFile(path, text);
}

} // namespace kestrane

/*
 * Fills, describes and stores one balcony wall type. `Write` and `Read` pass the fields through a
 * typed buffer in the same fixed order, so a change to one needs the same change in the other.
 * `kBars` drives the bar loops of grading, writing and reading, which makes its order part of the
 * stored form.
 */
#include "schedule/balcony_type.h"

#include "platform/strings.h"
#include "rebar/bar_storage.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

constexpr int kRecordVersion = 1;
constexpr int kUsualPartHeight = 400;
constexpr int kUsualThickness = 200;
constexpr int kUsualSpacing = 200;
constexpr UcBarSize kUsualBar{kGradeAuto, 13};
constexpr UcBarSize kUsualHorizontalBar{kGradeAuto, 10};
constexpr std::array kBars = {&MbBalconyType::bar1, &MbBalconyType::bar2, &MbBalconyType::bar3,
                              &MbBalconyType::bar4, &MbBalconyType::bar5};

} // namespace

void MbBalconyType::InitDefaults(const QString& newMark, const QString& newNote)
{
    mark = newMark.trimmed();
    note = newNote;
    upperValue = lowerValue = kUsualPartHeight;
    wallThickness = kUsualThickness;
    faceCode = kBothFaces;
    bar1 = bar3 = bar4 = bar5 = kUsualBar;
    bar2 = kUsualHorizontalBar;
    spacing1 = spacing2 = kUsualSpacing;
    count3 = count4 = 2;
    count5 = 4;
}

void MbBalconyType::AssignGrades(const StdSettingsDB& settings, MemberKind kind, int floor)
{
    for (const auto bar : kBars)
        settings.AssignSteelGrade(this->*bar, kind, floor);
}

QString MbBalconyType::GetFaceText(const StdSettingsDB& settings) const
{
    const BalconyPartLetters letters = settings.GetBalconyPartLetters({u"보"_s, u"역보"_s});
    QStringList parts;
    // Code 11 gives both parts, the lower one first; 10 gives the upturn alone, 1 the beam alone
    // and 0 an empty text.
    if (HasLowerFace())
        parts.append(letters.beam + u':' + QString::number(lowerValue));
    if (HasUpperFace())
        parts.append(letters.upturn + u':' + QString::number(upperValue));
    return parts.join(u" / "_s);
}

void MbBalconyType::Write(UcTypedBuffer& out) const
{
    out.Write(kRecordVersion, GetKeyText(), upperValue, lowerValue, wallThickness, faceCode, doubleType);
    for (const auto bar : kBars)
        WriteBarSize(out, this->*bar);
    out.Write(spacing1, spacing2, count3, count4, count5, note);
}

bool MbBalconyType::Read(TypedReader& in)
{
    // Takes the version item only to move the cursor on to the key text.
    in.ReadInt();
    SetKeyText(in.ReadString());
    in.Read(upperValue, lowerValue, wallThickness, faceCode, doubleType);
    for (const auto bar : kBars)
        this->*bar = ReadBarSize(in);
    in.Read(spacing1, spacing2, count3, count4, count5, note);
    // Asked once at the end, so the fields have been overwritten even when this is false.
    return in.IsOk();
}

} // namespace kestrane

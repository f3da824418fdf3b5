/// A row of the balcony schedule: a low wall that stands on the slab, hangs from it, or both. Millimetres.
#pragma once

#include "rebar/bar_size.h"
#include "schedule/type_list.h"

namespace kestrane {

class StdSettingsDB;

struct MbBalconyType : MbType {
    static constexpr UcBarSize kUnsetBar{-1, -1};
    static constexpr int kBothFaces = 11;

    /// The height of the upturned part, and the depth of the beam part.
    int upperValue = 0;
    int lowerValue = 0;
    int wallThickness = 0;
    /// Tens: there is an upper part. Units: there is a lower one.
    int faceCode = kBothFaces;
    /// Two layers of bars, else one.
    bool doubleType = true;
    /// The wall's vertical bars.
    UcBarSize bar1 = kUnsetBar;
    int spacing1 = 0;
    /// Its horizontal bars.
    UcBarSize bar2 = kUnsetBar;
    int spacing2 = 0;
    /// The upper, lower and middle reinforcement.
    UcBarSize bar3 = kUnsetBar;
    UcBarSize bar4 = kUnsetBar;
    UcBarSize bar5 = kUnsetBar;
    int count3 = 0;
    int count4 = 0;
    int count5 = 0;
    QString note;

    void InitDefaults(const QString& newMark, const QString& newNote = {});
    void AssignGrades(const StdSettingsDB& settings, MemberKind kind, int floor);

    bool HasUpperFace() const { return faceCode >= 10; }
    bool HasLowerFace() const { return faceCode % 10 > 0; }
    /// "보:400 / 역보:400", in the building's words.
    QString GetFaceText(const StdSettingsDB& settings) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

using MbBalconyList = MbTypeList<MbBalconyType>;

} // namespace kestrane

/*
 * Moves one bar end between its record and a set of controls, for a single girder or for several
 * edited at once. Load fills the controls and decides which can be used, and Apply writes them
 * back into the record. Both rest on the sign of the stored hook, where negative means the
 * standard length, and on kMixedValue, which marks a field whose values differ between girders.
 */
#include "members/girder/ui/girder_bar_end_editor.h"

#include "base/mixed_value.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <cstdlib>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kAutoLength = u"Auto"_s;

const QStringList& EndKindNames()
{
    // The order must match the values of GirderEndMode, since the list index is cast to the kind
    // and back.
    static const QStringList names{u"직선정착"_s, u"후크정착"_s, u"Hook 이격"_s};
    return names;
}

QByteArray NameOf(const QString& prefix, const char* part)
{
    return (prefix + QLatin1String(part)).toLatin1();
}

// The kind is compared as a number because a merged record can hold kMixedValue in it, which is no
// real kind.
int KindOf(const RbGirderEndAnchorage& end)
{
    return static_cast<int>(end.kind);
}

} // namespace

QString GetHookLengthText(RbGirderEndAnchorage& end, int standardHook)
{
    // This writes to the record even when the end is straight and no text results. With a standard
    // of 150 a stored -120 becomes -150 and shows as 150, while a user's 200 stays. The mixed
    // marker is left alone whatever its sign.
    if (end.hook < 0 && end.hook != kMixedValue)
        end.hook = -standardHook;
    if (end.kind == GirderEndMode::StraightAnchorage || end.hook == kMixedValue)
        return {};
    return QString::number(std::abs(end.hook));
}

QString GetEndLengthText(const RbGirderEndAnchorage& end, bool multiEdit)
{
    const int value = end.kind == GirderEndMode::HookClearance ? end.clearance : end.length;
    if (KindOf(end) == kMixedValue || value == kMixedValue)
        return {};
    return multiEdit && value == 0 ? kAutoLength : QString::number(value);
}

GirderBarEndEditor::GirderBarEndEditor(const QString& prefix)
    : kind(MakeList(NameOf(prefix, "Kind").constData(), EndKindNames())),
      length(MakeEdit(NameOf(prefix, "Length").constData(), 6)), hook(MakeEdit(NameOf(prefix, "Hook").constData(), 5)),
      userHook(MakeCheck(NameOf(prefix, "UserHook").constData(), QString()))
{
    userHook->setToolTip(u"사용자 지정"_s);
    // Whole millimetres; an empty field, or "Auto" of several girders, keeps what each holds.
    MarkNumberField(length, MayBeEmpty(Whole(number_rules::kNotNegative)), {kAutoLength});
    MarkNumberField(hook, MayBeEmpty(Whole(number_rules::kNotNegative)));
}

void GirderBarEndEditor::Load(RbGirderEndAnchorage& end, int standardHook, bool multiEdit, bool enabled)
{
    const int kindValue = KindOf(end);
    kind->setCurrentIndex(kindValue == kMixedValue ? -1 : kindValue);
    kind->setEnabled(enabled);
    const bool kindKnown = kindValue != kMixedValue;
    SetCtrlText(length, kindKnown ? GetEndLengthText(end, multiEdit) : QString());
    length->setEnabled(enabled && kindKnown);

    const bool hooked = kindKnown && end.kind != GirderEndMode::StraightAnchorage;
    // For several girders the text function is not called, so their stored hooks are not brought
    // to this standard.
    SetCtrlText(hook, multiEdit ? QString() : GetHookLengthText(end, standardHook));
    SetCtrlCheck(userHook, !multiEdit && end.hook >= 0 ? Qt::Checked : Qt::Unchecked);
    userHook->setEnabled(enabled && !multiEdit && hooked);
    hook->setEnabled(enabled && !multiEdit);
    // The hook can be typed only as a user value; a negative one follows the standard and is just
    // shown.
    hook->setReadOnly(multiEdit || !hooked || end.hook < 0);
}

void GirderBarEndEditor::Apply(RbGirderEndAnchorage& end, bool multiEdit, const DefaultLength& defaultLength) const
{
    // The typed length belongs to the kind the record still has, so it is stored before the kind
    // changes.
    if (const std::optional<int> value = ReadWholeField(length)) {
        if (end.kind == GirderEndMode::HookClearance)
            end.clearance = *value;
        else
            end.length = *value;
    }
    if (end.kind != GirderEndMode::StraightAnchorage && KindOf(end) != kMixedValue) {
        // The typed number takes the sign already stored. For a single girder the check then
        // decides it: 200 is stored as 200 when checked and as -200 when not.
        if (const std::optional<int> value = ReadWholeField(hook))
            end.hook = end.hook < 0 ? -std::abs(*value) : std::abs(*value);
        if (!multiEdit)
            end.hook = userHook->isChecked() ? std::abs(end.hook) : -std::abs(end.hook);
    }
    const std::optional<int> chosen = GetChosenKind();
    // A new kind replaces even a length typed just now. For several girders it becomes 0, shown as
    // "Auto". An unchanged kind leaves the length alone.
    if (chosen && *chosen != KindOf(end)) {
        end.kind = static_cast<GirderEndMode>(*chosen);
        end.length = multiEdit ? 0 : defaultLength(end.kind);
    }
}

std::optional<int> GirderBarEndEditor::GetChosenKind() const
{
    return kind->currentIndex() < 0 ? std::nullopt : std::optional(kind->currentIndex());
}

} // namespace kestrane

/*
 * Copies each bar's length and extra from the settings into a separate set and back, so edits
 * reach the settings only on saving.
 */
#include "settings/deck_bar_set.h"

#include "settings/std_settings_db.h"

namespace kestrane {

DeckBarSet DeckBarSet::LoadFromSettings(const StdSettingsDB& settings)
{
    DeckBarSet set;
    // Counts from 1 as DeckBar does; Index takes the one off, so bar 8 uses slot 7.
    for (int i = 1; i <= kDeckBarCount; ++i) {
        const auto bar = static_cast<DeckBar>(i);
        set.Length(bar) = settings.GetDeckLength(bar);
        set.Extra(bar) = settings.GetDeckExtra(bar);
    }
    return set;
}

void DeckBarSet::SaveToSettings(StdSettingsDB& settings) const
{
    for (int i = 1; i <= kDeckBarCount; ++i) {
        const auto bar = static_cast<DeckBar>(i);
        settings.SetDeckLength(bar, lengths[Index(bar)]);
        settings.SetDeckExtra(bar, extras[Index(bar)]);
    }
}

} // namespace kestrane

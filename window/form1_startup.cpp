// Start-up: the window is sized for the screen and every saved setting is
// applied in its order.
#include "core/unix_time.h"

#include "settings/more_places_section.h"
#include "settings/settings_keys.h"
#include "settings/zone_rules_section.h"

#include "window/form1.h"
#include "window/window_sizes.h"

namespace zorvane {

void TForm1::FormCreate()
{
    try {
        state_.sizeExtra = SizeExtraFor(view_.DotsPerInchX());
        state_.redrawClock = false;
        view_.SetClientSize(ClockOnlySize(state_.sizeExtra)); // the panel fills it

        const SettingsFile file(state_.settingsPaths.read);
        std::vector<std::int32_t> storedPlaces;
        const SavedSettings saved = ReadSettings(file, [this, &storedPlaces](const ProfileReader& profile) {
            try {
                LoadZoneTable(profile, state_.zones, view_);
            } catch (const ListIndexError& e) {
                // The zones that fit are loaded; start-up carries on, so the
                // close does not overwrite the other settings with defaults.
                ShowError(e);
            }
            ReadZoneRules(profile, state_.zones);
            state_.places.loadedEntries = LoadedZoneEntries(profile);
            storedPlaces = ReadMorePlaces(profile);
        });

        ReadFace(file);
        onDisk_ = saved;
        ApplyFace();
        if (state_.face.size != kDesignSize)
            view_.SetClientSize(ClockOnly());
        PlaceOnScreen(saved.left + placeShift_.right, saved.top + placeShift_.down);
        SetOnTop(saved.onTop);
        state_.area = saved.area;
        LoadPlaces(storedPlaces);
        if (!state_.places.rows.empty()) {
            // The title bar below sets the height; the rows' texts come last.
            TellPlaces();
            view_.SetClientSize(ClockOnly());
        }
        SetPanelColor(saved.background);
        SetFaceTextColor(saved.text);
        state_.appearanceStyle = saved.appearance;
        if (IsLook(state_.appearanceStyle))
            ApplyLook(state_.appearanceStyle); // any other value keeps the design bevels
        else if (state_.face.size != kDesignSize)
            ApplyBevels(kDesignLook);
        SetTitleBar(saved.titleBar);
        state_.utcTime = utcNow_();

        // An index outside the table shows UTC with no name; it is saved
        // back as it was.
        const bool inTable = state_.area >= 0 && state_.area < kZoneSlots;
        if (inTable)
            TakeZoneOffset(static_cast<std::size_t>(state_.area), UnixSecondsOf(state_.utcTime));
        state_.zoneName = inTable ? state_.zones.names[static_cast<std::size_t>(state_.area)] : std::string();
        ShowZoneName();
        ShowLocalTime();
        TickPlaces();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

} // namespace zorvane

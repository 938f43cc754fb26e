/*
 * Makes the places from tables compiled into the program and adds display names from the registry.
 * Each call of Places() parses the tables anew, maps every zone id to a Windows key name and asks
 * the given function for that key's display name. A place without a mapping or a name stays in the
 * list.
 */
#include "zones/windows_places.h"

#include <windows.h>

#include <utility>

#include "platform/utf16_win32.h"

#include "zones/tzdata_places.h"
#include "zones/windows_zone_names.h"

namespace zorvane {

namespace {

#include "generated/place_tables.inc"

constexpr wchar_t kZonesKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones\\";
// Display names are short ("(UTC+01:00) Amsterdam, ..."); a longer one is
// not read rather than cut.
constexpr DWORD kMostDisplayChars = 256;

class BuiltInCatalog : public PlaceCatalog {
public:
    explicit BuiltInCatalog(ZoneDisplayName displayName) : displayName_(std::move(displayName)) {}

    std::optional<std::vector<Place>> Places() const override
    {
        std::optional<std::vector<Place>> places = ParsePlaceTables(kZone1970Tab, kIso3166Tab);
        if (places && displayName_)
            for (Place& place : *places)
                if (const std::optional<std::string_view> key = WindowsZoneName(place.zoneId))
                    place.systemName = displayName_(*key).value_or("");
        return places;
    }

private:
    ZoneDisplayName displayName_;
};

} // namespace

std::optional<std::string> RegistryZoneDisplayName(std::string_view keyName)
{
    const std::wstring key = kZonesKey + Widen(keyName);
    wchar_t text[kMostDisplayChars] = L"";
    // RegGetValueW takes the size in bytes, not characters, and counts the terminating null, so
    // 255 characters fit. A longer value makes the call fail, and no name is returned.
    DWORD bytes = sizeof(text);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Display", RRF_RT_REG_SZ, nullptr, text, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return Narrow(text);
}

std::unique_ptr<PlaceCatalog> WindowsPlaces(ZoneDisplayName displayName)
{
    return std::make_unique<BuiltInCatalog>(std::move(displayName));
}

} // namespace zorvane

// The registry's zones, which Windows Update keeps current. An IANA id is
// mapped to its Windows zone by CLDR's table; the zone's rules for a year
// give the offset in force and that year's two changes of the clocks. The
// ...Ex conversions are left alone: Wine 8 aborts on them.
#include "zones/system_zone_rules_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/utf16_win32.h"

#include "zones/system_zone_rules.h"
#include "zones/windows_zone_names.h"

namespace zorvane {

namespace {

using Ticks = std::int64_t; // FILETIME's count of 100 ns since 1601-01-01

constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kUnixEpochSeconds = 11'644'473'600; // 1970-01-01 counted from 1601-01-01
// Instants as far as FILETIME counts them, with room for the next year's rules.
constexpr UnixSeconds kFirstInstant = -kUnixEpochSeconds;
constexpr UnixSeconds kLastInstant = 900'000'000'000; // in the year 30489
constexpr int kFirstYear = 1601;                      // FILETIME's first
constexpr int kLastYear = 30826;                      // SYSTEMTIME's last but one, so that the next year has rules too
constexpr WORD kLastWeek = 5;                         // a change in the "fifth" week falls in the month's last
constexpr int kDaysPerWeek = 7;
constexpr DWORD kMostZones = 4096; // Windows has about 140

using EnumZonesPointer = DWORD(WINAPI*)(DWORD, PDYNAMIC_TIME_ZONE_INFORMATION);

Ticks ToTicks(const FILETIME& f)
{
    return static_cast<Ticks>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
}

std::optional<Ticks> ToTicks(const SYSTEMTIME& s)
{
    FILETIME f;
    if (!SystemTimeToFileTime(&s, &f))
        return std::nullopt;
    return ToTicks(f);
}

std::optional<SYSTEMTIME> ToSystemTime(Ticks t)
{
    if (t < 0)
        return std::nullopt;
    const auto u = static_cast<std::uint64_t>(t);
    const FILETIME f{static_cast<DWORD>(u & 0xFFFFFFFFu), static_cast<DWORD>(u >> 32)};
    SYSTEMTIME s;
    if (!FileTimeToSystemTime(&f, &s))
        return std::nullopt;
    return s;
}

Ticks FromUnix(UnixSeconds t)
{
    return (t + kUnixEpochSeconds) * kTicksPerSecond;
}

// The first whole second at or after the tick: a change at 23:59:59.999
// shows from the next second on.
UnixSeconds ToUnixCeil(Ticks t)
{
    const Ticks seconds = t / kTicksPerSecond + (t % kTicksPerSecond > 0 ? 1 : 0);
    return seconds - kUnixEpochSeconds;
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The local wall-clock time at which a change named by the rule happens in
// the year, counted as FILETIME counts UTC. A rule without a year is the
// wDay-th wDayOfWeek of its month (the fifth: the last); one with a year
// is that date.
std::optional<Ticks> ChangeWallClock(const SYSTEMTIME& rule, int year)
{
    if (rule.wMonth < 1 || rule.wMonth > 12)
        return std::nullopt;
    SYSTEMTIME at = rule;
    if (rule.wYear == 0) {
        if (rule.wDay < 1 || rule.wDay > kLastWeek || rule.wDayOfWeek >= kDaysPerWeek)
            return std::nullopt;
        SYSTEMTIME first{};
        first.wYear = static_cast<WORD>(year);
        first.wMonth = rule.wMonth;
        first.wDay = 1;
        const auto firstTicks = ToTicks(first);
        const auto named = firstTicks ? ToSystemTime(*firstTicks) : std::nullopt; // gives its weekday
        if (!named)
            return std::nullopt;
        int day = 1 + (rule.wDayOfWeek - named->wDayOfWeek + kDaysPerWeek) % kDaysPerWeek +
                  (rule.wDay - 1) * kDaysPerWeek;
        while (day > DaysInMonth(year, rule.wMonth))
            day -= kDaysPerWeek;
        at.wYear = static_cast<WORD>(year);
        at.wDay = static_cast<WORD>(day);
        at.wDayOfWeek = 0; // SystemTimeToFileTime ignores it
    }
    return ToTicks(at);
}

class Registry final : public ZoneRules {
public:
    explicit Registry(EnumZonesFunction enumZones) : enumZones_(std::move(enumZones)) {}

    std::optional<RuleOffset> OffsetAt(std::string_view zoneId, UnixSeconds at) const override
    {
        const auto name = WindowsZoneName(zoneId);
        if (!name || !enumZones_ || at < kFirstInstant || at > kLastInstant)
            return std::nullopt;
        auto zone = Zone(Widen(*name));
        if (!zone)
            return std::nullopt;
        const auto offset = MinutesEast(*zone, at);
        if (!offset)
            return std::nullopt;
        return RuleOffset{*offset, NextChange(*zone, at)};
    }

private:
    // The system's zone of that key name, read afresh from the registry,
    // which Windows Update keeps current. Each zone enumerated costs a few
    // milliseconds under Wine, so a zone's index is kept once found, and a
    // zone is first looked for by halves: the registry gives keys in the
    // order of their names without case. Where it does not, the search by
    // halves misses and every zone is read.
    std::optional<DYNAMIC_TIME_ZONE_INFORMATION> Zone(const std::wstring& keyName) const
    {
        DYNAMIC_TIME_ZONE_INFORMATION zone{};
        if (const auto known = indexOf_.find(keyName); known != indexOf_.end()) {
            if (enumZones_(known->second, &zone) == ERROR_SUCCESS &&
                CompareNames(zone.TimeZoneKeyName, keyName) == CSTR_EQUAL)
                return zone;
        }
        std::optional<DWORD> index = IndexByHalves(keyName);
        for (DWORD i = 0; !index && enumZones_(i, &zone) == ERROR_SUCCESS; ++i) {
            if (CompareNames(zone.TimeZoneKeyName, keyName) == CSTR_EQUAL)
                index = i;
        }
        if (!index || enumZones_(*index, &zone) != ERROR_SUCCESS)
            return std::nullopt;
        indexOf_[keyName] = *index;
        return zone;
    }

    // An index past the last zone counts as after every name.
    std::optional<DWORD> IndexByHalves(const std::wstring& keyName) const
    {
        DWORD low = 0;
        DWORD high = kMostZones;
        while (low < high) {
            const DWORD middle = low + (high - low) / 2;
            DYNAMIC_TIME_ZONE_INFORMATION zone{};
            const int order = enumZones_(middle, &zone) == ERROR_SUCCESS ? CompareNames(zone.TimeZoneKeyName, keyName)
                                                                         : CSTR_GREATER_THAN;
            if (order == CSTR_EQUAL)
                return middle;
            if (order == CSTR_LESS_THAN)
                low = middle + 1;
            else
                high = middle;
        }
        return std::nullopt;
    }

    // Registry key names are compared without case, as the registry does.
    static int CompareNames(const wchar_t* a, const std::wstring& b)
    {
        return CompareStringOrdinal(a, -1, b.c_str(), -1, TRUE);
    }

    static std::optional<TIME_ZONE_INFORMATION> YearRules(DYNAMIC_TIME_ZONE_INFORMATION& zone, int year)
    {
        if (year < kFirstYear || year > kLastYear + 1)
            return std::nullopt;
        TIME_ZONE_INFORMATION rules{};
        if (!GetTimeZoneInformationForYear(static_cast<USHORT>(year), &zone, &rules))
            return std::nullopt;
        return rules;
    }

    // The offset in force at the instant. Windows reads a year's rules
    // for the year of the local standard time, which near New Year is not
    // the UTC one.
    static std::optional<int> MinutesEast(DYNAMIC_TIME_ZONE_INFORMATION& zone, UnixSeconds at)
    {
        const Ticks ticks = FromUnix(at);
        const auto utc = ToSystemTime(ticks);
        if (!utc || utc->wYear > kLastYear)
            return std::nullopt;
        auto rules = YearRules(zone, utc->wYear);
        if (!rules)
            return std::nullopt;
        const auto standard = ToSystemTime(ticks - rules->Bias * kTicksPerMinute);
        if (!standard)
            return std::nullopt;
        if (standard->wYear != utc->wYear && !(rules = YearRules(zone, standard->wYear)))
            return std::nullopt;
        SYSTEMTIME local;
        if (!SystemTimeToTzSpecificLocalTime(&*rules, &*utc, &local))
            return std::nullopt;
        const auto localTicks = ToTicks(local);
        if (!localTicks)
            return std::nullopt;
        return static_cast<int>((*localTicks - ticks) / kTicksPerMinute);
    }

    // The year's changes in UTC: to daylight time (named in standard time)
    // and back (named in daylight time), and New Year in standard time,
    // where a year's rules can give the zone a new standard offset.
    static std::vector<Ticks> YearChanges(DYNAMIC_TIME_ZONE_INFORMATION& zone, int year)
    {
        std::vector<Ticks> changes;
        const auto rules = YearRules(zone, year);
        if (!rules)
            return changes;
        SYSTEMTIME newYear{};
        newYear.wYear = static_cast<WORD>(year);
        newYear.wMonth = 1;
        newYear.wDay = 1;
        if (const auto t = ToTicks(newYear))
            changes.push_back(*t + rules->Bias * kTicksPerMinute);
        if (rules->StandardDate.wMonth == 0 || rules->DaylightDate.wMonth == 0)
            return changes; // no daylight time that year
        if (const auto t = ChangeWallClock(rules->DaylightDate, year))
            changes.push_back(*t + (rules->Bias + rules->StandardBias) * kTicksPerMinute);
        if (const auto t = ChangeWallClock(rules->StandardDate, year))
            changes.push_back(*t + (rules->Bias + rules->DaylightBias) * kTicksPerMinute);
        return changes;
    }

    // The first of the changes of the instant's year, or else of the next
    // year, after which the clocks show another offset than just before.
    static std::optional<UnixSeconds> NextChange(DYNAMIC_TIME_ZONE_INFORMATION& zone, UnixSeconds at)
    {
        const auto utc = ToSystemTime(FromUnix(at));
        if (!utc)
            return std::nullopt;
        std::vector<UnixSeconds> candidates;
        for (const int year : {utc->wYear + 0, utc->wYear + 1}) {
            for (const Ticks t : YearChanges(zone, year)) {
                const UnixSeconds second = ToUnixCeil(t);
                if (second > at)
                    candidates.push_back(second);
            }
        }
        std::sort(candidates.begin(), candidates.end());
        for (const UnixSeconds c : candidates) {
            const auto before = MinutesEast(zone, c - 1);
            const auto after = MinutesEast(zone, c);
            if (before && after && *before != *after)
                return c;
        }
        return std::nullopt;
    }

    EnumZonesFunction enumZones_;
    mutable std::map<std::wstring, DWORD> indexOf_; // where each zone asked was found
};

} // namespace

std::unique_ptr<ZoneRules> RegistryZoneRules(EnumZonesFunction enumZones)
{
    return std::make_unique<Registry>(std::move(enumZones));
}

EnumZonesFunction SystemZoneEnumeration()
{
    // Looked up rather than imported, so that the program still starts on
    // a Windows before 8, which has none. The handle is kept: the process
    // uses the DLL throughout anyway.
    HMODULE advapi = LoadLibraryExW(L"advapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!advapi)
        return {};
    const auto found = reinterpret_cast<EnumZonesPointer>(
        reinterpret_cast<void (*)()>(GetProcAddress(advapi, "EnumDynamicTimeZoneInformation")));
    if (!found)
        return {};
    return found;
}

std::unique_ptr<ZoneRules> SystemZoneRules()
{
    return RegistryZoneRules(SystemZoneEnumeration());
}

} // namespace zorvane

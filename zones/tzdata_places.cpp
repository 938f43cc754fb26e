/*
 * Turns a zone table and a country table, both tab-separated text, into places. ReadTable loads a
 * file whole, DataLines and Split cut it into views, and ParsePlaceTables joins each zone line to
 * the names that CountryNames has gathered. The views point into the table's text, which must
 * outlive them; what a Place keeps is copied. The catalog does this on the first call of Places()
 * and answers later calls from the stored result.
 */
#include "zones/tzdata_places.h"

#include <fstream>
#include <map>
#include <optional>

#include "core/text.h"
#include "core/zone_id.h"

namespace zorvane {

namespace {

constexpr std::size_t kLongestLine = 1024;     // the real tables' lines are under 200 bytes
constexpr std::size_t kLargestTable = 1 << 20; // the real ones are under 20 KB
constexpr std::size_t kCodeLength = 2;
constexpr char kColumnBreak = '\t';

// The lines that carry data: no comment, no overlong or non-UTF-8 line.
std::vector<std::string_view> DataLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#' && line.size() <= kLongestLine && IsValidUtf8(line))
            lines.push_back(line);
    }
    return lines;
}

// Empty parts are kept, so columns hold their positions: "a,,b" gives "a", "" and "b". Even an
// empty line gives one part, so the first element can always be read.
std::vector<std::string_view> Split(std::string_view line, char by)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(by, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool IsCountryCode(std::string_view code)
{
    return code.size() == kCodeLength && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

std::map<std::string, std::string, std::less<>> CountryNames(std::string_view iso3166Tab)
{
    std::map<std::string, std::string, std::less<>> names;
    for (const std::string_view line : DataLines(iso3166Tab)) {
        const std::vector<std::string_view> columns = Split(line, kColumnBreak);
        // The count is tested before the columns are read. emplace keeps the first name if a code
        // comes twice.
        if (columns.size() >= 2 && IsCountryCode(columns[0]) && !columns[1].empty())
            names.emplace(columns[0], columns[1]);
    }
    return names;
}

// "America/Argentina/Buenos_Aires" is Buenos Aires.
std::string CityOf(std::string_view zoneId)
{
    std::string city(zoneId.substr(zoneId.rfind('/') + 1)); // npos + 1 == 0
    for (char& c : city)
        if (c == '_')
            c = ' ';
    return city;
}

std::optional<std::string> ReadTable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The one byte beyond the limit tells a table of exactly 1,048,576 bytes, which is accepted,
    // from a larger one, which fills the buffer and is refused.
    std::string text(kLargestTable + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the stream's fail and end flags, so only bad() tells a
    // real read error here.
    if (in.bad() || static_cast<std::size_t>(in.gcount()) > kLargestTable)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

class TzdataCatalog : public PlaceCatalog {
public:
    explicit TzdataCatalog(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::vector<Place>> Places() const override
    {
        if (!read_) {
            // Set whatever the outcome, so a failed read is kept too and the folder is not tried
            // again by this object.
            read_ = true;
            places_ = ReadPlaces();
        }
        return places_;
    }

private:
    std::optional<std::vector<Place>> ReadPlaces() const
    {
        std::optional<std::string> zones = ReadTable(folder_ + "/zone1970.tab");
        // The older table stands in only when the newer cannot be read, not when it holds no
        // usable line.
        if (!zones)
            zones = ReadTable(folder_ + "/zone.tab");
        const std::optional<std::string> countries = ReadTable(folder_ + "/iso3166.tab");
        if (!zones || !countries)
            return std::nullopt;
        std::vector<Place> places = ParsePlaceTables(*zones, *countries);
        if (places.empty())
            return std::nullopt;
        return places;
    }

    std::string folder_;
    mutable bool read_ = false;
    mutable std::optional<std::vector<Place>> places_;
};

} // namespace

std::vector<Place> ParsePlaceTables(std::string_view zoneTab, std::string_view iso3166Tab)
{
    const auto names = CountryNames(iso3166Tab);
    std::vector<Place> places;
    for (const std::string_view line : DataLines(zoneTab)) {
        // codes, coordinates, zone id, and perhaps a comment
        const std::vector<std::string_view> columns = Split(line, kColumnBreak);
        if (columns.size() < 3 || !IsZoneIdForm(columns[2]))
            continue;
        Place place{std::string(columns[2]), CityOf(columns[2]), {}, {}};
        // A zone may serve several countries: "CH,DE,LI" gives three entries in that order. A
        // malformed code is skipped alone, and a place left with no country is still added.
        for (const std::string_view code : Split(columns[0], ',')) {
            if (!IsCountryCode(code))
                continue;
            const auto name = names.find(code);
            place.countries.push_back({std::string(code), name == names.end() ? std::string(code) : name->second});
        }
        places.push_back(std::move(place));
    }
    return places;
}

std::unique_ptr<PlaceCatalog> TzdataPlaces(std::string folder)
{
    return std::make_unique<TzdataCatalog>(std::move(folder));
}

} // namespace zorvane

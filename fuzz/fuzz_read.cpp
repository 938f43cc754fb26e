// Any bytes as a settings file: start-up reads every value and the zone
// table without a crash, a hang or a leak, and keeps names sound.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/text.h"
#include "core/zone_table.h"

#include "settings/ini/document_reader.h"
#include "settings/more_places_section.h"
#include "settings/settings_keys.h"

namespace {

using namespace zorvane;

class Rows : public ZoneRowSink {
public:
    int stored = 0;

protected:
    void StoreRow(int, const std::string& name) override
    {
        if (!IsValidUtf8(name) || DecodeUtf8(name).size() > 248)
            std::abort();
        ++stored;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const ProfileDocument doc(bytes);
    const DocumentReader reader(doc);
    ZoneTable table;
    Rows rows;
    ReadSettings(reader, [&](const ProfileReader& r) {
        try {
            LoadZoneTable(r, table, rows);
        } catch (const ListIndexError&) {
        }
    });
    if (rows.stored > kZoneRows)
        std::abort();
    if (ReadMorePlaces(reader).size() > static_cast<std::size_t>(kMorePlacesKept))
        std::abort();
    // Unchanged by reading, and a document round-trips byte for byte.
    if (doc.Bytes() != bytes)
        std::abort();
    return 0;
}

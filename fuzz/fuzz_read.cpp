// Any bytes as a settings file: start-up reads every value and the zone
// table without a crash, a hang or a leak, and keeps names sound.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "profile_document.h"
#include "profile_values.h"
#include "settings_keys.h"
#include "text.h"
#include "zone_table.h"

namespace {

using namespace zorvane;

class DocumentReader : public ProfileReader {
public:
    explicit DocumentReader(const ProfileDocument& doc) : doc_(doc) {}
    std::string ReadString(std::string_view s, std::string_view k, std::string_view d) const override
    {
        return doc_.Value(s, k).value_or(std::string(d));
    }
    std::int32_t ReadInteger(std::string_view s, std::string_view k, std::int32_t d) const override
    {
        return ParseProfileInteger(ReadString(s, k, "")).value_or(d);
    }

private:
    const ProfileDocument& doc_;
};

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
    ReadStartupSettings(reader, [&](const ProfileReader& r) {
        try {
            LoadZoneTable(r, table, rows);
        } catch (const ListIndexError&) {
        }
    });
    if (rows.stored > kZoneRows)
        std::abort();
    // Unchanged by reading, and a document round-trips byte for byte.
    if (doc.Bytes() != bytes)
        std::abort();
    return 0;
}

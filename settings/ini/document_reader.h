#pragma once
// The loader's view of a settings file held in memory: text and integer
// readings with their defaults.
#include "core/zone_table.h"

#include "settings/ini/profile_document.h"

namespace zorvane {

class DocumentReader : public ProfileReader {
public:
    explicit DocumentReader(const ProfileDocument& document) : document_(document) {}

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const override;
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const override;

private:
    const ProfileDocument& document_;
};

} // namespace zorvane

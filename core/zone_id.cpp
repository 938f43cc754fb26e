/*
 * Checks a zone id in one pass over its characters, with partStart telling whether the current
 * part is still empty.
 */
#include "core/zone_id.h"

namespace zorvane {

namespace {
bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
           c == '-';
}
} // namespace

bool IsZoneIdForm(std::string_view id)
{
    if (id.empty() || id.size() > kLongestZoneId || id == "localtime")
        return false;
    bool partStart = true;
    for (const char c : id) {
        if (c == '/') {
            if (partStart)
                return false; // a leading "/" or an empty part
            partStart = true;
        } else if (IsNameChar(c)) {
            partStart = false;
        } else {
            return false;
        }
    }
    // After "Europe/" the last part is still empty, so partStart is true and the id is refused.
    return !partStart; // no trailing "/"
}

} // namespace zorvane

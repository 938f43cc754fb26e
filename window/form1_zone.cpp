// The shown zone's offset: the entry's fixed one, or the one its rule gives
// now, followed across the rule's changes.
#include "core/every_second.h"
#include "core/messages.h"
#include "core/unix_time.h"
#include "core/zone_id.h"

#include "window/form1.h"

namespace zorvane {

// The entry's fixed offset, unless its rule is one the database knows: then
// the offset that rule gives now, kept until its next change.
TForm1::EntryOffset TForm1::OffsetOf(std::size_t entry, UnixSeconds now)
{
    const EntryOffset fixed{state_.zones.offsets[entry], {}};
    const std::string& id = state_.zones.rules[entry];
    if (id.empty() || !zoneRules_)
        return fixed;
    const std::optional<RuleOffset> rule = IsZoneIdForm(id) ? zoneRules_->OffsetAt(id, now) : std::nullopt;
    if (!rule) {
        TellUnknownRule(entry);
        return fixed;
    }
    return {ZoneOffsetFromMinutes(rule->minutesEast), {true, entry, now, rule->nextChange}};
}

// The rows' day marks are the big clock's day against theirs: each new
// offset of the big clock has them recomputed.
void TForm1::TakeZoneOffset(std::size_t entry, UnixSeconds now)
{
    const EntryOffset taken = OffsetOf(entry, now);
    state_.zoneOffset = taken.offset;
    state_.shownRule = taken.rule;
    state_.places.redrawAll = true;
}

// The kept offset holds until the next change, or until the system time is
// set back before the instant it was found for; then the rule is asked
// again and the face recomputed in this tick.
ZORVANE_EVERY_SECOND void TForm1::FollowRule()
{
    const UnixSeconds now = UnixSecondsOf(state_.utcTime);
    if (!state_.shownRule.Due(now))
        return;
    TakeZoneOffset(state_.shownRule.entry, now);
    state_.redrawClock = true;
}

void TForm1::TellUnknownRule(std::size_t entry)
{
    if (state_.unknownRuleTold.test(entry))
        return;
    state_.unknownRuleTold.set(entry);
    warn_(messages::UnknownZoneRule(static_cast<int>(entry), state_.zones.rules[entry]));
}

} // namespace zorvane

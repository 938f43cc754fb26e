// The shown zone's offset: the entry's fixed one, or the one its rule gives
// now, followed across the rule's changes.
#include "window/form1.h"

#include "core/every_second.h"
#include "core/messages.h"
#include "core/unix_time.h"
#include "core/zone_id.h"

namespace zorvane {

// The entry's fixed offset, unless its rule is one the database knows: then
// the offset that rule gives now, kept until its next change.
void TForm1::TakeZoneOffset(std::size_t entry, UnixSeconds now)
{
    state_.zoneOffset = state_.zones.offsets[entry];
    state_.shownRule = {};
    const std::string& id = state_.zones.rules[entry];
    if (id.empty() || !zoneRules_)
        return;
    const std::optional<RuleOffset> rule = IsZoneIdForm(id) ? zoneRules_->OffsetAt(id, now) : std::nullopt;
    if (!rule) {
        TellUnknownRule(entry);
        return;
    }
    state_.zoneOffset = ZoneOffsetFromMinutes(rule->minutesEast);
    state_.shownRule = {true, entry, now, rule->nextChange};
}

// The kept offset holds until the next change, or until the system time is
// set back before the instant it was found for; then the rule is asked
// again and the face recomputed in this tick.
ZORVANE_EVERY_SECOND void TForm1::FollowRule()
{
    const UnixSeconds now = UnixSecondsOf(state_.utcTime);
    const ShownRule& rule = state_.shownRule;
    if (now >= rule.evaluatedAt && (!rule.nextChange || now < *rule.nextChange))
        return;
    TakeZoneOffset(rule.entry, now);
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

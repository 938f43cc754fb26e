#pragma once
// Every text the program shows the user, the German messages included, in
// one place (UTF-8). Each toolkit's view takes them from here.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvane::messages {

inline constexpr std::string_view kTitle = "Zorvane";
inline constexpr std::string_view kAboutCaption = "About %s";
inline constexpr std::string_view kHint = "Right-Click Mouse to show menu!";
inline constexpr std::string_view kNoName = "UTC"; // a chosen zone without a name
// What a screen reader calls the About window's two images.
inline constexpr std::string_view kIconName = "Zorvane icon";
inline constexpr std::string_view kPictureName = "Globe";
inline constexpr std::string_view kColorDialogFailed = "Color selection dialog failed to load";
inline constexpr std::string_view kUnknownError = "Unbekannter Fehler";
inline constexpr std::string_view kFloatOverflow = "Gleitkommaüberlauf";

// The zone list's filter and the place dialog.
inline constexpr std::string_view kZoneFilterName = "Filter zones";
inline constexpr std::string_view kNewPlaceRow = "New Place...";
inline constexpr std::string_view kPlaceDialogTitle = "New Place";
inline constexpr std::string_view kPlaceSearchName = "Search places";
inline constexpr std::string_view kPlaceListName = "Places";
inline constexpr std::string_view kNoTimeZoneDatabase = "No time-zone database found.";
inline constexpr std::string_view kZoneTableFull = "The zone table is full (450 entries).";

// "Der Index der Liste überschreitet das Maximum (450)"
inline std::string ListIndexTooLarge(int index)
{
    return "Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")";
}

// "nach /path/zorvane.INI kann nicht geschrieben werden"
inline std::string CannotWrite(std::string_view path)
{
    return "nach " + std::string(path) + " kann nicht geschrieben werden";
}

// Shown when the kernel cannot tell the program where its own file is.
inline constexpr std::string_view kOwnFileNotFound =
    "Zorvane cannot find its own file (/proc/self/exe), so it cannot find its settings file";

// The command line's texts, as GNU programs word them. They are built by
// appending: GCC 12 warns falsely (-Wrestrict) when a literal is put
// before a new string.
inline constexpr std::string_view kProgramName = "zorvane";
inline constexpr std::string_view kUsage = "Usage: zorvane [OPTION]...\n";
inline constexpr std::string_view kTryHelp = "Try 'zorvane --help' for more information.\n";

// The parts in order, as one text.
inline std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text.append(part);
    return text;
}

// "zorvane --version": the name and the version.
inline std::string VersionText(std::string_view version)
{
    return Joined({kTitle, " ", version, "\n"});
}

// A refused command line: "zorvane: unrecognized option '--bogus'", the
// usage and where to read more.
inline std::string UsageErrorText(std::string_view error)
{
    return Joined({kProgramName, ": ", error, "\n", kUsage, kTryHelp});
}

inline std::string UnrecognizedOption(std::string_view option)
{
    return Joined({"unrecognized option '", option, "'"});
}
inline std::string InvalidOption(char letter)
{
    return Joined({"invalid option -- '", std::string_view(&letter, 1), "'"});
}
inline std::string AmbiguousOption(std::string_view option, std::string_view possibilities)
{
    return Joined({"option '", option, "' is ambiguous; possibilities:", possibilities});
}
inline std::string NeedsArgument(std::string_view option)
{
    return Joined({"option '", option, "' requires an argument"});
}
inline std::string NeedsArgument(char letter)
{
    return Joined({"option requires an argument -- '", std::string_view(&letter, 1), "'"});
}
inline std::string TakesNoArgument(std::string_view option)
{
    return Joined({"option '", option, "' doesn't allow an argument"});
}
inline std::string NamesAFolder(std::string_view option, std::string_view value)
{
    return Joined({"option '", option, "' needs a file, not a folder: '", value, "'"});
}
inline std::string ExtraOperand(std::string_view operand)
{
    return Joined({"extra operand '", operand, "'"});
}

// No display to open (over ssh, DISPLAY unset or wrong): one line.
inline std::string NoDisplayText(std::string_view display)
{
    if (display.empty())
        return Joined({kProgramName, ": cannot open display: DISPLAY is not set\n"});
    return Joined({kProgramName, ": cannot open display '", display, "'\n"});
}

// The toolkit could not start on its platform: "zorvane: cannot open
// display 'wayland-77'", "... display (platform 'eglfs')".
inline std::string NoPlatformText(std::string_view platform, std::string_view display)
{
    std::string text = Joined({kProgramName, ": cannot open display"});
    if (!display.empty())
        text.append(Joined({" '", display, "'"}));
    if (!platform.empty())
        text.append(Joined({" (platform '", platform, "')"}));
    return text + "\n";
}

// "zorvane --help": what the program is, its options and which settings
// file it uses.
inline std::string HelpText(std::string_view optionsTable, std::string_view settingsFile, std::string_view readFirst)
{
    std::string text = Joined({kUsage,
                               "A desktop clock showing the time of one chosen zone. Right-click the clock for its "
                               "menu.\n\n",
                               optionsTable, "\nSettings file: ", settingsFile, "\n"});
    if (readFirst != settingsFile)
        text.append(Joined(
            {"  (not there yet: the first start reads ", readFirst, ", and the first save creates it from that)\n"}));
    text.append("A clock started on a file another running clock keeps takes a file of its own beside it\n"
                "(NAME-2.INI, NAME-3.INI, ...), made from that file.\n");
    return text;
}

// Standard error, once for an entry whose rule the time-zone database does
// not know: "zorvane: [TimeZoneRules] 7=Europe/Berln: ...".
inline std::string UnknownZoneRule(int entry, std::string_view id)
{
    return "zorvane: [TimeZoneRules] " + std::to_string(entry) + "=" + std::string(id) +
           ": unknown zone (not a zone of the system's time-zone database); entry " + std::to_string(entry) +
           " keeps its fixed offset";
}

// On standard error, when a clock takes a file of its own beside another's.
inline std::string OwnFileNotice(std::string_view settingsFile, std::string_view inUse)
{
    return "Settings file: " + std::string(settingsFile) + " (" + std::string(inUse) +
           " is kept by another running clock)\n";
}

// The error box's text: a full stop is added when the message ends in a
// character above the full stop (so "...(450)" stays as it is).
inline std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

// A place of [MorePlaces] that start-up skips, one line each on standard error.
inline std::string PlaceNotAnEntry(std::int32_t entry)
{
    return "zorvane: [MorePlaces] place " + std::to_string(entry) + ": no such entry in [TimeZoneTable]; skipped";
}
inline std::string PlaceShownAlready(std::int32_t entry)
{
    return "zorvane: [MorePlaces] place " + std::to_string(entry) +
           ": shown already (by the clock or an earlier place); skipped";
}

} // namespace zorvane::messages

#pragma once
// Every text the program shows the user, the German messages included, in
// one place (UTF-8). Each toolkit's view takes them from here.
#include <string>
#include <string_view>

namespace zorvane::messages {

inline constexpr std::string_view kTitle = "Zorvane";
inline constexpr std::string_view kAboutCaption = "About %s";
inline constexpr std::string_view kHint = "Right-Click Mouse to show menu!";
inline constexpr std::string_view kNoName = "UTC";
// What a screen reader calls the About window's two images.
inline constexpr std::string_view kIconName = "Zorvane icon";
inline constexpr std::string_view kPictureName = "Globe"; // a chosen zone without a name
inline constexpr std::string_view kColorDialogFailed = "Color selection dialog failed to load";
inline constexpr std::string_view kUnknownError = "Unbekannter Fehler";
inline constexpr std::string_view kFloatOverflow = "Gleitkommaüberlauf";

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

// "zorvane --help": what the program is and which settings file it uses.
inline std::string HelpText(std::string_view settingsFile, std::string_view readFirst)
{
    std::string text = "Usage: zorvane [--help] [--settings FILE] [--zones]\n"
                       "A desktop clock showing the time of one chosen zone. Right-click the clock for its menu.\n"
                       "\n"
                       "  --settings FILE  keep this clock's settings in FILE (made at its first save), so that\n"
                       "                   several clocks each keep their own\n"
                       "  --zones          list the zone table as the clock reads it: each entry's fixed offset,\n"
                       "                   its time-zone rule, the offset in force now and the next change\n"
                       "\n"
                       "Settings file: " + std::string(settingsFile) + "\n";
    if (readFirst != settingsFile)
        text += "  (not there yet: the first start reads " + std::string(readFirst) +
                ", and the first save creates it from that)\n";
    text += "A clock started on a file another running clock keeps takes a file of its own beside it\n"
            "(NAME-2.INI, NAME-3.INI, ...), made from that file.\n";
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

// "zorvane --settings" without its file.
inline constexpr std::string_view kSettingsNeedsFile = "zorvane: option '--settings' needs a file name";

// The error box's text: a full stop is added when the message ends in a
// character above the full stop (so "...(450)" stays as it is).
inline std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace zorvane::messages

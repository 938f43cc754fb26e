// Keeping the user's choices: each is written as it is made, a new place
// once a move has come to rest, everything at the close, and what is left
// when the program ends without one. Every write is the close's: the eight
// values in their order, edited into the file as it is on disk then.
#include "core/messages.h"

#include "settings/more_places_section.h"

#include "window/form1.h"

namespace zorvane {

SavedSettings TForm1::CurrentSettings() const
{
    SavedSettings values;
    values.background = view_.ColorToRGB(state_.panelColor);
    values.text = view_.ColorToRGB(state_.textColor);
    const WindowRect outer = view_.OuterGeometry();
    values.top = outer.top;
    values.left = outer.left;
    values.onTop = state_.onTopFlag;
    values.titleBar = state_.titleBar;
    values.appearance = state_.appearanceStyle;
    values.area = state_.area;
    return values;
}

void TForm1::FormClose()
{
    const SavedSettings values = CurrentSettings();
    SettingsFile file(state_.settingsPaths.write, state_.settingsPaths.read, state_.settingsPaths.userFolder);
    WriteSettings(file, values);
    if (state_.faceOwned) // a file gets the face's section only once the user chooses a face
        WriteFaceSettings(file, state_.face);
    if (state_.places.chosen)
        WriteMorePlaces(file, state_.places.Entries());
    file.Commit();
    onDisk_ = values;
    unsaved_ = false;
}

void TForm1::SaveChoice()
{
    if (closed_)
        return;
    try {
        FormClose();
    } catch (const SettingsWriteError&) {
        unsaved_ = true; // the close says so, if it fails too
    }
}

// The program's own moves (start-up, a new frame) land where the file says
// already, and write nothing.
void TForm1::MoveSettled()
{
    const WindowRect outer = view_.OuterGeometry();
    if (unsaved_ || outer.left != onDisk_.left || outer.top != onDisk_.top)
        SaveChoice();
}

bool TForm1::WriteAtEnd(bool whole)
{
    if (closed_)
        return true;
    closed_ = true;
    if (!whole && !unsaved_ && CurrentSettings() == onDisk_)
        return true;
    try {
        FormClose();
    } catch (const SettingsWriteError& e) {
        warn_(std::string(messages::kProgramName) + ": " + e.what()); // the old file stays as it was
        return false;
    }
    return true;
}

bool TForm1::SaveBeforeExit()
{
    return WriteAtEnd(false);
}

bool TForm1::ClosingForSystem()
{
    return WriteAtEnd(true);
}

} // namespace zorvane

#pragma once
// The context menu as data: each toolkit builds its menu from this table
// and reports the item chosen.
#include <array>
#include <optional>
#include <string_view>

namespace zorvane {

enum class MenuItem {
    OnTop1,
    NoTitle1,
    Appearance1,
    Plain1,
    PictureFrame1,
    Channel1,
    Raised1,
    Lowered1,
    Color1,
    Background1,
    Text1,
    TimeZone1,
    Info1,
    Exit1,
    Size1,
    Size100,
    Size125,
    Size150,
    Size200,
    Size300,
    Size400,
    TwelveHour1,
    Seconds1,
    Date1,
    MorePlaces1,
    AddPlace1,
    NewPlace1,
};

enum class MenuKind { Check, Submenu, Radio, Command };

struct MenuEntry {
    MenuItem item;
    std::string_view caption; // "&" marks the key that selects it
    MenuKind kind;
    std::optional<MenuItem> parent; // the submenu it belongs to
};

// In the order the menu shows them.
constexpr std::array<MenuEntry, 27> kMenu{{
    {MenuItem::OnTop1, "Always &on Top", MenuKind::Check, std::nullopt},
    {MenuItem::NoTitle1, "&Title Bar", MenuKind::Check, std::nullopt},
    {MenuItem::Appearance1, "&Appearance", MenuKind::Submenu, std::nullopt},
    {MenuItem::Plain1, "&Plain", MenuKind::Radio, MenuItem::Appearance1},
    {MenuItem::PictureFrame1, "Picture &Frame", MenuKind::Radio, MenuItem::Appearance1},
    {MenuItem::Channel1, "&Channel", MenuKind::Radio, MenuItem::Appearance1},
    {MenuItem::Raised1, "&Raised", MenuKind::Radio, MenuItem::Appearance1},
    {MenuItem::Lowered1, "&Lowered", MenuKind::Radio, MenuItem::Appearance1},
    {MenuItem::Color1, "&Color", MenuKind::Submenu, std::nullopt},
    {MenuItem::Background1, "&Background", MenuKind::Command, MenuItem::Color1},
    {MenuItem::Text1, "&Text", MenuKind::Command, MenuItem::Color1},
    {MenuItem::Size1, "&Size", MenuKind::Submenu, std::nullopt},
    {MenuItem::Size100, "100 %", MenuKind::Radio, MenuItem::Size1},
    {MenuItem::Size125, "125 %", MenuKind::Radio, MenuItem::Size1},
    {MenuItem::Size150, "150 %", MenuKind::Radio, MenuItem::Size1},
    {MenuItem::Size200, "200 %", MenuKind::Radio, MenuItem::Size1},
    {MenuItem::Size300, "300 %", MenuKind::Radio, MenuItem::Size1},
    {MenuItem::Size400, "400 %", MenuKind::Radio, MenuItem::Size1},
    {MenuItem::TwelveHour1, "&12-Hour Clock", MenuKind::Check, std::nullopt},
    {MenuItem::Seconds1, "&Seconds", MenuKind::Check, std::nullopt},
    {MenuItem::Date1, "&Date", MenuKind::Check, std::nullopt},
    {MenuItem::TimeZone1, "Time &Zone", MenuKind::Command, std::nullopt},
    {MenuItem::NewPlace1, "&New Place...", MenuKind::Command, std::nullopt},
    // Its remove items follow "&Add...", one per place, as the places are.
    {MenuItem::MorePlaces1, "&More Places", MenuKind::Submenu, std::nullopt},
    {MenuItem::AddPlace1, "&Add...", MenuKind::Command, MenuItem::MorePlaces1},
    {MenuItem::Info1, "&Info", MenuKind::Command, std::nullopt},
    {MenuItem::Exit1, "E&xit", MenuKind::Command, std::nullopt},
}};

// The look items in look order: look n is kLookItems[n].
constexpr std::array<MenuItem, 5> kLookItems{MenuItem::Plain1, MenuItem::PictureFrame1, MenuItem::Channel1,
                                             MenuItem::Raised1, MenuItem::Lowered1};

// The size items in the order of kOfferedSizes (face_layout.h).
constexpr std::array<MenuItem, 6> kSizeItems{MenuItem::Size100, MenuItem::Size125, MenuItem::Size150,
                                             MenuItem::Size200, MenuItem::Size300, MenuItem::Size400};

} // namespace zorvane

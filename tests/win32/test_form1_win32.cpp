// The Win32 view with its real controls, in this process: the context
// menu's check and radio marks follow the state, the panel draws its rings
// in the system's colors, and a re-created frame keeps the stacking.
#include <windows.h>

#include <gtest/gtest.h>
#include <initguid.h> // the property service's GUIDs, defined here
#include <iostream>
#include <memory>
#include <oleacc.h>
#include <string>
#include <vector>

#include "settings/settings_paths.h"

#include "win32/control_ids.h"
#include "win32/form1_window.h"
#include "win32/spoken_name.h"

#include "tests/win32/win32_files.h"

using namespace zorvane;
using namespace zorvane::win32;
using zorvane::testing::TempFolder;
using zorvane::testing::WriteBytes;

namespace {

// Runs what is queued, so windows have painted; waits for nothing.
void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

struct Clock {
    explicit Clock(const std::string& ini)
    {
        static const bool registered = [] {
            Form1Window::Register(GetModuleHandleW(nullptr));
            return true;
        }();
        (void)registered;
        WriteBytes(dir.Path("zorvane.INI"), ini);
        const std::string path = dir.Utf8("zorvane.INI");
        window = std::make_unique<Form1Window>(GetModuleHandleW(nullptr),
                                               Form1Environment{{path, path}, [] { return UtcTime{}; }, nullptr, {}});
        window->Start();
        Pump();
    }
    TempFolder dir;
    std::unique_ptr<Form1Window> window;

    bool Checked(MenuItem item) const { return window->menu().Checked(item); }
    bool OnTop() const { return (GetWindowLongPtrW(window->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
};

// The name a screen reader hears for a window, as its accessible object
// answers it.
std::wstring AccessibleName(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object))))
        return L"(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring text = SUCCEEDED(object->get_accName(self, &name)) && name ? std::wstring(name) : L"";
    SysFreeString(name);
    object->Release();
    return text;
}

// Whether this system's property service keeps a window's name at all
// (Wine's answers E_NOTIMPL).
bool NamesAreKept()
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services)))) {
        if (SUCCEEDED(com))
            CoUninitialize();
        return false;
    }
    const HWND probe = CreateWindowExW(0, L"STATIC", L"shown", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                       nullptr);
    wchar_t spoken[] = L"spoken";
    const bool kept = SUCCEEDED(services->SetHwndPropStr(probe, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, spoken));
    DestroyWindow(probe);
    services->Release();
    if (SUCCEEDED(com))
        CoUninitialize();
    return kept;
}

} // namespace

TEST(Form1Win32, MenuMarksFollowTheState)
{
    Clock clock("[Settings]\r\nOnTop=1\r\nTitleBar=0\r\nAppearance=2\r\n");
    EXPECT_TRUE(clock.Checked(MenuItem::OnTop1));
    EXPECT_TRUE(clock.OnTop());
    EXPECT_FALSE(clock.Checked(MenuItem::NoTitle1));
    for (MenuItem look : kLookItems)
        EXPECT_EQ(clock.Checked(look), look == MenuItem::Channel1);

    clock.window->logic().Run(MenuItem::OnTop1);
    clock.window->logic().Run(MenuItem::NoTitle1);
    clock.window->logic().Run(MenuItem::Plain1);
    Pump();
    EXPECT_FALSE(clock.Checked(MenuItem::OnTop1));
    EXPECT_FALSE(clock.OnTop()) << "the re-created frame stacks normally";
    EXPECT_TRUE(clock.Checked(MenuItem::NoTitle1));
    EXPECT_EQ(GetWindowLongPtrW(clock.window->hwnd(), GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    for (MenuItem look : kLookItems)
        EXPECT_EQ(clock.Checked(look), look == MenuItem::Plain1);
}

TEST(Form1Win32, LooksAreRadioItems)
{
    Clock clock("");
    for (MenuItem look : kLookItems) {
        clock.window->logic().Run(look);
        int checked = 0;
        for (MenuItem other : kLookItems)
            checked += clock.Checked(other) ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(clock.Checked(look));
    }
}

// The panel's corner pixels: the outer ring's left-top and right-bottom
// colors, and the fill inside all rings.
struct Corners {
    COLORREF topLeft, bottomRight, inside;
};

Corners PanelCorners(HWND form, int inset)
{
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HWND panel = FindWindowExW(FindWindowExW(form, nullptr, L"ZorvaneForm1Client", nullptr), nullptr,
                                     L"ZorvanePanel", nullptr);
    RECT r;
    GetClientRect(panel, &r);
    const HDC dc = GetDC(panel);
    const Corners c{GetPixel(dc, 0, r.bottom / 2), GetPixel(dc, r.right - 1, r.bottom / 2),
                    GetPixel(dc, inset, r.bottom / 2)};
    ReleaseDC(panel, dc);
    return c;
}

TEST(Form1Win32, RingsInTheSystemsColors)
{
    Clock clock("[Settings]\r\nOnTop=1\r\nAppearance=3\r\n[Colors]\r\nBackground=255\r\n");
    Corners raised = PanelCorners(clock.window->hwnd(), 6);
    EXPECT_EQ(raised.topLeft, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(raised.bottomRight, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(raised.inside, RGB(255, 0, 0));

    clock.window->logic().Run(MenuItem::Lowered1);
    Corners lowered = PanelCorners(clock.window->hwnd(), 6);
    EXPECT_EQ(lowered.topLeft, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(lowered.bottomRight, GetSysColor(COLOR_BTNHIGHLIGHT));

    clock.window->logic().Run(MenuItem::Plain1); // one raised ring, then the fill
    Corners plain = PanelCorners(clock.window->hwnd(), 1);
    EXPECT_EQ(plain.topLeft, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(plain.inside, RGB(255, 0, 0));
}

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hwnd, text, 256);
    return text;
}

// Tokyo and Baker beneath Reykjavik, on a red panel in the plain look.
const std::string kTwoPlaces =
    "[Settings]\r\nTitleBar=0\r\n[Timezone]\r\nArea=0\r\n[Colors]\r\nBackground=255\r\n"
    "[TimeZoneTable]\r\nTotal=3\r\n0=+00 00 Reykjavik\r\n1=+09 00 Tokyo\r\n2=-12 00 Baker\r\n"
    "[MorePlaces]\r\nTotal=2\r\n0=1\r\n1=2\r\n";

// The window that holds the panel and the rows.
HWND ControlsOf(const Clock& clock)
{
    return FindWindowExW(clock.window->hwnd(), nullptr, L"ZorvaneForm1Client", nullptr);
}

// The first count pixels of the row's line y, left to right, once painted.
std::vector<COLORREF> LeftPixels(const Clock& clock, HWND row, int y, int count)
{
    RedrawWindow(clock.window->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const HDC dc = GetDC(row);
    std::vector<COLORREF> pixels;
    for (int x = 0; x < count; ++x)
        pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(row, dc);
    return pixels;
}

RECT WindowRectOf(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// The rows of more places lie beneath the panel, each named as it reads,
// in the panel's look and color; a removed place takes its row away.
TEST(Form1Win32, PlaceRowsBeneathThePanel)
{
    Clock clock(kTwoPlaces);
    const HWND client = ControlsOf(clock);
    const HWND panel = FindWindowExW(client, nullptr, L"ZorvanePanel", nullptr);
    RECT area, panelRect;
    GetClientRect(client, &area);
    GetWindowRect(panel, &panelRect);
    EXPECT_EQ(area.bottom, 70 + 2 * 18);
    EXPECT_EQ(panelRect.bottom - panelRect.top, 70);

    const HWND tokyo = GetDlgItem(client, kIdPlaceRow0);
    const HWND baker = GetDlgItem(client, kIdPlaceRow0 + 1);
    ASSERT_TRUE(tokyo && baker);
    EXPECT_EQ(TextOf(tokyo), L"Tokyo, 09:00");
    EXPECT_EQ(TextOf(baker), L"Baker, 12:00, -1 day");
    const RECT row = WindowRectOf(baker);
    EXPECT_EQ(row.top - panelRect.top, 70 + 18);
    EXPECT_EQ(row.bottom - row.top, 18);
    // The plain look: one raised ring.
    EXPECT_EQ(LeftPixels(clock, tokyo, 9, 2), (std::vector<COLORREF>{GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 0, 0)}));
    EXPECT_EQ(clock.window->menu().RemoveItemCount(), 2);

    clock.window->logic().RemovePlaceClick(0);
    Pump();
    EXPECT_EQ(GetDlgItem(client, kIdPlaceRow0 + 1), nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(client, kIdPlaceRow0)), L"Baker, 12:00, -1 day");
    EXPECT_EQ(clock.window->menu().RemoveItemCount(), 1);
    GetClientRect(client, &area);
    EXPECT_EQ(area.bottom, 70 + 18);
}

// At twice the size the rows are twice as high with two rings per bevel,
// and at 12 hours each is named as it reads.
TEST(Form1Win32, PlaceRowsAtTwiceTheSize)
{
    Clock clock(kTwoPlaces + "[Face]\r\nSize=200\r\nHours=12\r\n");
    const HWND client = ControlsOf(clock);
    RECT area;
    GetClientRect(client, &area);
    EXPECT_EQ(area.bottom, 140 + 2 * 36);
    const HWND tokyo = GetDlgItem(client, kIdPlaceRow0);
    ASSERT_TRUE(tokyo);
    EXPECT_EQ(TextOf(tokyo), L"Tokyo, 9:00 AM");
    EXPECT_EQ(TextOf(GetDlgItem(client, kIdPlaceRow0 + 1)), L"Baker, 12:00 PM, -1 day");
    const RECT row = WindowRectOf(tokyo);
    EXPECT_EQ(row.bottom - row.top, 36);
    EXPECT_EQ(row.right - row.left, 400);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(LeftPixels(clock, tokyo, 18, 3), (std::vector<COLORREF>{light, light, RGB(255, 0, 0)}));
}

// A screen reader names an EDIT by the static just before it in the z
// order: the filter line (also once raised over the list) and the place
// dialog's search line are named so, by statics that stay out of sight.
TEST(Form1Win32, SearchEditsNamedForScreenReaders)
{
    Clock clock(kTwoPlaces);
    const auto expectNamed = [](HWND edit, const wchar_t* name) {
        ASSERT_TRUE(edit);
        const HWND label = GetWindow(edit, GW_HWNDPREV);
        ASSERT_TRUE(label);
        wchar_t kind[16] = L"";
        GetClassNameW(label, kind, 16);
        EXPECT_STREQ(kind, L"Static");
        EXPECT_EQ(TextOf(label), name);
        EXPECT_FALSE(IsWindowVisible(label));
    };
    const HWND filter = GetDlgItem(ControlsOf(clock), kIdZoneFilter);
    expectNamed(filter, L"Filter zones");
    clock.window->ShowFilter(true);
    Pump();
    EXPECT_TRUE(IsWindowVisible(filter));
    EXPECT_EQ(GetWindow(GetWindow(filter, GW_HWNDPREV), GW_HWNDPREV), nullptr); // raised over every sibling
    expectNamed(filter, L"Filter zones");

    clock.window->OpenPlaceDialog("");
    Pump();
    const HWND dialog = FindWindowW(L"ZorvanePlaceWindow", nullptr);
    ASSERT_TRUE(dialog);
    expectNamed(GetDlgItem(dialog, kIdPlaceSearch), L"Search places");
}

// With the date on, the location is read with the date in full words while
// it shows the short date; with the date off it is read as shown again.
// Where the system keeps no names (Wine), what is shown is still checked.
TEST(Form1Win32, LocationReadsTheDateInFullWords)
{
    const bool namesKept = NamesAreKept();
    Clock clock("[Timezone]\r\nArea=0\r\n[TimeZoneTable]\r\nTotal=1\r\n0=+00 00 Reykjavik\r\n"
                "[Face]\r\nDate=1\r\n");
    const HWND location = GetDlgItem(FindWindowExW(ControlsOf(clock), nullptr, L"ZorvanePanel", nullptr), kIdLblQth);
    ASSERT_NE(location, nullptr);
    const std::wstring shown = TextOf(location);
    EXPECT_EQ(shown.rfind(L"Reykjavik", 0), 0u) << "the shown text";
    EXPECT_GT(shown.size(), std::wstring(L"Reykjavik").size()) << "the short date is shown";
    if (namesKept) {
        const std::wstring spoken = AccessibleName(location);
        EXPECT_EQ(spoken.rfind(L"Reykjavik", 0), 0u) << "the spoken text";
        EXPECT_GT(spoken.size(), shown.size()) << "the long date is read, the short one shown";
    }

    clock.window->logic().Run(MenuItem::Date1);
    Pump();
    EXPECT_EQ(TextOf(location), L"Reykjavik");
    if (namesKept)
        EXPECT_EQ(AccessibleName(location), L"Reykjavik") << "read as shown again";
    else
        std::cout
            << "[   NOTE   ] this system's property service keeps no window names: the spoken text is unchecked\n";
}

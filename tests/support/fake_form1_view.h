#pragma once
// A view that remembers what it was told, with a window manager's frame of
// 1/20/1/1 pixels around a window with a title bar, and answers the color
// dialog from a queue. Tests of the window's behaviour drive TForm1 through
// it, with no display.
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/form1_design.h"
#include "window/form1_view.h"

namespace zorvane::testing {

class FakeForm1View : public Form1View {
public:
    static constexpr int kBorder = 1;
    static constexpr int kTitle = 20;

    // The platform.
    double dpi = 96.0;
    std::vector<WindowRect> screens{{0, 0, 1280, 1024}};
    WindowRect workArea{0, 0, 1280, 1000};
    bool frames = true; // false: an X display without a window manager
    std::map<std::int32_t, std::int32_t> systemColors{{static_cast<std::int32_t>(0x80000005u), 0xFFFFFF}};

    // What it was told.
    std::map<Control, std::string> texts;
    std::map<Control, std::int32_t> colors;
    std::map<Control, std::int32_t> textColors;
    Look bevels = kDesignLook;
    std::map<MenuItem, bool> checked;
    std::map<int, std::string> rows;
    WindowFrame frame{false, true};     // the design: frameless, on top
    WindowRect client{design::kForm1.left, design::kForm1.top, design::kForm1.width, design::kForm1.height};
    std::vector<std::string> log;       // every call, in order: "text lblSec 56", "recreate", ...
    std::string failOn;                 // a call that throws, as a failing toolkit would
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    int aboutShown = 0;
    int closeRequests = 0;
    std::vector<int> leastClientHeights; // what each re-creation was told the client must keep

    // The color dialog's answers: a color, nothing (cancel), or a failure.
    struct Answer {
        std::optional<std::int32_t> color;
        bool fails = false;
    };
    std::deque<Answer> colorAnswers;
    std::vector<std::int32_t> colorsOffered;

    WindowRect Outer() const { return Grow(client, frame, frames); }
    ClientSize Client() const { return {client.width, client.height}; }
    const std::string& Text(Control c) { return texts[c]; }
    std::string Face() { return texts[Control::lblHour] + texts[Control::lblMin] + texts[Control::lblSec]; }
    void ClearLog() { log.clear(); }

    double DotsPerInchX() const override { return dpi; }
    std::vector<WindowRect> ScreenRects() const override { return screens; }
    WindowRect PrimaryWorkArea() const override { return workArea; }
    bool DrawsFrames() const override { return frames; }
    std::int32_t ColorToRGB(std::int32_t color) const override
    {
        const auto it = systemColors.find(color);
        return it == systemColors.end() ? color : it->second;
    }

    void SetText(Control c, const std::string& text) override
    {
        texts[c] = text;
        Record("text " + Name(c) + " " + text);
    }
    void SetColor(Control c, std::int32_t color) override
    {
        colors[c] = color;
        Record("color " + Name(c));
    }
    void SetTextColor(Control c, std::int32_t color) override
    {
        textColors[c] = color;
        Record("text color " + Name(c));
    }
    void SetBevels(Bevel inner, Bevel outer, int width) override
    {
        bevels = {inner, outer, width};
        Record("bevels");
    }
    void SetChecked(MenuItem item, bool on) override { checked[item] = on; }

    void SetClientSize(ClientSize size) override
    {
        client.width = size.width;
        client.height = size.height;
        Record("client " + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
    WindowRect OuterGeometry() const override { return Outer(); }
    void SetOuterGeometry(const WindowRect& outer) override
    {
        client = Shrink(outer, frame, frames);
        Record("place");
    }
    void Recreate(const WindowFrame& f, const WindowRect& outer, int leastClientHeight) override
    {
        frame = f;
        client = Shrink(outer, frame, frames);
        leastClientHeights.push_back(leastClientHeight);
        Record(std::string("recreate") + (f.titleBar ? " titled" : " frameless") + (f.onTop ? " on top" : ""));
    }
    void CloseWindow() override { ++closeRequests; }

    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    std::optional<std::int32_t> ChooseColor(std::int32_t current) override
    {
        colorsOffered.push_back(current);
        const Answer a = colorAnswers.empty() ? Answer{} : colorAnswers.front();
        if (!colorAnswers.empty())
            colorAnswers.pop_front();
        if (a.fails)
            throw std::runtime_error("no dialog");
        return a.color;
    }
    void ShowAbout() override { ++aboutShown; }

    void Record(const std::string& call)
    {
        log.push_back(call);
        if (call == failOn)
            throw std::runtime_error("failed: " + call);
    }

    static std::string Name(Control c)
    {
        constexpr const char* kNames[] = {"Panel1", "lblHour", "lblMin", "lblSec", "lblQTH", "SelPfx"};
        return kNames[static_cast<int>(c)];
    }

protected:
    void StoreRow(int index, const std::string& name) override { rows[index] = name; }

private:
    static WindowRect Grow(const WindowRect& r, const WindowFrame& f, bool frames)
    {
        if (!f.titleBar || !frames)
            return r;
        return {r.left - kBorder, r.top - kTitle, r.width + 2 * kBorder, r.height + kTitle + kBorder};
    }
    static WindowRect Shrink(const WindowRect& r, const WindowFrame& f, bool frames)
    {
        if (!f.titleBar || !frames)
            return r;
        return {r.left + kBorder, r.top + kTitle, r.width - 2 * kBorder, r.height - kTitle - kBorder};
    }
};

} // namespace zorvane::testing

#pragma once
// The clock's main window.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "bevel_panel.h"
#include "clock_state.h"
#include "face_label.h"
#include "form_environment.h"
#include "second_timer.h"
#include "zone_list.h"

class QColorDialog;

namespace zorvane {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(FormEnvironment env, QWidget* parent = nullptr);
    ~TForm1() override;

    const ClockState& state() const { return state_; }
    bool HasTitleBar() const { return titleBar_; }

    // The controls, by their design names.
    BevelPanel* Panel1 = nullptr;
    FaceLabel* lblHour = nullptr;
    FaceLabel* lblMin = nullptr;
    FaceLabel* lblSec = nullptr;
    FaceLabel* lblQTH = nullptr;
    QLabel* SelPfx = nullptr;
    ZoneList* ListBox1 = nullptr;
    SecondTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* OnTop1 = nullptr;
    QAction* NoTitle1 = nullptr;
    QMenu* Appearance1 = nullptr;
    QAction* Plain1 = nullptr;
    QAction* PictureFrame1 = nullptr;
    QAction* Channel1 = nullptr;
    QAction* Raised1 = nullptr;
    QAction* Lowered1 = nullptr;
    QMenu* Color1 = nullptr;
    QAction* Background1 = nullptr;
    QAction* Text1 = nullptr;
    QAction* TimeZone1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Exit1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;

    // Looks, title bar and stacking.
    void Plain1Click();
    void PictureFrame1Click();
    void Channel1Click();
    void Raised1Click();
    void Lowered1Click();
    void SetTitleBar(bool show);
    void SetOnTop(bool on);

    // The tick.
    void Timer1Timer();

    // The zone picker.
    void TimeZone1Click();
    void ListBox1Click(int row);

    // The window commands.
    void lblHourDblClick();
    void OnTop1Click();
    void Background1Click();
    void Text1Click();
    void Exit1Click();
    void Info1Click();

    // The window's place and size with its frame, as the window manager
    // draws it (or will, once it has framed the window).
    QRect OuterGeometry() const;
    int OuterHeight() const;

signals:
    void Closed(); // after the settings were written, or failed to be

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BuildDesign();
    void BuildMenu();
    void FormCreate();
    void FormClose();
    void ApplyLook(int look, QAction* item);
    void SetClientSize(int width, int height);
    void SetOuterGeometry(const QRect& outer);
    void ApplyOuterGeometry();
    void FollowFrame();
    QMargins FrameMargins() const;
    void RecreateWindow(Qt::WindowFlags flags, bool titleBar, const QRect& outer);
    Qt::WindowFlags FlagsFor(bool titleBar, bool onTop) const;
    void SetPanelColor(std::int32_t color);
    void SetFaceTextColor(std::int32_t color);
    bool ChooseColor(std::int32_t current, std::int32_t* chosen);
    void ShowMenuAt(const QPoint& globalPos);
    void PlaceOnScreen(int left, int top);

    FormEnvironment env_;
    ClockState state_;
    bool titleBar_ = false;
    QRect wantedOuter_;       // an outer geometry kept while the frame may change
    QMargins appliedMargins_; // the frame it was last applied with
    bool closed_ = false;
};

} // namespace zorvane

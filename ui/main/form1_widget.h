#pragma once
// The clock's main window in Qt: a thin view of the toolkit-free TForm1. It
// builds the controls, shows what TForm1 tells it and passes on the events.
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <map>

#include "window/form1.h"
#include "window/form1_view.h"

#include "ui/main/bevel_panel.h"
#include "ui/main/face_label.h"
#include "ui/main/form_environment.h"
#include "ui/main/list_search_line.h"
#include "ui/main/modal_watch.h"
#include "ui/main/place_dialog.h"
#include "ui/main/place_rows.h"
#include "ui/main/reader_watch.h"
#include "ui/main/second_timer.h"
#include "ui/main/zone_list.h"
#include "ui/x11/window_placement.h"
#include "ui/x11/x11_connection.h"
#include "ui/x11/x11_display.h"

class QAction;
class QColorDialog;

namespace zorvane {

class Form1Widget : public QWidget, public Form1View {
    Q_OBJECT
public:
    explicit Form1Widget(FormEnvironment env, QWidget* parent = nullptr);
    ~Form1Widget() override;

    TForm1& logic() { return logic_; }
    const Form1State& state() const { return logic_.state(); }
    bool ReadersListening() const { return readers_.Listening(); }
    bool HasTitleBar() const { return !(windowFlags() & Qt::FramelessWindowHint); }
    QAction* Item(MenuItem item) const { return items_.at(item); }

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
    QColorDialog* ColorDialog1 = nullptr;
    ListSearchLine* ZoneFilter1 = nullptr; // above the list while it is open; made when it first opens
    PlaceDialog* PlaceDialog1 = nullptr;   // made when it first opens

    // Form1View
    double DotsPerInchX() const override;
    std::vector<WindowRect> ScreenRects() const override;
    WindowRect PrimaryWorkArea() const override;
    bool DrawsFrames() const override;
    std::int32_t ColorToRGB(std::int32_t color) const override;
    void SetText(Control control, const std::string& text) override;
    void SetColor(Control control, std::int32_t color) override;
    void SetTextColor(Control control, std::int32_t color) override;
    void SetBevels(Bevel inner, Bevel outer, int width) override;
    void SetChecked(MenuItem item, bool checked) override;
    void ExpectTexts(Control control, const std::vector<std::string>& texts) override;
    void SetClientSize(ClientSize size) override;
    WindowRect OuterGeometry() const override;
    void SetOuterGeometry(const WindowRect& outer) override;
    void Recreate(const WindowFrame& frame, const WindowRect& outer, int leastClientHeight) override;
    void CloseWindow() override;
    void StartMoveTimer(int ms) override;
    void StopMoveTimer() override;
    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    std::optional<std::int32_t> ChooseColor(std::int32_t current) override;
    void ShowAbout() override;
    void SetFaceLayout(const FaceLayout& layout) override;
    void SetWakePeriod(int seconds) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    void SetSpokenText(Control control, const std::string& text) override;
    void SetPlaceRowCount(int count, int rowHeight) override;
    void SetPlaceRow(int row, const PlaceRowTexts& texts) override;
    void SetPlaceMenu(const std::vector<std::string>& removeCaptions, bool canAdd) override;

    // The rows of more places beneath the panel, and the submenu's remove items.
    PlaceRows* Places() const { return placeRows_; }
    const std::vector<QAction*>& RemovePlaceItems() const { return removeItems_; }
    void ShowZoneRows(const std::vector<int>& entries, bool newPlaceRow) override;
    void SelectZoneRow(int row) override;
    void SetFilterText(const std::string& text) override;
    void ShowFilter(bool shown) override;
    void OpenPlaceDialog(const std::string& search) override;
    void ShowPlaceRows(const std::vector<std::string>& rows, int selected) override;
    void SelectPlaceRow(int row) override;
    void ShowPlaceMessage(const std::string& line) override;
    void ClosePlaceDialog() override;

signals:
    void Closed(); // after the settings were written, or failed to be

protected:
    void StoreRow(int index, const std::string& name) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildDesign();
    void BuildMenu();
    void BuildZoneFilter();
    void PlaceZoneFilter(const FaceLayout& layout);
    FaceLabel* Label(Control control) const;
    void ApplyFlags(Qt::WindowFlags flags);
    void FollowModal(bool modalOpen);
    void KeepStacking();
    void ShowMenuAt(const QPoint& globalPos);
    void BuildSizeKeys();
    bool StepSizeByWheel(QWheelEvent* event); // Ctrl and the wheel; false: not for the size

    ReaderWatch readers_; // before the labels that ask it
    FormEnvironment env_;
    TForm1 logic_;
    std::map<MenuItem, QAction*> items_;
    WindowFrame frame_{false, true};                      // the frame and stacking asked for
    x11::WindowManager windowManager_{x11::Connection()}; // before the placement that asks it
    WindowPlacement* placement_ = nullptr;
    ModalWatch* modal_ = nullptr;
    QTimer moveTimer_; // the logic's: it tells when a move has come to rest
    PlaceRows* placeRows_ = nullptr;
    QMenu* placesMenu_ = nullptr;
    std::vector<QAction*> removeItems_;
    void LayOutClient();
};

} // namespace zorvane

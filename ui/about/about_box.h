#pragma once
// The About window: the program's name and icon, its version and credits,
// a picture and two links.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/about/hyper_link.h"
#include "ui/main/bevel_panel.h"

namespace zorvane {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;
    BevelPanel* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProgramName = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Image1 = nullptr;
    HyperLink* Link1 = nullptr;
    HyperLink* MailLink1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildPanel();
    void BuildLinks();
    void FormCreate();
};

// Creates the About window, shows it modally and destroys it when it ends,
// also when showing fails. The opener, when given, receives the links.
void ShowAboutBox(QWidget* owner, const HyperLink::Opener& opener = {});

} // namespace zorvane

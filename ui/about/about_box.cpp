/*
 * Builds the About dialog from fixed design positions and runs it modally. The constructor sets up
 * the frame, then the panel, then the links that sit on the panel, then the OK button; FormCreate
 * comes last and fills in what depends on the running application: caption, icon and name.
 * ShowAboutBox owns the dialog for one showing and hands the links their opener before the event
 * loop starts. Each showing centers the window again.
 */
#include "ui/about/about_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <utility>

#include "core/credits.h"
#include "core/messages.h"

#include "window/about_design.h"

#include "ui/main/design_places.h"
#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

namespace about = design::about;

// Families are tried in order until one is installed. The size is in pixels, not points, so text
// keeps its proportion to the pixel positions of the design.
QFont Font(const QStringList& families, int pixels, bool bold = false, bool italic = false)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The window's own font, which the credits, OK and the links take.
QFont WindowFont()
{
    return Font({"MS Sans Serif", "Liberation Sans"}, about::kFontPixels);
}

// Starts from the widget's present palette, so the roles not set here keep their colors.
void Colors(QWidget* w, const QColor& background, const QColor& text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString CreditsText()
{
    QStringList lines{credits::kVersion};
    for (const char* line : credits::kLines)
        lines << line;
    // The empty last entry makes the joined text end in a line break: a version and two lines give
    // three lines of text, each followed by one.
    lines << QString();
    return lines.join('\n');
}

// Plain text centered at the top of its place.
QLabel* CenteredText(const QString& text, const DesignRect& place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(FromDesign(place));
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    // A dialog frame: a caption with only the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(about::kClientWidth, about::kClientHeight);
    setFont(WindowFont());
    Colors(this, Qt::blue, Qt::black);
    setAutoFillBackground(true);

    // The links are children of Panel1, so the panel has to exist first.
    BuildPanel();
    BuildLinks();

    OKButton = new QPushButton("OK", this);
    OKButton->setGeometry(FromDesign(about::kOKButton));
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    // Escape and the close button reject too, so exec returns the same result however the window
    // is closed.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::reject); // the cancel result

    // OK is created after the links and would come last in the tab order; these calls put it
    // first.
    setTabOrder(OKButton, Link1);
    setTabOrder(Link1, MailLink1);
    OKButton->setFocus();
    FormCreate();
}

// The silver panel with the icon, the name, the credits and the picture.
void TAboutBox::BuildPanel()
{
    Panel1 = new BevelPanel(this, /*clientEdge=*/false);
    Panel1->setGeometry(FromDesign(about::kPanel1));
    Panel1->SetBevels(Bevel::Raised, Bevel::Lowered, 1);
    Panel1->SetColor(0xC0C0C0); // silver

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(FromDesign(about::kProgramIcon));
    ProgramIcon->setAccessibleName(FromUtf8(messages::kIconName));

    // Placeholder text; FormCreate replaces it with the application's name.
    ProgramName = CenteredText("Program Name", about::kProgramName, Panel1);
    ProgramName->setFont(Font({"Bookman Old Style", "URW Bookman", "TeX Gyre Bonum", "DejaVu Serif", "serif"},
                              about::kProgramNameFontPixels, true, true));
    Colors(ProgramName, QColor(192, 192, 192), Qt::blue);

    Copyright = CenteredText(CreditsText(), about::kCopyright, Panel1);

    Image1 = new QLabel(Panel1);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop); // unscaled, from the top-left corner
    Image1->setPixmap(QPixmap(":/zorvane/zorvane-globe.png"));
    Image1->setGeometry(FromDesign(about::kImage1));
    Image1->setAccessibleName(FromUtf8(messages::kPictureName));
}

// The two links in the window's font, underlined, each sized to its text.
void TAboutBox::BuildLinks()
{
    Link1 = new HyperLink(credits::kWebPage, QUrl(credits::kWebPage), Panel1);
    MailLink1 = new HyperLink(credits::kMail,
                              QUrl(QString("mailto:%1?subject=%2").arg(credits::kMail, credits::kMailSubject)), Panel1);
    // The font is set before the resize because sizeHint measures the text in the link's current
    // font; the other way round the link would keep the size of its former font.
    QFont font = WindowFont();
    font.setUnderline(true);
    const std::pair<HyperLink*, DesignPoint> places[] = {{Link1, about::kLink1}, {MailLink1, about::kMailLink1}};
    for (const auto& [link, place] : places) {
        link->move(FromDesign(place));
        link->setFont(font);
        link->resize(link->sizeHint());
    }
}

// Needs the labels BuildPanel creates. The caption's %s is replaced as plain text, not through a
// format call.
void TAboutBox::FormCreate()
{
    setWindowTitle(FromUtf8(messages::kAboutCaption).replace("%s", QApplication::applicationName()));
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(about::kProgramIcon.width, about::kProgramIcon.height));
    ProgramName->setText(QApplication::applicationName());
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Centered on the screen each time it opens.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, title bar included, is centered on the whole screen, not just the area free
        // of taskbars. A 400 by 300 frame on a 1920 by 1080 screen at 0, 0 has its center moved to
        // 959, 539 and its corner to 760, 390.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void ShowAboutBox(QWidget* owner, const HyperLink::Opener& opener)
{
    auto box = std::make_unique<TAboutBox>(owner);
    // Without an opener the links keep their default, the desktop's own URL handler.
    if (opener) {
        box->Link1->SetOpener(opener);
        box->MailLink1->SetOpener(opener);
    }
    box->exec();
} // destroyed here, whether exec returned or threw

} // namespace zorvane

#include "ui/about/about_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "core/credits.h"
#include "core/messages.h"
#include "ui/main/system_colors.h"

namespace zorvane {

namespace {

QFont Font(const QStringList& families, int pixels, bool bold = false, bool italic = false)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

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
    lines << QString();
    return lines.join('\n');
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    // A dialog frame: a caption with only the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(296, 416);
    setFont(Font({"MS Sans Serif", "Liberation Sans"}, 11));
    Colors(this, Qt::blue, Qt::black);
    setAutoFillBackground(true);

    Panel1 = new BevelPanel(this, /*clientEdge=*/false);
    Panel1->setGeometry(16, 12, 265, 365);
    Panel1->SetBevels(Bevel::Raised, Bevel::Lowered, 1);
    Panel1->SetColor(0xC0C0C0); // silver

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->move(40, 12);
    ProgramIcon->setAccessibleName(FromUtf8(messages::kIconName));

    ProgramName = new QLabel("Program Name", Panel1);
    ProgramName->setTextFormat(Qt::PlainText);
    ProgramName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProgramName->setFont(Font({"Bookman Old Style", "URW Bookman", "TeX Gyre Bonum", "DejaVu Serif", "serif"},
                              21, true, true));
    Colors(ProgramName, QColor(192, 192, 192), Qt::blue);
    ProgramName->setGeometry(88, 14, 129, 27);

    Copyright = new QLabel(CreditsText(), Panel1);
    Copyright->setTextFormat(Qt::PlainText);
    Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Copyright->setGeometry(24, 48, 213, 57);

    Image1 = new QLabel(Panel1);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop); // unscaled, from the top-left corner
    Image1->setPixmap(QPixmap(":/zorvane/zorvane-globe.png"));
    Image1->setGeometry(32, 104, 201, 201);
    Image1->setAccessibleName(FromUtf8(messages::kPictureName));

    Link1 = new HyperLink(credits::kWebPage, QUrl(credits::kWebPage), Panel1);
    Link1->move(80, 312);
    MailLink1 = new HyperLink(credits::kMail,
                              QUrl(QString("mailto:%1?subject=%2").arg(credits::kMail, credits::kMailSubject)),
                              Panel1);
    MailLink1->move(104, 328);
    for (HyperLink* link : {Link1, MailLink1})
        link->setFont([&] {
            QFont f = Font({"MS Sans Serif", "Liberation Sans"}, 11);
            f.setUnderline(true);
            return f;
        }());
    Link1->resize(Link1->sizeHint());
    MailLink1->resize(MailLink1->sizeHint());

    OKButton = new QPushButton("OK", this);
    OKButton->setGeometry(113, 384, 75, 25);
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::reject); // the cancel result

    setTabOrder(OKButton, Link1);
    setTabOrder(Link1, MailLink1);
    OKButton->setFocus();
    FormCreate();
}

void TAboutBox::FormCreate()
{
    setWindowTitle(QString::fromUtf8(messages::kAboutCaption.data(), static_cast<qsizetype>(messages::kAboutCaption.size()))
                       .replace("%s", QApplication::applicationName()));
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    ProgramIcon->resize(32, 32);
    ProgramName->setText(QApplication::applicationName());
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Centered on the screen each time it opens.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void ShowAboutBox(QWidget* owner, const HyperLink::Opener& opener)
{
    auto box = std::make_unique<TAboutBox>(owner);
    if (opener) {
        box->Link1->SetOpener(opener);
        box->MailLink1->SetOpener(opener);
    }
    box->exec();
} // destroyed here, whether exec returned or threw

} // namespace zorvane

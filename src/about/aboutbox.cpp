#include "about/aboutbox.h"

#include "about/programicon.h"
#include "about/versioninfo.h"
#include "platform/diagnostic.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <qdrawutil.h>

namespace kevo::about {

TAboutBox *AboutBox = nullptr;

namespace {

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The inner panel is drawn second, inset by one pixel, so it sits inside the sunken outer
        // bevel without overwriting it.
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// Only the position is set; callers size the label afterwards, by adjustSize or resize.
QLabel *label(QWidget *parent, const char *name, int left, int top)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(left, top);
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowIcon(programIcon());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    setFont(font);
    // Same size as the panel geometry below, so the bevel frames the whole dialog.
    setFixedSize(281, 309);

    // Qt paints every widget double-buffered; the panel needs nothing more for it.
    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 281, 309);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(36, 24, 209, 145);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ProductName = label(Panel1, "ProductName", 8, 184);
    Version = label(Panel1, "Version", 8, 200);
    Surum = label(Panel1, "Surum", 68, 200);
    Surum->setText(QStringLiteral("FileVersion"));
    Copyright = label(Panel1, "Copyright", 8, 216);
    Comments = label(Panel1, "Comments", 8, 247);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->resize(252, 26);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(103, 278, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);

    // The version shown is the program file's own; reading it may throw.
    VersionInfo1 = new TVersionInfo(this);
    VersionInfo1->setObjectName(QStringLiteral("VersionInfo1"));
    VersionInfo1->setCtl(TVersionInfo::CtlFileVersion, Surum);
    // Resized after setCtl so the label fits whatever text it now holds.
    Surum->adjustSize();

    // Called last because it needs every label and the button to exist.
    retranslateUi();
}

void TAboutBox::showAsStartupScreen()
{
    // exec blocks until the dialog closes, so the timer must start before it; stopping afterwards
    // keeps a later timeout from closing a reused dialog.
    Timer1->start();
    exec();
    Timer1->stop();
}

void TAboutBox::Timer1Timer()
{
    close();
}

void TAboutBox::retranslateUi()
{
    // The picture carries a line of text: each interface language has its own.
    //: The about box picture of this language (":/about/aboutbox_en.gif" for English).
    const QPixmap picture(tr(":/about/aboutbox.gif"));
    // A null picture is reported but still set, which leaves the image label blank.
    if (picture.isNull())
        platform::diagnostic(
            QStringLiteral("Hata : the about box picture cannot be decoded (no GIF support?)"));
    Image1->setPixmap(picture);
    setWindowTitle(tr("Hakkında"));
    ProductName->setText(tr("KEVO (Kevolant)"));
    Version->setText(tr("Sürüm :"));
    Copyright->setText(tr("© 2026 KEVO geliştiricileri"));
    Comments->setText(tr("Tercüme bürolarının iş takibi için KEVO geliştiricilerinin yazdığı program."));
    OKButton->setText(tr("Tamam"));
    // Comments keeps its fixed wrap width and Surum is sized in the constructor, so only these
    // three labels are fitted to their new text.
    for (QLabel *l : {ProductName, Version, Copyright})
        l->adjustSize();
}

void TAboutBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the main window.
    if (QScreen *s = screen()) {
        // The frame, title bar included, is centred rather than the client area, and the dialog is
        // moved by the frame's top-left corner.
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace kevo::about

#include "about/aboutbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace kevo::about {

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(281, 309);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(0, 0, 281, 309);

    auto *image = new QLabel(panel);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(36, 24, 209, 145);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("QLabel { background: #1f4e79; color: white; font-size: 28pt; font-weight: bold; }"));
    image->setText(QStringLiteral("KEVO"));

    ProductName = new QLabel(panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setGeometry(8, 184, 265, 16);
    Version = new QLabel(panel);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(8, 200, 60, 16);
    Surum = new QLabel(panel);
    Surum->setObjectName(QStringLiteral("Surum"));
    Surum->setGeometry(68, 200, 200, 16);
    Surum->setText(QCoreApplication::applicationVersion());
    Copyright = new QLabel(panel);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setGeometry(8, 216, 265, 16);
    Comments = new QLabel(panel);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setGeometry(8, 234, 265, 40);
    Comments->setWordWrap(true);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(103, 278, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &QDialog::reject);
    retranslateUi();
}

void TAboutBox::showAsStartupScreen()
{
    Timer1->start();
    exec();
    Timer1->stop();
}

void TAboutBox::retranslateUi()
{
    setWindowTitle(tr("Hakkında"));
    ProductName->setText(tr("KEVO (Kevolant)"));
    Version->setText(tr("Sürüm :"));
    Copyright->setText(tr("© 2026 KEVO geliştiricileri"));
    Comments->setText(tr("Tercüme bürolarının siparişlerini, müşterilerini ve tercümanlarını izlemek için."));
    OKButton->setText(tr("Tamam"));
}

void TAboutBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

} // namespace kevo::about

#include "main/dlga.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace kevo::main {

TfrmDlgA *frmDlgA = nullptr;

TfrmDlgA::TfrmDlgA(QWidget *parent)
    : RememberingDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgA"));
    setFixedSize(394, 225);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_text->setGeometry(8, 12, 378, 160);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(116, 184, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(203, 184, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TfrmDlgA::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmDlgA::Button2Click);
    setFirstFocus(Button1);
    retranslateUi();
}

void TfrmDlgA::retranslateUi()
{
    setWindowTitle(tr("DİKKAT"));
    m_text->setText(tr("Eğer bu verileri değiştirmek istiyorsanız") + QStringLiteral("\n\n") +
                    tr("Sipariş sayfasına giderek") + QStringLiteral("\n\n") +
                    tr("ilgili siparişin verilerini değiştirin!.") + QStringLiteral("\n\n\n") +
                    tr("İlgili sipariş sayfasına gitmek istiyor musunuz?"));
    Button1->setText(tr("TAMAM"));
    Button2->setText(tr("İPTAL"));
}

void TfrmDlgA::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RememberingDialog::changeEvent(event);
}

} // namespace kevo::main

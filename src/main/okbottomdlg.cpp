#include "main/okbottomdlg.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevo::main {

TOKBottomDlg *OKBottomDlg = nullptr;

TOKBottomDlg::TOKBottomDlg(QWidget *parent)
    : RememberingDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setFixedSize(313, 152);
    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("Bevel1"));
    m_bevel->setFrameShape(QFrame::Box);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_bevel->setGeometry(8, 8, 297, 81);
    m_text = new QLabel(m_bevel);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setGeometry(4, 4, 289, 73);

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(79, 110, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(159, 110, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TOKBottomDlg::CancelBtnClick);
    setFirstFocus(OKBtn);
    retranslateUi();
}

void TOKBottomDlg::retranslateUi()
{
    setWindowTitle(tr("DİKKAT"));
    m_text->setText(tr("Verileri kalıcı olarak kaydetmek istiyor musunuz?"));
    OKBtn->setText(tr("EVET"));
    CancelBtn->setText(tr("HAYIR"));
}

void TOKBottomDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RememberingDialog::changeEvent(event);
}

} // namespace kevo::main

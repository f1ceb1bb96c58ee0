/*
 * A fixed-size dialog that shows a centred multi-line message with two buttons. Button1 is the
 * default and has the first focus; it accepts, while Button2 rejects. retranslateUi runs at
 * construction and on each LanguageChange. It sets the texts, fits both buttons to their captions
 * and re-activates the layout so that the fixed size follows. The global frmDlgA starts null.
 */
#include "main/dlga.h"

#include "main/buttonsize.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevo::main {

TfrmDlgA *frmDlgA = nullptr;

TfrmDlgA::TfrmDlgA(QWidget *parent)
    : RememberingDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgA"));
    // A fixed border, 394 x 225: the eight lines of text and, under them, two 75 x 25 buttons
    // centred side by side. Each grows only when its text needs it.
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its layout's size hint: it grows with longer translated
    // text and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 12, 8, 16);
    layout->setSpacing(12);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // 378 plus the 8-pixel margins on each side gives the 394-pixel width.
    m_text->setMinimumSize(378, 160);
    layout->addWidget(m_text);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Stretches on both sides keep the pair of buttons centred however wide the text above them
    // is.
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &TfrmDlgA::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmDlgA::Button2Click);
    setFirstFocus(Button1);
    retranslateUi();
}

void TfrmDlgA::retranslateUi()
{
    setWindowTitle(tr("DİKKAT"));
    // The message is built from four separately translated sentences joined by blank lines, so
    // each sentence is translated on its own.
    m_text->setText(tr("Eğer bu verileri değiştirmek istiyorsanız") + QStringLiteral("\n\n") +
                    tr("Sipariş sayfasına giderek") + QStringLiteral("\n\n") +
                    tr("ilgili siparişin verilerini değiştirin!.") + QStringLiteral("\n\n\n") +
                    tr("İlgili sipariş sayfasına gitmek istiyor musunuz?"));
    Button1->setText(tr("TAMAM"));
    Button2->setText(tr("İPTAL"));
    for (QPushButton *button : {Button1, Button2})
        fitButton(button, QSize(75, 25));
    // Without re-activating, the fixed size would keep the measurements of the previous texts.
    layout()->activate();
}

void TfrmDlgA::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class still receives the event after the texts are updated.
    RememberingDialog::changeEvent(event);
}

} // namespace kevo::main

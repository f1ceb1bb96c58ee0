/*
 * Builds the question dialog that PostalaExecute shows before the held order changes are written.
 * It is a fixed-size box with a sunken frame around the centred question and two centred buttons:
 * OK ends it with Accepted and Cancel with Rejected. The constructor lays out the widgets, wires
 * the buttons and gives OK the first focus. It then fills the texts through retranslateUi, which
 * runs again on every language change.
 */
#include "main/okbottomdlg.h"

#include "main/buttonsize.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevo::main {

// PostalaExecute creates this on first need and reuses it for each later run.
TOKBottomDlg *OKBottomDlg = nullptr;

TOKBottomDlg::TOKBottomDlg(QWidget *parent)
    : RememberingDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    // A fixed border, 313 x 152: a framed bevel of 297 x 81 holding the question and, under it,
    // two 75 x 25 buttons centred side by side. Each grows only when its text needs it.
    auto *layout = new QVBoxLayout(this);
    // The dialog always takes the layout's size, so the user cannot resize it and it changes size
    // only when the texts do.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 17);
    layout->setSpacing(21);
    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("Bevel1"));
    m_bevel->setFrameShape(QFrame::Box);
    m_bevel->setFrameShadow(QFrame::Sunken);
    // This is only a minimum, so a short question still gets the full 297 x 81 frame.
    m_bevel->setMinimumSize(297, 81);
    auto *inside = new QVBoxLayout(m_bevel);
    inside->setContentsMargins(4, 4, 4, 4);
    m_text = new QLabel(m_bevel);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setAlignment(Qt::AlignCenter);
    inside->addWidget(m_text);
    layout->addWidget(m_bevel);

    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    layout->addLayout(buttons);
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
    for (QPushButton *button : {OKBtn, CancelBtn})
        fitButton(button, QSize(75, 25));
    // This applies the sizes that fitButton just set at once, so the fixed-size dialog fits the
    // new texts before it is next shown.
    layout()->activate();
}

void TOKBottomDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The base class still receives every event, including LanguageChange, after the texts are
    // redone.
    RememberingDialog::changeEvent(event);
}

} // namespace kevo::main

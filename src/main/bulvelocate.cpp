#include "main/bulvelocate.h"

#include "data/verimod.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/hint.h"
#include "main/buttonsize.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevo::main {

TBulVeLocate *BulVeLocate = nullptr;

TBulVeLocate::TBulVeLocate(data::TVeriMod *module, PageProbe probe, QWidget *parent)
    : RememberingDialog(parent)
    , m_module(module)
    , m_probe(std::move(probe))
{
    setObjectName(QStringLiteral("BulVeLocate"));
    // A fixed border, 313 x 214: a framed bevel of 297 x 161 holding the label and the text box,
    // and "Kapat" (75 x 25) centred under it. Each grows only when its text needs it.
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(8, 8, 8, 9);
    layout->setSpacing(11);
    m_bevel = new QFrame(this);
    m_bevel->setObjectName(QStringLiteral("Bevel1"));
    m_bevel->setFrameShape(QFrame::Box);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_bevel->setMinimumSize(297, 161);
    layout->addWidget(m_bevel);

    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(true);
    layout->addWidget(CancelBtn, 0, Qt::AlignHCenter);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    edtBul = new QLineEdit(this);
    edtBul->setObjectName(QStringLiteral("edtBul"));
    m_label->setBuddy(edtBul);

    // "Kapat" first, then the text box.
    setTabOrder(CancelBtn, edtBul);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtBul, &QLineEdit::textChanged, this, &TBulVeLocate::edtBulChange);
    installEventFilter(this);
    edtBul->installEventFilter(this);
    CancelBtn->installEventFilter(this);
    setFirstFocus(edtBul);
    retranslateUi();
}

void TBulVeLocate::retranslateUi()
{
    setWindowTitle(tr("Bul ve Konumlandır"));
    m_label->setText(tr("Bulunacak metin :"));
    dbctrls::setHint(m_label, tr("Bulunacak metin"));
    dbctrls::setHint(edtBul, tr("Buraya bulunacak kelimeyi girin"));
    CancelBtn->setText(tr("Kapat"));
    fitButton(CancelBtn, QSize(75, 25));
    // The label (230 x 17 at least) and, under it, the text box (121 wide) on the bevel.
    const QSize label = m_label->sizeHint().expandedTo(QSize(230, 17));
    m_label->setGeometry(40, 50, label.width(), label.height());
    edtBul->setGeometry(40, 50 + label.height() + 5, 121, 23);
    m_bevel->setMinimumSize(QSize(297, 161).expandedTo(QSize(label.width() + 64, 0)));
    layout()->activate();
}

void TBulVeLocate::showEvent(QShowEvent *event)
{
    RememberingDialog::showEvent(event);
    // Unlike the other small dialogs this one does not go back to the control that last had
    // the focus: every opening starts in the text box, the last text selected, so that typing
    // replaces it and editing it searches again.
    edtBul->setFocus(Qt::OtherFocusReason);
    edtBul->selectAll();
}

void TBulVeLocate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RememberingDialog::changeEvent(event);
}

std::optional<TBulVeLocate::SearchRow> TBulVeLocate::searchRowFor(data::TVeriMod &m, int page, int subPage)
{
    if (page == 0 && subPage == 0)
        return SearchRow{m.tbMus, QStringLiteral("SirketAdi"), true};
    if (page == 1 && subPage == 0)
        return SearchRow{m.tbMus, QStringLiteral("SirketAdi"), false};
    if (page == 2)
        return SearchRow{m.tbDil, QStringLiteral("Dil"), false};
    if (page == 3 && subPage == 0)
        return SearchRow{m.tbTer, QStringLiteral("TAdiSoyadi"), false};
    if (page == 3 && subPage == 3)
        return SearchRow{m.tbTerDil, QStringLiteral("Dil"), false};
    if (page == 4)
        return SearchRow{m.tblTeklif, QStringLiteral("TeklifKime"), false};
    return std::nullopt;
}

void TBulVeLocate::BulVeriExecute()
{
    const auto [page, subPage] = m_probe();
    if (!searchRowFor(*m_module, page, subPage))
        return;
    edtBul->setFocus(Qt::OtherFocusReason);
    exec();
}

void TBulVeLocate::edtBulChange()
{
    dbctrls::runGuarded(edtBul, [this] {
        const auto [page, subPage] = m_probe();
        const std::optional<SearchRow> row = searchRowFor(*m_module, page, subPage);
        if (!row)
            return;
        const QString text = edtBul->text();
        row->dataset->locate(row->field, text, {true, true});
        // With no customer at all there is no order to show: an empty number would find an
        // order that has no customer yet.
        if (row->thenOrders && !m_module->tbMus->isEmpty()) {
            const QString customer = m_module->tbMus->fieldByName(QStringLiteral("SirketNo"))->asString();
            m_module->tbSip->locate(QStringLiteral("SMusteri"), customer);
        }
    });
}

bool TBulVeLocate::FormKeyPress(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && focusWidget() == edtBul) {
        focusNextChild();
        return true;
    }
    return false;
}

bool TBulVeLocate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && FormKeyPress(static_cast<QKeyEvent *>(event)))
        return true;
    return RememberingDialog::eventFilter(watched, event);
}

} // namespace kevo::main

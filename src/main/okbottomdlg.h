#pragma once

#include "main/rememberingdialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kevo::main {

// Asks before the held order changes are written to the database.
class TOKBottomDlg : public RememberingDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget *parent = nullptr);

    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    void OKBtnClick() { done(Accepted); }
    void CancelBtnClick() { done(Rejected); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    QFrame *m_bevel;
    QLabel *m_text;
};

extern TOKBottomDlg *OKBottomDlg;

} // namespace kevo::main
